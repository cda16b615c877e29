#include "graph/graph_frame.h"

#include <string>

#include "graph/no_data_view.h"

namespace kovarine {

AxisMetrics BeginGraph(Canvas& view, Canvas& graf, ViewPanel& panel, std::string_view title) {
  view.Clear(kBlack);
  graf.Clear(kBlack);
  graf.SetLineStyle(platform::LineStyle::Solid);

  // The font must be set before measuring, as the text extents depend on it.
  view.SetFont(kViewFont);
  AxisMetrics metrics;
  metrics.textHeight = view.TextHeight("W");
  metrics.textWidth = view.TextWidth("W");
  metrics.viewHeight = panel.picView.surface().Height();
  metrics.availWidth = panel.picView.surface().Width() - panel.picGraf.Left();

  view.SetFont(kTitleFont);
  view.SetForeColor(kWhite);
  view.Print(0, 0.2 * metrics.textHeight, title);
  // Replaces the whole list, dropping the texts of the previous drawing.
  panel.texts.assign(1, std::string(title));
  view.SetFont(kViewFont);
  return metrics;
}

void EndWithoutData(Canvas& view, ViewPanel& panel) {
  panel.picGraf.SetVisible(false);
  NoDataView(view);
  panel.texts.emplace_back(kNoDataText);
  panel.picView.Repaint();
}

void PrintPanelLine(Canvas& view, ViewPanel& panel, double row, double textHeight, Rgb color, std::string_view text) {
  view.SetForeColor(color);
  view.Print(0, row * textHeight, text);
  panel.texts.emplace_back(text);
}

}  // namespace kovarine
