/*
 * Centres the message by measuring it in the title font, which must therefore be set before the
 * position is computed.
 */
#include "graph/no_data_view.h"

#include "graph/view_panel.h"

namespace kovarine {

void NoDataView(Canvas& view) {
  view.SetFont(kTitleFont);
  view.SetForeColor(kRed);
  const double x = (view.surface().Width() - view.TextWidth(kNoDataText)) / 2.0;
  const double y = (view.surface().Height() - view.TextHeight(kNoDataText)) / 2.0;
  view.Print(x, y, kNoDataText);
  view.SetFont(kViewFont);
}

}  // namespace kovarine
