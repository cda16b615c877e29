// The three output forms of kovarine-report: a readable table, CSV and one JSON object, and the
// encodings the text forms are written in.
//
// One set of names serves CSV headers and JSON fields alike, and a name says its unit: `calls`
// counts connections, `minutes` and every name ending in `Minutes` are minutes, `date` is
// "YYYY-MM-DD" and `period` "YYYY-MM" (a month) or "YYYY" (a year). A record's `calls` and
// `minutes` are its month's totals through its `date`: a running record is dated its report's
// day, a final record (`final` true) the last day of its month, in every view and form.
//
// JSON field names are stable: a change that removes or renames a field raises
// kJsonFormatVersion. A month or year view is
//   {"formatVersion":2, "programVersion":"X.Y.Z", "view":"month"|"year", "period":…,
//    "final":bool (month only: the month's totals are final), "records":[RECORD...],
//    "usageMinutes","projectedMinutes","dailyBudgetMinutes" (month) |
//    "totalMinutes","averageMinutes" (year), "axisMaxMinutes"}
// with RECORD {"final":bool, "date":…, "plan":text, "calls":n, "minutes":n,
// "dailyBudgetMinutes":n|null}; a figure is null without records, and projectedMinutes once the
// month is final. dailyBudgetMinutes is what the plan still includes over the days left after
// the record's day, rounded down (RecordDailyBudget): null for a final record, a plan without
// hours, a usage over the plan or no day left; the month's is its last record's. The CSV of a
// view is `final,date,plan,calls,minutes,dailyBudgetMinutes`, one row per record (the budget
// empty for none). The history's records have no budget.
//
// The history (report_history.h) is {"formatVersion","programVersion","view":"history",
// "years":[{"period","final","calls","totalMinutes","averageMinutes","months":[{"period",
// RECORD fields but the budget}...]}...]}: each month is what the month view of that month
// shows (its last record), each year what its yearly graph shows (null figures when that graph
// has no records),
// so a year's totalMinutes need not be the sum of its months' minutes on a file with stale or
// repeated blocks. Its CSV is `kind,period,final,date,plan,calls,minutes,totalMinutes,
// averageMinutes`, a `month` row per month and a `year` row per year.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "billing/usage_record.h"
#include "tools/report/report_data.h"

namespace kovarine::report {

inline constexpr int kJsonFormatVersion = 2;

std::string FormatText(const ReportData& data);
std::string FormatCsv(const ReportData& data);
std::string FormatJson(const ReportData& data);

// The output's bytes in the chosen encoding: the system's (tools::ConsoleCodePageBytes), UTF-8
// as it is, after a byte-order mark, or cp932.
std::string EncodeOutput(std::string utf8, OutputEncoding encoding);

// Helpers shared with the history's forms.
std::string CsvField(const std::string& text);
std::string JsonString(const std::string& text);
// The number, or null.
std::string JsonNumber(const std::optional<std::int64_t>& value);
// `{"formatVersion":…,"programVersion":…,"view":"VIEW"`, the opening of every JSON form.
std::string JsonOpening(std::string_view view);
// "final":…,"date":…,"plan":…,"calls":…,"minutes":… of one record, without braces.
std::string JsonRecordFields(const UsageRecord& record);
// final,date,plan,calls,minutes of one record, without a line break.
std::string CsvRecordFields(const UsageRecord& record);
// One line of the readable table: date, 確定 or 途中, calls, minutes, plan, after `lead`.
std::string TextRecordLine(const std::string& lead, const UsageRecord& record);

}  // namespace kovarine::report
