// The core's pixel images as Qt images and icons.
#pragma once

#include <QIcon>
#include <QImage>

#include "platform/image.h"

namespace kovarine::platform {

// An ARGB image: transparent where the image has no pixel.
QImage ToQImage(const Image& image);

// An icon made of the images at their sizes.
QIcon ToQIcon(std::initializer_list<const Image*> images);

}  // namespace kovarine::platform
