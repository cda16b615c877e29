// Building images from ASCII-art tables: one character a pixel, looked up in a palette.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/color.h"
#include "platform/image.h"

namespace kovarine {

// One palette entry: the character of the art and its colour, or nothing for a transparent pixel.
struct ArtColor {
  char key = '.';
  std::optional<Rgb> color;
};

// An image of rows.size() rows, each as wide as the first row. A row of another width or a
// character missing from the palette is a mistake in the table: it throws std::logic_error,
// so that the image is never built with holes.
Image ImageFromArt(std::span<const std::string_view> rows, std::span<const ArtColor> palette);

// Paints the pixels of `rows` that hold `ink` in `color` onto `image`, the art's top-left
// corner at (x, y); every other character leaves the image as it is, and pixels outside the
// image are dropped.
void StampArt(Image& image, std::span<const std::string_view> rows, char ink, Rgb color, int x, int y);

// The frames side by side from the left, frame i at x = i × the frame width; all frames must
// have the same size (std::logic_error otherwise).
Image JoinFrames(std::span<const Image> frames);

}  // namespace kovarine
