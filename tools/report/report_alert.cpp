#include "tools/report/report_alert.h"

#include "base/minutes_text.h"

namespace kovarine::report {

AlertAnswer AnswerAlert(const ReportData& data, int percent, bool projection) {
  const std::string month = std::to_string(data.period.year) + "年" + std::to_string(data.period.month) + "月";
  if (data.records.empty()) return {kAlertNoPlan, month + " 表示情報はありません\n"};
  if (!data.planUsage) return {kAlertNoPlan, month + " 制度「" + data.records.back().plan + "」の時間がわかりません\n"};
  const PlanUsage& usage = *data.planUsage;
  const bool projected = projection && usage.projection.has_value();
  const std::int32_t minutes = projected ? *usage.projection : usage.usage;
  // Without a projection to show, the usage is compared instead, and the label names the figure
  // that was used.
  const char* label = projected ? "予想" : usage.final ? "結果" : "現在";
  const bool reached = ReachesPercent(minutes, percent, usage.planMinutes);
  std::string line = month + " " + label + "：" + HoursAndMinutes(minutes) + "（" + usage.plan + "の" +
                     std::to_string(PercentOfPlan(minutes, usage.planMinutes)) + "%）" + std::to_string(percent) +
                     (reached ? "%に達しました" : "%に達していません");
  if (const std::optional<std::int32_t> budget = DailyBudget(usage)) line += "　1日の目安：" + HoursAndMinutes(*budget);
  return {reached ? kAlertReached : kAlertNotReached, line + "\n"};
}

}  // namespace kovarine::report
