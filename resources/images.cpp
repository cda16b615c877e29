#include "resources/images.h"

#include "resources/image_art.h"

namespace kovarine {

// Each picture is built from its table on first use and kept for the run.

const Image& MinButtonStrip() {
  static const Image strip = art::BuildMinButtonStrip();
  return strip;
}

const Image& MidButtonStrip() {
  static const Image strip = art::BuildMidButtonStrip();
  return strip;
}

const Image& WindowIcon(int size) {
  static const Image large = art::BuildWindowIcon32();
  static const Image small = art::BuildWindowIcon16();
  return size == 16 ? small : large;
}

const Image& AirSprite(int index) {
  static const Image sprites[kAirSpriteCount] = {art::BuildAirSprite(0), art::BuildAirSprite(1),
                                                 art::BuildAirSprite(2)};
  return index >= 0 && index < kAirSpriteCount ? sprites[index] : sprites[0];
}

}  // namespace kovarine
