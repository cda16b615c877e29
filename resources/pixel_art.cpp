/*
 * Turns character tables into images, paints one ink of a table onto an existing image and joins
 * equal frames into a strip. Pixels lie row by row from the top, so pixel (x, y) has index y ×
 * width + x throughout. A faulty table or an unequal frame ends in an exception, while stamping
 * silently clips at the image's edges.
 */
#include "resources/pixel_art.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace kovarine {

Image ImageFromArt(std::span<const std::string_view> rows, std::span<const ArtColor> palette) {
  Image image;
  image.height = static_cast<int>(rows.size());
  image.width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
  image.pixels.reserve(rows.size() * (rows.empty() ? 0 : rows.front().size()));
  for (std::size_t y = 0; y < rows.size(); ++y) {
    if (static_cast<int>(rows[y].size()) != image.width) {
      throw std::logic_error("pixel art row " + std::to_string(y) + " is " + std::to_string(rows[y].size()) +
                             " wide, not " + std::to_string(image.width));
    }
    for (const char key : rows[y]) {
      const ArtColor* found = nullptr;
      // The first entry with the key wins, so a duplicate further down the palette has no effect.
      for (const ArtColor& entry : palette) {
        if (entry.key == key) {
          found = &entry;
          break;
        }
      }
      if (found == nullptr) {
        throw std::logic_error(std::string("pixel art character '") + key + "' is not in the palette");
      }
      // A found entry may hold no colour: that is a transparent pixel, not the missing key
      // rejected above.
      image.pixels.push_back(found->color);
    }
  }
  return image;
}

void StampArt(Image& image, std::span<const std::string_view> rows, char ink, Rgb color, int x, int y) {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const int py = y + static_cast<int>(row);
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      const int px = x + static_cast<int>(column);
      // The bounds come before the index below: a negative px cast to std::size_t would become
      // huge, and a px past the width would land in the next row.
      if (rows[row][column] != ink || px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
      image.pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(px)] =
          color;
    }
  }
}

Image JoinFrames(std::span<const Image> frames) {
  Image strip;
  if (frames.empty()) return strip;
  const int frameWidth = frames.front().width;
  strip.height = frames.front().height;
  strip.width = frameWidth * static_cast<int>(frames.size());
  // Sized up front because frames are written one after another while their rows interleave in the
  // strip. With eight frames 16 wide, pixel (2, 1) of frame 3 goes to 1 × 128 + 48 + 2 = 178.
  strip.pixels.resize(static_cast<std::size_t>(strip.width) * static_cast<std::size_t>(strip.height));
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Image& frame = frames[i];
    if (frame.width != frameWidth || frame.height != strip.height) {
      throw std::logic_error("frame " + std::to_string(i) + " differs in size from the first frame");
    }
    const int left = frameWidth * static_cast<int>(i);
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        strip.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(strip.width) +
                     static_cast<std::size_t>(left + x)] = frame.At(x, y);
      }
    }
  }
  return strip;
}

}  // namespace kovarine
