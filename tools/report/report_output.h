// The three output forms of kovarine-report: a readable table, CSV and one JSON object, and the
// encodings the text forms are written in.
//
// JSON field names are stable: a change that removes or renames a field raises
// kJsonFormatVersion. A month or year view is
//   {"formatVersion":1, "view":"month"|"year", "period":"YYYY-MM"|"YYYY",
//    "resultFlg":bool (month only), "records":[RECORD...],
//    "usage","projection" (month) | "total","average" (year), "axisMax"}
// with RECORD {"final":bool, "date":"YYYY-MM-DD", "plan":text, "calls":n, "minutes":n}; numbers
// are minutes or counts, null without records. A record's calls and minutes are the month's
// totals up to its date: final ones when "final" is true, running totals otherwise.
#pragma once

#include <string>
#include <string_view>

#include "billing/usage_record.h"
#include "tools/report/report_data.h"

namespace kovarine::report {

inline constexpr int kJsonFormatVersion = 1;

std::string FormatText(const ReportData& data);
std::string FormatCsv(const ReportData& data);
std::string FormatJson(const ReportData& data);

// The output's bytes in the chosen encoding: UTF-8 as it is, after a byte-order mark, or cp932.
std::string EncodeOutput(std::string utf8, OutputEncoding encoding);

// Helpers shared with the history's forms.
std::string CsvField(const std::string& text);
std::string JsonString(const std::string& text);
// "final":…,"date":…,"plan":…,"calls":…,"minutes":… of one record, without braces.
std::string JsonRecordFields(const UsageRecord& record);

}  // namespace kovarine::report
