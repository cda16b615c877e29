// A picture control as a Qt widget: it keeps its drawing in a QImage (the surface) and paints
// from it, with the standard sunken 2-pixel border when its design has a border. Its pointer
// events go to the form; it never takes the keyboard focus, so the form's window sees every key.
// The core sees the display's pixels: the widget's Qt geometry (device-independent pixels, which
// are the design's) times the window's scale; the surface is painted one to one onto the
// display's pixels.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/form.h"
#include "platform/qt/qimage_surface.h"

namespace kovarine::platform {

class QtPictureWidget final : public QWidget, public PictureControl {
 public:
  // parentBorder: the border (display pixels) of the control it lies in, which its place is
  // measured inside of; scale: the window's display pixels per design pixel.
  QtPictureWidget(const ControlDesign& design, int parentBorder, double scale, FormHandlers& form, QWidget* parent);

  Surface& surface() override { return *surface_; }
  const Surface& surface() const override { return *surface_; }
  const QImage& image() const { return surface_->image(); }
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Move(int left, int top, int width, int height) override;
  bool IsVisible() const override { return visible_; }
  void SetVisible(bool visible) override;
  void Repaint() override;
  void SetToolTip(std::string_view text) override;
  // Keeps the texts for QtPictureAccessible and sends Qt's accessibility events for what changed:
  // NameChanged, DescriptionChanged, a TextUpdated of the value (the object's text) and a
  // StateChanged, with Focus when the focus arrives.
  void SetAccessible(const AccessibleText& text) override;
  const AccessibleText& accessible() const { return accessible_; }
  // Tells assistive technology again that this control has the focus, when its texts say so.
  void AnnounceFocus();
  // A press and release of the left button at the inner top-left corner, as a click makes them
  // (assistive technology's press action).
  void Click();

  // Two design pixels scaled, with a border.
  int Border() const override { return border_; }
  // The inner area's top-left corner in the widget, in Qt's device-independent pixels.
  QPoint InnerOrigin() const { return QPoint(Logical(border_), Logical(border_)); }
  // The window moved to a display of another scale: the place, size and border in its pixels, and
  // an empty surface at the scale. parentBorder: the container's border at the new scale.
  void ChangeScale(double scale, int parentBorder);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Display pixels to Qt's device-independent ones, rounded.
  int Logical(int pixels) const;
  void PlaceWidget();
  // The pointer's place within the inner area, display pixels.
  QPoint InnerPoint(const QMouseEvent* event) const;

  int id_;
  int border_;
  int parentBorder_;
  bool keepsDrawing_;
  bool everShown_;  // false for hidden pictures such as off-screen canvases
  FormHandlers& form_;
  std::unique_ptr<QImageSurface> surface_;
  double scale_;
  int left_;    // display pixels
  int top_;
  int width_;   // outer, display pixels
  int height_;
  bool visible_;
  AccessibleText accessible_;
  bool painting_ = false;    // the form's Paint runs
  bool repainting_ = false;  // Repaint shows the surface
};

}  // namespace kovarine::platform
