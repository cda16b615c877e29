// The three output forms of kovarine-report: a readable table, CSV and one JSON object.
#pragma once

#include <string>

#include "tools/report/report_data.h"

namespace kovarine::report {

std::string FormatText(const ReportData& data);
std::string FormatCsv(const ReportData& data);
std::string FormatJson(const ReportData& data);

}  // namespace kovarine::report
