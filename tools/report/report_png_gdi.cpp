#include "tools/report/report_png_gdi.h"

#include "base/rounding.h"
#include "platform/clock.h"
#include "platform/scale.h"
#include "platform/win32/gdi_surface.h"
#include "platform/win32/win32_dpi.h"
#include "settings/file_replace.h"
#include "tools/report/gdi_picture.h"
#include "tools/report/report_messages.h"
#include "tools/report/report_view.h"
#include "tools/report/view_panel_render.h"

namespace kovarine::report {
namespace {

Rgb SystemColour(int index) {
  const COLORREF colour = GetSysColor(index);
  return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

}  // namespace

tools::RgbPicture RenderGdiViewPanel(GraphState& state, int clientWidth, int clientHeight, double scale) {
  platform::GdiSurface client(platform::ScalePixels(clientWidth, scale), platform::ScalePixels(clientHeight, scale),
                              scale);
  // The client edge (WS_EX_CLIENTEDGE) Windows draws around the meter's panel at that density: as
  // wide as the meter's picture control reckons with (SM_CXEDGE), its two lines of half of it
  // each, as DrawEdge draws a sunken edge, in the system's colours.
  const UINT dpi = static_cast<UINT>(RoundHalfEven(scale * platform::kDesignDpi));
  const int width = platform::SystemMetricForDpi(SM_CXEDGE, dpi);
  const PanelEdge edge{width, width / 2, SystemColour(COLOR_BTNSHADOW),
                       SystemColour(COLOR_BTNHIGHLIGHT), SystemColour(COLOR_3DDKSHADOW), SystemColour(COLOR_3DLIGHT)};
  DrawClientArea<GdiPicture>(state, client, edge);
  tools::RgbPicture picture{client.Width(), client.Height(), {}};
  picture.pixels.reserve(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(client.GetPixel(x, y));
  }
  return picture;
}

int WriteGdiPicture(const ReportOptions& options, LogReader& reader) {
  const auto data = LoadReport(options, platform::Now(), reader);
  if (!data) return 1;
  GraphState state = MakeGraphState(*data, options);
  const std::vector<std::uint8_t> bytes =
      tools::PngBytes(RenderGdiViewPanel(state, options.png->width, options.png->height, options.png->scale));
  const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (ReplaceFileBytes(options.png->path, view) != kDone) {
    SayError("cannot write " + options.png->path);
    return 1;
  }
  return 0;
}

}  // namespace kovarine::report
