#include "tools/report/report_png.h"

#include <QString>

#include "platform/qt/picture_border.h"
#include "platform/qt/qimage_picture.h"
#include "platform/qt/qt_text.h"
#include "platform/scale.h"
#include "tools/report/view_panel_render.h"

namespace kovarine::report {

QImage RenderViewPanel(GraphState& state, int clientWidth, int clientHeight, double scale) {
  platform::QImageSurface client(platform::ScalePixels(clientWidth, scale), platform::ScalePixels(clientHeight, scale),
                                 scale);
  // The design's border scaled, its outer line a design pixel.
  const PanelEdge edge{platform::PictureBorder(scale), platform::ScaleLineWidth(1, scale), kEdgeShadow,
                       kEdgeHighlight, kEdgeDarkShadow, kEdgeLight};
  DrawClientArea<platform::QImagePicture>(state, client, edge);
  return client.image();
}

Status WritePng(const QImage& image, std::string_view path) {
  const QString name = platform::ToQString(path);
  return image.save(name, "PNG") ? kDone : kFailed;
}

}  // namespace kovarine::report
