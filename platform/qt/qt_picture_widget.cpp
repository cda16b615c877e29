#include "platform/qt/qt_picture_widget.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/qt/qt_keys.h"

namespace kovarine::platform {
namespace {

constexpr int kBorder = 2;

// The Windows client edge: a sunken frame of two lines, dark at the top left, light at the
// bottom right.
void PaintSunkenBorder(QPainter& painter, int width, int height) {
  const QColor outerDark(160, 160, 160), outerLight(255, 255, 255);
  const QColor innerDark(105, 105, 105), innerLight(227, 227, 227);
  auto frame = [&](int inset, const QColor& dark, const QColor& light) {
    const int right = width - 1 - inset, bottom = height - 1 - inset;
    painter.setPen(dark);
    painter.drawLine(inset, inset, right - 1, inset);
    painter.drawLine(inset, inset, inset, bottom - 1);
    painter.setPen(light);
    painter.drawLine(inset, bottom, right, bottom);
    painter.drawLine(right, inset, right, bottom);
  };
  frame(0, outerDark, outerLight);
  frame(1, innerDark, innerLight);
}

}  // namespace

QtPictureWidget::QtPictureWidget(const ControlDesign& design, int parentBorder, FormHandlers& form, QWidget* parent)
    : QWidget(parent),
      id_(design.id),
      border_(design.border ? kBorder : 0),
      parentBorder_(parentBorder),
      keepsDrawing_(design.keepsDrawing),
      everShown_(design.visible),
      form_(form),
      surface_(std::make_unique<QImageSurface>(std::max(0, design.width - 2 * border_),
                                               std::max(0, design.height - 2 * border_))),
      left_(design.left),
      top_(design.top),
      visible_(design.visible) {
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setGeometry(left_ + parentBorder_, top_ + parentBorder_, design.width, design.height);
  QWidget::setVisible(visible_);
}

void QtPictureWidget::Move(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  const int innerWidth = std::max(0, width - 2 * border_);
  const int innerHeight = std::max(0, height - 2 * border_);
  if (innerWidth != surface_->Width() || innerHeight != surface_->Height()) {
    auto resized = std::make_unique<QImageSurface>(innerWidth, innerHeight);
    resized->CopyFrom(*surface_, 0, 0, std::min(innerWidth, surface_->Width()),
                      std::min(innerHeight, surface_->Height()), 0, 0);
    surface_ = std::move(resized);
  }
  setGeometry(left + parentBorder_, top + parentBorder_, std::max(0, width), std::max(0, height));
}

void QtPictureWidget::SetVisible(bool visible) {
  visible_ = visible;
  if (everShown_) QWidget::setVisible(visible);
}

void QtPictureWidget::Repaint() {
  if (painting_ || !everShown_) return;
  repainting_ = true;
  repaint();
  repainting_ = false;
}

void QtPictureWidget::SetToolTip(std::string_view text) {
  const QString tip = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (tip == toolTip()) return;
  setToolTip(tip);
  if (tip.isEmpty()) {
    QToolTip::hideText();
  } else if (underMouse()) {
    QToolTip::showText(QCursor::pos(), tip, this);
  }
}

void QtPictureWidget::paintEvent(QPaintEvent*) {
  // Only the window system's own requests paint afresh; Repaint shows the surface as it stands.
  if (!keepsDrawing_ && !repainting_) {
    painting_ = true;
    form_.Paint(id_);
    painting_ = false;
  }
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  painter.drawImage(border_, border_, surface_->image());
  if (border_ > 0) PaintSunkenBorder(painter, width(), height());
}

void QtPictureWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  form_.MouseDown(id_, ButtonOf(event->button()), ModifiersOf(event->modifiers()), at.x() - border_, at.y() - border_);
  event->accept();
}

void QtPictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  // Qt delivers the release to the widget that took the press, wherever the pointer is.
  const QPoint at = event->position().toPoint();
  form_.MouseUp(id_, ButtonOf(event->button()), ModifiersOf(event->modifiers()), at.x() - border_, at.y() - border_);
  event->accept();
}

void QtPictureWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  form_.MouseMove(id_, ButtonsOf(event->buttons()), ModifiersOf(event->modifiers()), at.x() - border_,
                  at.y() - border_);
  event->accept();
}

void QtPictureWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double-click is the double-click itself; its release follows as usual.
  form_.DoubleClick(id_);
  event->accept();
}

}  // namespace kovarine::platform
