// A picture control as a Qt widget: it keeps its drawing in a QImage (the surface) and paints
// from it, with the standard sunken 2-pixel border when its design has a border. Its pointer
// events go to the form; it never takes the keyboard focus, so the form's window sees every key.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/form.h"
#include "platform/qt/qimage_surface.h"

namespace kovarine::platform {

class QtPictureWidget final : public QWidget, public PictureControl {
 public:
  // parentBorder: the border of the control it lies in, which its place is measured inside of.
  QtPictureWidget(const ControlDesign& design, int parentBorder, FormHandlers& form, QWidget* parent);

  Surface& surface() override { return *surface_; }
  const Surface& surface() const override { return *surface_; }
  const QImage& image() const { return surface_->image(); }
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  int Width() const override { return width(); }
  int Height() const override { return height(); }
  void Move(int left, int top, int width, int height) override;
  bool IsVisible() const override { return visible_; }
  void SetVisible(bool visible) override;
  void Repaint() override;
  void SetToolTip(std::string_view text) override;

  int border() const { return border_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  int id_;
  int border_;
  int parentBorder_;
  bool keepsDrawing_;
  bool everShown_;  // false for hidden pictures such as off-screen canvases
  FormHandlers& form_;
  std::unique_ptr<QImageSurface> surface_;
  int left_;
  int top_;
  bool visible_;
  bool painting_ = false;    // the form's Paint runs
  bool repainting_ = false;  // Repaint shows the surface
};

}  // namespace kovarine::platform
