// kovarine-report --alert: whether a month's usage, or its projection, has reached a share of the
// hours its plan includes, as one line and an exit status that cron or a panel can act on.
#pragma once

#include <string>

#include "tools/report/report_data.h"

namespace kovarine::report {

// The exit statuses of --alert, apart from those of every run (1 the file cannot be read or the
// output not written, 2 bad arguments).
inline constexpr int kAlertNotReached = 0;
inline constexpr int kAlertReached = 3;
inline constexpr int kAlertNoPlan = 4;  // the month has no records, or its plan names no hours

struct AlertAnswer {
  int status = kAlertNoPlan;
  std::string line;  // UTF-8, ending with a line break
};

// The answer for a month view: "2000年4月 現在：8時間 10分（10時間コースの81%）80%に達しました",
// 予想 with the projection (a final month's projection is its result, 結果), 達していません when
// below, then the daily budget while there is one; or the reason there is no answer.
AlertAnswer AnswerAlert(const ReportData& data, int percent, bool projection);

}  // namespace kovarine::report
