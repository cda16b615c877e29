#include "platform/qt/qimage_surface.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QString>

#include "platform/scale.h"
#include "platform/qt/qt_text.h"

namespace kovarine::platform {
namespace {

QColor ToQColor(Rgb color) { return QColor(color.r, color.g, color.b); }

// A painter with every kind of antialiasing off.
void PlainHints(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

int DotsPerMeter(double scale) { return static_cast<int>(std::lround(kDotsPerMeter96Dpi * scale)); }

// A one-pixel image at the scale's dots per inch, to measure text for an empty surface, whose
// null image has no resolution.
QImage OnePixel(double scale) {
  QImage one(1, 1, QImage::Format_RGB32);
  one.setDotsPerMeterX(DotsPerMeter(scale));
  one.setDotsPerMeterY(DotsPerMeter(scale));
  return one;
}

}  // namespace

QImageSurface::QImageSurface(int width, int height, double scale)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32), scale_(scale) {
  image_.setDotsPerMeterX(DotsPerMeter(scale));
  image_.setDotsPerMeterY(DotsPerMeter(scale));
  image_.fill(Qt::black);
}

QImageSurface::QImageSurface(const QImageSurface& other) : image_(other.image()), scale_(other.scale_) {}

QImageSurface& QImageSurface::operator=(const QImageSurface& other) {
  if (this == &other) return *this;
  EndPainting();
  image_ = other.image();
  scale_ = other.scale_;
  return *this;
}

QImageSurface::~QImageSurface() { EndPainting(); }

const QImage& QImageSurface::image() const {
  EndPainting();
  return image_;
}

QPainter& QImageSurface::Painter() {
  if (painter_ == nullptr) {
    painter_ = std::make_unique<QPainter>(&image_);
    PlainHints(*painter_);
  }
  return *painter_;
}

void QImageSurface::EndPainting() const { painter_.reset(); }

void QImageSurface::Clear(Rgb color) {
  EndPainting();
  image_.fill(ToQColor(color));
}

void QImageSurface::DrawLine(int x1, int y1, int x2, int y2, const Pen& pen) {
  if (image_.isNull()) return;
  QPainter& painter = Painter();
  const int width = ScaleLineWidth(std::max(pen.width, 1), scale_);
  QPen qpen(ToQColor(pen.color));
  qpen.setWidth(width);
  if (pen.width <= 1) {
    // A square-capped pen covers both end points; a pen of one pixel ends exactly there.
    qpen.setStyle(pen.style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    qpen.setCapStyle(Qt::SquareCap);
  } else {
    qpen.setStyle(Qt::SolidLine);
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
  }
  painter.setPen(qpen);
  // Qt centres a pen of an even width on the point (x − w/2 to x + w/2 − 1) and puts the spare
  // pixel of an odd one right and below: moved by w/2 it covers x to x + w − 1.
  const int shift = width / 2;
  painter.drawLine(x1 + shift, y1 + shift, x2 + shift, y2 + shift);
}

void QImageSurface::DrawBox(int x1, int y1, int x2, int y2, Rgb color, bool filled) {
  if (image_.isNull()) return;
  const int left = std::min(x1, x2);
  const int right = std::max(x1, x2);
  const int top = std::min(y1, y2);
  const int bottom = std::max(y1, y2);
  QPainter& painter = Painter();
  const QColor qcolor = ToQColor(color);
  const QRect box(QPoint(left, top), QPoint(right, bottom));
  const int line = ScaleLineWidth(1, scale_);
  if (filled || box.width() <= 2 * line || box.height() <= 2 * line) {
    painter.fillRect(box, qcolor);
    return;
  }
  painter.fillRect(QRect(box.left(), box.top(), box.width(), line), qcolor);
  painter.fillRect(QRect(box.left(), box.bottom() - line + 1, box.width(), line), qcolor);
  painter.fillRect(QRect(box.left(), box.top(), line, box.height()), qcolor);
  painter.fillRect(QRect(box.right() - line + 1, box.top(), line, box.height()), qcolor);
}

void QImageSurface::DrawCircle(int cx, int cy, int radius, Rgb outline, std::optional<Rgb> fill) {
  if (image_.isNull()) return;
  if (radius <= 0) {
    SetPixel(cx, cy, outline);
    return;
  }
  QPainter& painter = Painter();
  const int width = ScaleLineWidth(1, scale_);
  QPen qpen(ToQColor(outline));
  qpen.setWidth(width);
  painter.setPen(qpen);
  painter.setBrush(fill ? QBrush(ToQColor(*fill)) : QBrush(Qt::NoBrush));
  // Moved by w/2 as lines are, so that the outline stands around the w × w pixels of the centre.
  const int shift = width / 2;
  painter.drawEllipse(QPoint(cx + shift, cy + shift), radius, radius);
}

void QImageSurface::DrawText(int x, int y, std::string_view text, Rgb color, const Font& font) {
  if (image_.isNull() || text.empty()) return;
  QPainter& painter = Painter();
  const QFont qfont = UiFont(font);
  painter.setFont(qfont);
  painter.setPen(ToQColor(color));
  // QPainter places text by its baseline; the surface's contract is the top-left corner.
  const QFontMetrics metrics(qfont, &image_);
  painter.drawText(x, y + metrics.ascent(), ToQString(text));
}

TextSize QImageSurface::MeasureText(std::string_view text, const Font& font) const {
  const QImage fallback = image_.isNull() ? OnePixel(scale_) : QImage();
  const QFontMetrics metrics(UiFont(font), image_.isNull() ? &fallback : &image_);
  return TextSize{metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

void QImageSurface::SetPixel(int x, int y, Rgb color) {
  if (!image_.valid(x, y)) return;
  EndPainting();
  image_.setPixel(x, y, qRgb(color.r, color.g, color.b));
}

Rgb QImageSurface::GetPixel(int x, int y) const {
  if (!image_.valid(x, y)) return kBlack;
  EndPainting();
  const QRgb pixel = image_.pixel(x, y);
  return Rgb{static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
             static_cast<std::uint8_t>(qBlue(pixel))};
}

void QImageSurface::CopyFrom(const Surface& source, int sourceX, int sourceY, int width, int height, int x,
                             int y) {
  const auto* qsource = dynamic_cast<const QImageSurface*>(&source);
  if (qsource == nullptr) {
    Surface::CopyFrom(source, sourceX, sourceY, width, height, x, y);
    return;
  }
  if (width <= 0 || height <= 0 || image_.isNull()) return;
  // Pixels from outside the source read black, as GetPixel does.
  const QRect wanted(sourceX, sourceY, width, height);
  const QRect available = wanted.intersected(qsource->image_.rect());
  // A copy first, so that a copy within this surface reads the pixels from before it.
  const QImage pixels = qsource->image().copy(available);
  QPainter& painter = Painter();
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(QRect(x, y, width, height), Qt::black);
  if (!available.isEmpty()) {
    painter.drawImage(QPoint(x + available.left() - sourceX, y + available.top() - sourceY), pixels);
  }
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace kovarine::platform
