#!/usr/bin/python3
"""desk_tool.py as lib.sh runs it: a process per call on small pictures made here, its answers
held against what the pictures were made with and, where ImageMagick is there, against its own
readings (compare, convert) of the same pictures."""
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "desk_tool.py")
MAGICK = shutil.which("compare") is not None and shutil.which("convert") is not None


def run(*args, stdin=None):
    done = subprocess.run([sys.executable, TOOL, *args], input=stdin, capture_output=True, text=True, check=False)
    return done.returncode, done.stdout


def noise(width, height, seed):
    """A picture no part of which repeats elsewhere in it."""
    chance = random.Random(seed)
    picture = Image.new("RGB", (width, height))
    picture.putdata([tuple(chance.randrange(256) for _ in range(3)) for _ in range(width * height)])
    return picture


class Pictures(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="desk-tool-")
        self.addCleanup(shutil.rmtree, self.folder)

    def save(self, picture, name):
        path = os.path.join(self.folder, name)
        picture.save(path)
        return path

    def test_pixel_reads_every_point_in_order(self):
        picture = Image.new("RGB", (20, 10), (1, 2, 3))
        points = {(0, 0): (255, 0, 0), (19, 9): (0, 128, 255), (7, 3): (10, 20, 30)}
        for place, colour in points.items():
            picture.putpixel(place, colour)
        path = self.save(picture, "points.png")
        asked = [(7, 3), (0, 0), (5, 5), (19, 9)]
        status, out = run("pixel", path, *[str(v) for point in asked for v in point])
        self.assertEqual(status, 0)
        self.assertEqual(out.splitlines(), [" ".join(map(str, points.get(p, (1, 2, 3)))) for p in asked])

    def test_pixel_refuses_points_outside_and_odd_counts(self):
        path = self.save(Image.new("RGB", (4, 4)), "small.png")
        for args in (["4", "0"], ["0", "-1"], ["1"], []):
            with self.subTest(args=args):
                self.assertEqual(run("pixel", path, *args)[0], 2)

    def test_transparent_pixels_read_as_black(self):
        picture = Image.new("RGBA", (2, 1), (200, 100, 50, 255))
        picture.putpixel((1, 0), (200, 100, 50, 0))
        path = self.save(picture, "alpha.png")
        self.assertEqual(run("pixel", path, "0", "0", "1", "0")[1].splitlines(), ["200 100 50", "0 0 0"])
        self.assertEqual(run("count-not-black", path)[1].strip(), "1")

    def test_counts_within_a_part_clipped_to_the_picture(self):
        picture = Image.new("RGB", (30, 20), (0, 0, 0))
        for x in range(5, 15):
            for y in range(2, 6):
                picture.putpixel((x, y), (255, 255, 255))
        picture.putpixel((29, 19), (255, 255, 254))
        path = self.save(picture, "counts.png")
        cases = [
            (["count-colour", path, "255", "255", "255"], 40),
            (["count-colour", path, "255", "255", "255", "5x5+10+0"], 15),
            (["count-colour", path, "255", "255", "254", "10x10+25+15"], 1),
            (["count-colour", path, "0", "0", "0", "10x10+25+15"], 24),
            # Wholly outside: nothing (where a crop would leave one pixel behind).
            (["count-colour", path, "255", "255", "255", "4x4+40+40"], 0),
            (["count-not-black", path], 41),
            (["count-not-black", path, "3x3+4+1"], 4),
        ]
        for args, expected in cases:
            with self.subTest(args=args[0:1] + args[2:]):
                status, out = run(*args)
                self.assertEqual((status, out.strip()), (0, str(expected)))
                if MAGICK and args[0] == "count-colour" and args[5:] != ["4x4+40+40"]:
                    crop = ["-crop", args[5], "+repage"] if len(args) > 5 else []
                    magick = subprocess.run(
                        ["convert", path, *crop, "-alpha", "off", "-fill", "white", "-opaque",
                         f"rgb({args[2]},{args[3]},{args[4]})", "-fill", "black", "+opaque", "white",
                         "-format", "%[fx:int(mean*w*h+0.5)]", "info:"], capture_output=True, text=True)
                    if magick.returncode == 0:
                        self.assertEqual(magick.stdout.strip(), str(expected))

    def test_find_image_within_the_differing_pixels_allowed(self):
        whole = noise(60, 40, 1)
        part = whole.crop((23, 11, 39, 27))
        whole_path = self.save(whole, "whole.png")
        exact = self.save(part, "exact.png")
        spoilt = part.copy()
        for place in ((0, 0), (5, 9), (15, 15)):
            spoilt.putpixel(place, tuple(255 - v for v in spoilt.getpixel(place)))
        spoilt_path = self.save(spoilt, "spoilt.png")
        cases = [
            (exact, [], (0, "23 11")),
            (spoilt_path, [], (1, "")),
            (spoilt_path, ["2"], (1, "")),
            (spoilt_path, ["3"], (0, "23 11")),
            (self.save(noise(16, 16, 2), "elsewhere.png"), ["8"], (1, "")),
            (self.save(noise(61, 10, 3), "wider.png"), ["100000"], (1, "")),
        ]
        for part_path, most, expected in cases:
            with self.subTest(part=os.path.basename(part_path), most=most):
                status, out = run("find-image", whole_path, part_path, *most)
                self.assertEqual((status, out.strip()), expected)

    @unittest.skipUnless(MAGICK, "ImageMagick's compare is not there")
    def test_find_image_counts_as_compare_does(self):
        whole = noise(40, 24, 4)
        part = whole.crop((9, 5, 21, 17))
        for place in ((1, 1), (2, 7)):
            part.putpixel(place, (0, 0, 0))
        whole_path, part_path = self.save(whole, "w.png"), self.save(part, "p.png")
        magick = subprocess.run(["compare", "-metric", "AE", "-dissimilarity-threshold", "1e9", "-subimage-search",
                                 whole_path, part_path, "null:"], capture_output=True, text=True)
        first = magick.stderr.split()
        self.assertEqual(first[0], "2", magick.stderr)
        self.assertIn("9,5", magick.stderr)
        self.assertEqual(run("find-image", whole_path, part_path, "2"), (0, "9 5\n"))
        self.assertEqual(run("find-image", whole_path, part_path, "1")[0], 1)

    def test_same_pixels_needs_the_same_size_and_every_pixel(self):
        base = noise(12, 8, 5)
        one_off = base.copy()
        one_off.putpixel((11, 7), tuple((v + 1) % 256 for v in base.getpixel((11, 7))))
        first = self.save(base, "a.png")
        cases = [
            (self.save(base.copy(), "b.png"), 0),
            (self.save(one_off, "c.png"), 1),
            (self.save(base.crop((0, 0, 12, 7)), "d.png"), 1),
            (os.path.join(self.folder, "missing.png"), 2),
        ]
        for second, expected in cases:
            with self.subTest(second=os.path.basename(second)):
                self.assertEqual(run("same-pixels", first, second)[0], expected)

    def test_same_pixels_compares_what_is_shown(self):
        clear = Image.new("RGBA", (3, 2), (10, 20, 30, 255))
        clear.putpixel((2, 1), (200, 0, 0, 0))
        other_hidden_colour = clear.copy()
        other_hidden_colour.putpixel((2, 1), (0, 90, 0, 0))
        opaque = Image.new("RGB", (3, 2), (10, 20, 30))
        opaque.putpixel((2, 1), (0, 0, 0))
        half = clear.copy()
        half.putpixel((2, 1), (200, 0, 0, 128))
        first = self.save(clear, "clear.png")
        for second, expected in ((other_hidden_colour, 0), (opaque, 0), (half, 1)):
            with self.subTest(second=second.getpixel((2, 1))):
                self.assertEqual(run("same-pixels", first, self.save(second, "second.png"))[0], expected)

    def test_highlighted_row_is_the_middle_of_the_blue_band(self):
        picture = Image.new("RGB", (50, 40), (240, 240, 240))
        for y in range(10, 20):
            for x in range(50):
                picture.putpixel((x, y), (48, 96, 200))
        # A few blue pixels in a grey row do not make the row blue.
        for x in range(5):
            picture.putpixel((x, 30), (0, 0, 255))
        status, out = run("highlighted-row", self.save(picture, "menu.png"))
        self.assertEqual((status, out.strip()), (0, "14"))
        self.assertEqual(run("highlighted-row", self.save(Image.new("RGB", (50, 40), (240, 240, 240)), "grey.png"))[0], 1)


class Notifications(unittest.TestCase):
    def test_titles_oldest_first_whatever_they_hold(self):
        titles = ["使用時間 80%", 'a "quoted" title', "back\\slash, and: colon", "最後"]
        history = {"type": "aa{sv}", "data": [[
            {"body": {"type": "s", "data": "本文"}, "summary": {"type": "s", "data": title},
             "id": {"type": "i", "data": n}} for n, title in reversed(list(enumerate(titles)))]]}
        status, out = run("notification-titles", stdin=json.dumps(history, indent=2, ensure_ascii=False))
        self.assertEqual((status, out.splitlines()), (0, titles))

    def test_no_history_prints_nothing(self):
        self.assertEqual(run("notification-titles", stdin='{"type": "aa{sv}", "data": [[]]}'), (0, ""))
        self.assertEqual(run("notification-titles", stdin="not json")[0], 2)


if __name__ == "__main__":
    unittest.main()
