#!/usr/bin/python3
"""The desktop suite's readings of pictures and of the notification server, one process each.

  desk_tool.py pixel FILE X Y [X Y...]
                        prints "R G B" (0 to 255) of each point, one a line, in the order given
  desk_tool.py count-colour FILE R G B [WxH+X+Y]
                        prints how many pixels (of that part, clipped to the picture) have exactly
                        that colour
  desk_tool.py count-not-black FILE [WxH+X+Y]
                        prints how many pixels are not black
  desk_tool.py find-image FILE PART [MAX_DIFFERING]
                        prints "X Y", the place where PART stands in FILE with the fewest pixels
                        unlike (the top-most, then left-most of equals); 1 when even there more than
                        MAX_DIFFERING (0) differ, or PART is larger than FILE
  desk_tool.py same-pixels A B
                        0 when both pictures have the same size and every pixel alike, else 1
  desk_tool.py highlighted-row FILE
                        prints the middle row of the band of rows whose mean colour is more than 40
                        bluer than red (a menu's highlighted item); 1 if none
  desk_tool.py notification-titles
                        reads dunstctl's history (JSON, newest first) on standard input and prints
                        the summaries oldest first, one a line

Colours are compared as they are shown: red, green and blue weighted by the pixel's opacity (a
picture without alpha is opaque), so a transparent pixel is alike only to black. A picture that
cannot be read is status 2, with the reason on standard error.
"""
import json
import re
import sys

from PIL import Image

# The band of a highlighted menu item stands out by this much more blue than red (0 to 255).
kHighlightBlueOverRed = 40


class Unreadable(Exception):
    pass


def shown_picture(path):
    """The picture as shown: an RGB image when it is opaque throughout (a screenshot always is), else
    an RGBA one."""
    try:
        with Image.open(path) as picture:
            picture.load()
            if "A" not in picture.getbands() and "transparency" not in picture.info:
                return picture.convert("RGB")
            rgba = picture.convert("RGBA")
    except (OSError, ValueError) as error:
        raise Unreadable(f"{path}: {error}") from error
    return rgba.convert("RGB") if rgba.getextrema()[3][0] == 255 else rgba


def load(path):
    """The picture's colours as shown, an H x W x 3 array: opacity weighs red, green and blue."""
    # NumPy only here: its import is most of the time of a call that needs none.
    import numpy
    picture = shown_picture(path)
    if picture.mode == "RGB":
        return numpy.asarray(picture, dtype=numpy.int16)
    rgba = numpy.asarray(picture, dtype=numpy.float64)
    return rgba[..., :3] * (rgba[..., 3:4] / 255.0)


def part_of(pixels, geometry):
    """The part WxH+X+Y of pixels, clipped to the picture (as a crop is)."""
    if not geometry:
        return pixels
    match = re.fullmatch(r"(\d+)x(\d+)\+(-?\d+)\+(-?\d+)", geometry)
    if not match:
        raise ValueError(f"not a geometry WxH+X+Y: {geometry}")
    w, h, x, y = (int(v) for v in match.groups())
    x0, y0 = max(x, 0), max(y, 0)
    return pixels[y0:max(y + h, y0), x0:max(x + w, x0)]


def pixel(path, coordinates):
    if not coordinates or len(coordinates) % 2:
        raise ValueError("pixel takes points as X Y pairs")
    picture = shown_picture(path)
    width, height = picture.size
    lines = []
    for x, y in zip(coordinates[0::2], coordinates[1::2]):
        x, y = int(x), int(y)
        if not (0 <= x < width and 0 <= y < height):
            raise ValueError(f"{x} {y} is outside the {width}x{height} picture")
        colour = picture.getpixel((x, y))
        if picture.mode == "RGBA":
            colour = tuple(int(v * colour[3] / 255.0 + 0.5) for v in colour[:3])
        lines.append(" ".join(str(v) for v in colour))
    print("\n".join(lines))
    return 0


def count_colour(path, red, green, blue, geometry=""):
    import numpy
    colours = part_of(load(path), geometry)
    wanted = numpy.array([float(red), float(green), float(blue)])
    print(int(numpy.all(numpy.abs(colours - wanted) < 0.5, axis=-1).sum()))
    return 0


def count_not_black(path, geometry=""):
    import numpy
    colours = part_of(load(path), geometry)
    print(int(numpy.any(colours >= 0.5, axis=-1).sum()))
    return 0


def differing_at(whole, part):
    """An array of how many pixels of part differ from whole at each place part fits."""
    import numpy
    ph, pw = part.shape[:2]
    places_y, places_x = whole.shape[0] - ph + 1, whole.shape[1] - pw + 1
    counts = numpy.zeros((places_y, places_x), dtype=numpy.int64)
    # One row of the part at a time against every place: memory stays at one picture's size.
    for row in range(ph):
        strip = whole[row:row + places_y]
        for column in range(pw):
            unlike = numpy.any(strip[:, column:column + places_x] != part[row, column], axis=-1)
            counts += unlike
    return counts


def find_image(path, part_path, most="0"):
    whole, part = load(path), load(part_path)
    if part.shape[0] > whole.shape[0] or part.shape[1] > whole.shape[1]:
        return 1
    counts = differing_at(whole, part)
    best = int(counts.argmin())
    y, x = divmod(best, counts.shape[1])
    if counts[y, x] > float(most):
        return 1
    print(x, y)
    return 0


def same_pixels(first, second):
    a, b = shown_picture(first), shown_picture(second)
    if a.size != b.size:
        return 1
    if a.mode == b.mode == "RGB":
        return 0 if a.tobytes() == b.tobytes() else 1
    import numpy
    return 0 if numpy.array_equal(load(first), load(second)) else 1


def highlighted_row(path):
    import numpy
    colours = load(path)
    means = numpy.floor(colours.mean(axis=1) + 0.5)
    rows = numpy.nonzero(means[:, 2] - means[:, 0] > kHighlightBlueOverRed)[0]
    if rows.size == 0:
        return 1
    print((int(rows[0]) + int(rows[-1])) // 2)
    return 0


def notification_titles(stream):
    history = json.load(stream)
    shown = history["data"][0] if history.get("data") else []
    for notification in reversed(shown):
        print(notification["summary"]["data"])
    return 0


COMMANDS = {
    "pixel": lambda args: pixel(args[0], args[1:]),
    "count-colour": lambda args: count_colour(*args),
    "count-not-black": lambda args: count_not_black(*args),
    "find-image": lambda args: find_image(*args),
    "same-pixels": lambda args: same_pixels(*args),
    "highlighted-row": lambda args: highlighted_row(*args),
    "notification-titles": lambda args: notification_titles(sys.stdin, *args),
}


def main(argv):
    if len(argv) < 2 or argv[1] not in COMMANDS:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        return COMMANDS[argv[1]](argv[2:])
    except (Unreadable, ValueError, TypeError, KeyError, IndexError) as error:
        print(f"desk_tool.py {argv[1]}: {error}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
