#include "tools/report/report_png.h"

#include <QString>

#include "graph/graf_view.h"
#include "graph/view_panel.h"
#include "platform/qt/picture_border.h"
#include "platform/qt/qimage_picture.h"
#include "platform/qt/qt_text.h"
#include "platform/scale.h"

namespace kovarine::report {
namespace {

using platform::QImageSurface;

// One ring of the edge, `inset` pixels inside the box of width × height: the top and left lines
// in one colour, the bottom and right ones (which take the corners they share) in the other.
// The lines are drawn as boxes, which are whole pixels at any scale.
void DrawEdgeRing(QImageSurface& surface, int inset, int width, int height, Rgb topLeft, Rgb bottomRight) {
  const int left = inset;
  const int top = inset;
  const int right = width - 1 - inset;
  const int bottom = height - 1 - inset;
  if (right < left || bottom < top) return;
  surface.DrawBox(left, top, right - 1, top, topLeft, true);
  surface.DrawBox(left, top, left, bottom - 1, topLeft, true);
  surface.DrawBox(left, bottom, right, bottom, bottomRight, true);
  surface.DrawBox(right, top, right, bottom, bottomRight, true);
}

}  // namespace

QImage RenderViewPanel(GraphState& state, int clientWidth, int clientHeight, double scale) {
  const int width = platform::ScalePixels(clientWidth, scale);
  const int height = platform::ScalePixels(clientHeight, scale);
  const PanelLayout layout = DefaultPanelLayout(width, height, scale, platform::PictureBorder(scale));
  platform::QImagePicture picView(0, 0, layout.innerWidth, layout.innerHeight, scale);
  platform::QImagePicture picGraf(layout.grafLeft, 0, layout.grafWidth, layout.grafHeight, scale);
  platform::QImagePicture picPosOption(layout.posOptionLeft, layout.buttonTop, layout.buttonSize, layout.buttonSize,
                                       scale);
  ViewPanel panel{picView, picGraf, picPosOption};
  GrafView(state, panel);

  // The panel is drawn whole and cut off by the client area, as the window does. The edge's two
  // rings are whole pixels: the outer one a design pixel, the inner one the rest of the border.
  QImageSurface client(width, height, scale);
  const int outer = platform::ScaleLineWidth(1, scale);
  for (int ring = 0; ring < layout.border; ++ring) {
    const bool outside = ring < outer;
    DrawEdgeRing(client, ring, layout.viewWidth, layout.viewHeight, outside ? kEdgeShadow : kEdgeDarkShadow,
                 outside ? kEdgeHighlight : kEdgeLight);
  }
  client.CopyFrom(picView.surface(), 0, 0, layout.innerWidth, layout.innerHeight, layout.border, layout.border);
  if (picGraf.IsVisible()) {
    client.CopyFrom(picGraf.surface(), 0, 0, layout.grafWidth, layout.grafHeight, layout.border + picGraf.Left(),
                    layout.border + picGraf.Top());
  }
  return client.image();
}

Status WritePng(const QImage& image, std::string_view path) {
  const QString name = platform::ToQString(path);
  return image.save(name, "PNG") ? kDone : kFailed;
}

}  // namespace kovarine::report
