#include "tools/report/report_png.h"

#include <QString>

#include "graph/graf_view.h"
#include "graph/view_panel.h"
#include "platform/qt/qimage_picture.h"

namespace kovarine::report {
namespace {

using platform::Pen;
using platform::QImageSurface;

// One ring of the edge, `inset` pixels inside the box of width × height: the top and left lines
// in one colour, the bottom and right ones (which take the corners they share) in the other.
void DrawEdgeRing(QImageSurface& surface, int inset, int width, int height, Rgb topLeft, Rgb bottomRight) {
  const int left = inset;
  const int top = inset;
  const int right = width - 1 - inset;
  const int bottom = height - 1 - inset;
  if (right < left || bottom < top) return;
  surface.DrawLine(left, top, right - 1, top, Pen{topLeft});
  surface.DrawLine(left, top, left, bottom - 1, Pen{topLeft});
  surface.DrawLine(left, bottom, right, bottom, Pen{bottomRight});
  surface.DrawLine(right, top, right, bottom, Pen{bottomRight});
}

}  // namespace

QImage RenderViewPanel(GraphState& state, int clientWidth, int clientHeight) {
  const PanelLayout layout = DefaultPanelLayout(clientWidth, clientHeight);
  platform::QImagePicture picView(0, 0, layout.innerWidth, layout.innerHeight);
  platform::QImagePicture picGraf(layout.grafLeft, 0, layout.grafWidth, layout.grafHeight);
  platform::QImagePicture picPosOption(kPosOptionLeft, layout.buttonTop, kButtonSize, kButtonSize);
  ViewPanel panel{picView, picGraf, picPosOption};
  GrafView(state, panel);

  // The panel is drawn whole and cut off by the client area, as the window does.
  QImageSurface client(clientWidth, clientHeight);
  DrawEdgeRing(client, 0, layout.viewWidth, layout.viewHeight, kEdgeShadow, kEdgeHighlight);
  DrawEdgeRing(client, 1, layout.viewWidth, layout.viewHeight, kEdgeDarkShadow, kEdgeLight);
  client.CopyFrom(picView.surface(), 0, 0, layout.innerWidth, layout.innerHeight, kViewBorder, kViewBorder);
  if (picGraf.IsVisible()) {
    client.CopyFrom(picGraf.surface(), 0, 0, layout.grafWidth, layout.grafHeight, kViewBorder + picGraf.Left(),
                    kViewBorder + picGraf.Top());
  }
  return client.image();
}

Status WritePng(const QImage& image, std::string_view path) {
  const QString name = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
  return image.save(name, "PNG") ? kDone : kFailed;
}

}  // namespace kovarine::report
