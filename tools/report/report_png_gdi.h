// The Windows report's --png: the meter's client area for the view drawn with the GDI surfaces
// the Windows meter draws with (the same face, the same pens, its client edge in the system's
// colours), written as a PNG file by the project's own PNG writer, no Qt involved.
#pragma once

#include <cstdint>
#include <vector>

#include "billing/log_reader.h"
#include "graph/graph_state.h"
#include "tools/report/report_options.h"
#include "tools/resources_png/png_file.h"

namespace kovarine::report {

// The client area of clientWidth × clientHeight design pixels at the scale, in display pixels,
// as RenderViewPanel lays it out and the meter shows it. The state keeps what the drawing stored.
tools::RgbPicture RenderGdiViewPanel(GraphState& state, int clientWidth, int clientHeight, double scale);

// Loads the view of options (whose png is set), draws it and replaces the file at options.png's
// path (UTF-8, any name the file system takes) whole with the picture. The exit status: 0 done,
// 1 the billing file not read or the picture not written (after a message).
int WriteGdiPicture(const ReportOptions& options, LogReader& reader);

}  // namespace kovarine::report
