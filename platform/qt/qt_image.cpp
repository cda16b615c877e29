/*
 * Copies a core image pixel by pixel into a QImage, and builds an icon by passing each such copy
 * through a QPixmap.
 */
#include "platform/qt/qt_image.h"

#include <QPixmap>

namespace kovarine::platform {

QImage ToQImage(const Image& image) {
  QImage out(image.width, image.height, QImage::Format_ARGB32);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const auto pixel = image.At(x, y);
      out.setPixel(x, y, pixel ? qRgba(pixel->r, pixel->g, pixel->b, 255) : qRgba(0, 0, 0, 0));
    }
  }
  return out;
}

QIcon ToQIcon(std::initializer_list<const Image*> images) {
  QIcon icon;
  // QPixmap needs the QGuiApplication to exist first; no pointer may be null.
  for (const Image* image : images) icon.addPixmap(QPixmap::fromImage(ToQImage(*image)));
  return icon;
}

}  // namespace kovarine::platform
