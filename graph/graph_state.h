// The main-window state that the graphs and the hover read-out read and write.
#pragma once

#include <cstdint>

#include "base/date.h"
#include "billing/usage_record.h"
#include "graph/axis_mins.h"
#include "graph/canvas_scale.h"

namespace kovarine {

struct GraphState {
  Date ViewDate;                 // its year (yearly graph) or month (monthly graph) is on display
  std::int32_t ViewMode = 1;     // 0 yearly access graph, any other value monthly cumulative graph
  std::int32_t GrafType = 0;     // 0 flat style, any other value 3-D
  std::int32_t PosMode = 0;      // 1: the monthly graph marks every data point
  AxisSettings axis;             // AxisMode, AxisMins, AxisOver
  RecordTable table;             // the records on display, DatCount and ResultFlg
  std::int32_t GrafAxisMins = 0; // minutes: the time-axis maximum of the graph last drawn
  float GrafDownX = 0.0F;        // canvas coordinates of the last press on the canvas
  float GrafDownY = 0.0F;
  CanvasScale grafScale;         // the canvas's coordinate system, as the last drawing set it
};

}  // namespace kovarine
