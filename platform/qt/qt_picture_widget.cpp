#include "platform/qt/qt_picture_widget.h"

#include <cmath>
#include <utility>

#include <QAccessible>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/form_input.h"
#include "platform/qt/qt_atspi_change.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_picture_accessible.h"
#include "platform/qt/picture_border.h"
#include "platform/scale.h"
#include "platform/qt/qt_text.h"

namespace kovarine::platform {
namespace {

// The Windows client edge in display pixels: a sunken frame of two rings, dark at the top left,
// light at the bottom right; the outer ring a design pixel wide, the inner one the rest.
void PaintSunkenBorder(QPainter& painter, int width, int height, int border, double scale) {
  const QColor outerDark(160, 160, 160), outerLight(255, 255, 255);
  const QColor innerDark(105, 105, 105), innerLight(227, 227, 227);
  const int outer = ScaleLineWidth(1, scale);
  for (int inset = 0; inset < border; ++inset) {
    const QColor& dark = inset < outer ? outerDark : innerDark;
    const QColor& light = inset < outer ? outerLight : innerLight;
    const int right = width - 1 - inset, bottom = height - 1 - inset;
    // QRect includes both its corner points. The dark strokes stop one pixel short, so the top
    // right and bottom left corners come out light.
    painter.fillRect(QRect(QPoint(inset, inset), QPoint(right - 1, inset)), dark);
    painter.fillRect(QRect(QPoint(inset, inset), QPoint(inset, bottom - 1)), dark);
    painter.fillRect(QRect(QPoint(inset, bottom), QPoint(right, bottom)), light);
    painter.fillRect(QRect(QPoint(right, inset), QPoint(right, bottom)), light);
  }
}

}  // namespace

QtPictureWidget::QtPictureWidget(const ControlDesign& design, int parentBorder, double scale, FormHandlers& form,
                                 QWidget* parent)
    : QWidget(parent),
      id_(design.id),
      border_(design.border ? PictureBorder(scale) : 0),
      parentBorder_(parentBorder),
      keepsDrawing_(design.keepsDrawing),
      everShown_(design.visible),
      form_(form),
      scale_(scale),
      left_(ScalePixels(design.left, scale)),
      top_(ScalePixels(design.top, scale)),
      width_(std::max(0, ScalePixels(design.width, scale))),
      height_(std::max(0, ScalePixels(design.height, scale))),
      visible_(design.visible) {
  surface_ = std::make_unique<QImageSurface>(std::max(0, width_ - 2 * border_), std::max(0, height_ - 2 * border_),
                                             scale_);
  QtPictureAccessible::Install();
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  PlaceWidget();
  QWidget::setVisible(visible_);
}

int QtPictureWidget::Logical(int pixels) const { return static_cast<int>(std::lround(pixels / scale_)); }

void QtPictureWidget::PlaceWidget() {
  // left_ and top_ count from inside the container's border, Qt from its outer corner, so the
  // border is added before the conversion. At scale 1.5, 10 + 3 gives 13 / 1.5, rounded to 9.
  setGeometry(Logical(left_ + parentBorder_), Logical(top_ + parentBorder_), Logical(width_), Logical(height_));
}

void QtPictureWidget::Move(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  const int innerWidth = std::max(0, width - 2 * border_);
  const int innerHeight = std::max(0, height - 2 * border_);
  // A plain move keeps the surface. A new inner size replaces it and copies the part both share:
  // from 100 by 50 to 80 by 60, 80 by 50 pixels survive. A reference taken from surface() earlier
  // is then dangling.
  if (innerWidth != surface_->Width() || innerHeight != surface_->Height()) {
    auto resized = std::make_unique<QImageSurface>(innerWidth, innerHeight, scale_);
    resized->CopyFrom(*surface_, 0, 0, std::min(innerWidth, surface_->Width()),
                      std::min(innerHeight, surface_->Height()), 0, 0);
    surface_ = std::move(resized);
  }
  PlaceWidget();
}

void QtPictureWidget::ChangeScale(double scale, int parentBorder) {
  // Divides by the old scale_, so scale_ may change only after all five values are converted. From
  // 1.5 to 2, 15 becomes 20 and a border of 3 becomes 4.
  const auto rescaled = [&](int pixels) { return static_cast<int>(std::lround(pixels / scale_ * scale)); };
  left_ = rescaled(left_);
  top_ = rescaled(top_);
  width_ = rescaled(width_);
  height_ = rescaled(height_);
  border_ = rescaled(border_);
  parentBorder_ = parentBorder;
  scale_ = scale;
  // The old drawing is not carried over; the picture has to be drawn again at the new scale.
  surface_ = std::make_unique<QImageSurface>(std::max(0, width_ - 2 * border_), std::max(0, height_ - 2 * border_),
                                             scale_);
  PlaceWidget();
}

void QtPictureWidget::SetVisible(bool visible) {
  visible_ = visible;
  // A picture hidden in its design stays off the screen even when made visible here, though
  // IsVisible then answers true.
  if (everShown_) QWidget::setVisible(visible);
}

void QtPictureWidget::Repaint() {
  // During the form's Paint nothing is needed: the paintEvent that called it draws the surface
  // right afterwards, and Qt does not allow a repaint from within one.
  if (painting_ || !everShown_) return;
  repainting_ = true;
  // Runs paintEvent before it returns, unlike update(), so the flag is still set when paintEvent
  // looks at it.
  repaint();
  repainting_ = false;
}

void QtPictureWidget::SetToolTip(std::string_view text) {
  const QString tip = ToQString(text);
  // An unchanged text leaves a tip already on the screen undisturbed.
  if (tip == toolTip()) return;
  setToolTip(tip);
  if (tip.isEmpty()) {
    QToolTip::hideText();
  } else if (underMouse()) {
    // With the pointer already here, the new text shows at once.
    QToolTip::showText(QCursor::pos(), tip, this);
  }
}

void QtPictureWidget::SetAccessible(const AccessibleText& text) {
  const AccessibleChanges changes = ChangesBetween(accessible_, text);
  const AccessibleText before = std::exchange(accessible_, text);
  // Qt drops the events while no assistive technology listens.
  if (!changes.Any()) return;
  const auto announceText = [this](QAccessible::Event kind, const std::string& now) {
    if (SendAtSpiTextChange(this, kind, ToQString(now))) return;
    QAccessibleEvent event(this, kind);
    QAccessible::updateAccessibility(&event);
  };
  if (changes.name) announceText(QAccessible::NameChanged, text.name);
  if (changes.description) announceText(QAccessible::DescriptionChanged, text.description);
  if (changes.value) {
    QAccessibleTextUpdateEvent event(this, 0, ToQString(before.value), ToQString(text.value));
    QAccessible::updateAccessibility(&event);
  }
  if (changes.state) {
    QAccessible::State changed;
    changed.checkable = true;
    changed.checked = true;
    changed.focused = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  }
  if (changes.focusGained) AnnounceFocus();
}

void QtPictureWidget::AnnounceFocus() {
  if (!accessible_.focused) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

// Qualified, since a plain Click would find this method instead of the function.
void QtPictureWidget::Click() { platform::Click(form_, id_); }

void QtPictureWidget::paintEvent(QPaintEvent*) {
  // Only the window system's own requests paint afresh; Repaint shows the surface as it stands.
  if (!keepsDrawing_ && !repainting_) {
    painting_ = true;
    // Must come before the image is read below, or the screen would show the previous drawing.
    form_.Paint(id_);
    painting_ = false;
  }
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  // In the display's pixels, so that each pixel of the surface is one of the display.
  painter.scale(1.0 / scale_, 1.0 / scale_);
  painter.drawImage(border_, border_, surface_->image());
  if (border_ > 0) PaintSunkenBorder(painter, width_, height_, border_, scale_);
}

QPoint QtPictureWidget::InnerPoint(const QMouseEvent* event) const {
  // Floor, not truncation, keeps points left of or above the widget negative during a drag: -0.5
  // at scale 1.5 gives -1, not 0. With a border of 3, 10.4 gives 15.6, then 15, then 12; a point
  // on the top or left border is negative too.
  const QPointF at = event->position() * scale_;
  return QPoint(static_cast<int>(std::floor(at.x())) - border_, static_cast<int>(std::floor(at.y())) - border_);
}

void QtPictureWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint at = InnerPoint(event);
  form_.MouseDown(id_, ButtonOf(event->button()), ModifiersOf(event->modifiers()), at.x(), at.y());
  event->accept();
}

void QtPictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  // Qt delivers the release to the widget that took the press, wherever the pointer is.
  const QPoint at = InnerPoint(event);
  form_.MouseUp(id_, ButtonOf(event->button()), ModifiersOf(event->modifiers()), at.x(), at.y());
  event->accept();
}

void QtPictureWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = InnerPoint(event);
  // Passes the set of buttons held, since a move has no single button that caused it.
  form_.MouseMove(id_, ButtonsOf(event->buttons()), ModifiersOf(event->modifiers()), at.x(), at.y());
  event->accept();
}

void QtPictureWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double-click; its release follows as usual.
  const QPoint at = InnerPoint(event);
  // QWidget's own handler would call mousePressEvent, and the form would get an ordinary press.
  SecondPress(form_, id_, ButtonOf(event->button()), ModifiersOf(event->modifiers()), at.x(), at.y());
  event->accept();
}

}  // namespace kovarine::platform
