#include "tools/report/report_output.h"

#include <cstdio>

#include "base/date.h"
#include "base/minutes_text.h"
#include "base/version.h"
#include "platform/codepage.h"
#include "tools/options/tool_entry.h"

namespace kovarine::report {
namespace {

std::string Period(const ReportData& data) {
  if (data.view == ViewKind::Month) return FormatIsoMonth(data.period);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d", data.period.year);
  return buffer;
}

// The day a record's totals run through: the report's day, or the month's last day when final.
Date ThroughDate(const UsageRecord& record) {
  Date date = record.date;
  // A final record of February 2000 is shown as the 29th, whatever day it holds. The month test
  // keeps values outside 1 to 12 away from MonthDays; such a date goes out unchanged.
  if (record.isFinal && date.month >= 1 && date.month <= 12) date.day = MonthDays(date.year, date.month);
  return date;
}

}  // namespace

std::string JsonNumber(const std::optional<std::int64_t>& value) {
  return value ? std::to_string(*value) : "null";
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20U) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string CsvField(const std::string& text) {
  // Text without a comma, quote or line break goes out as it is. Otherwise it is quoted and inner
  // quotes are doubled: 5"x becomes "5""x".
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string JsonOpening(std::string_view view) {
  return "{\"formatVersion\":" + std::to_string(kJsonFormatVersion) + ",\"programVersion\":" +
         JsonString(std::string(kVersion)) + ",\"view\":\"" + std::string(view) + "\"";
}

std::string JsonRecordFields(const UsageRecord& record) {
  return std::string("\"final\":") + (record.isFinal ? "true" : "false") + ",\"date\":\"" +
         FormatIsoDate(ThroughDate(record)) + "\",\"plan\":" + JsonString(record.plan) +
         ",\"calls\":" + std::to_string(record.calls) + ",\"minutes\":" + std::to_string(record.minutes);
}

std::string CsvRecordFields(const UsageRecord& record) {
  return std::string(record.isFinal ? "true" : "false") + "," + FormatIsoDate(ThroughDate(record)) + "," +
         CsvField(record.plan) + "," + std::to_string(record.calls) + "," + std::to_string(record.minutes);
}

std::string TextRecordLine(const std::string& lead, const UsageRecord& record) {
  char line[96];
  // Only fields of bounded length go through the buffer. The plan, which may be long, is appended
  // afterwards and cannot be cut off.
  std::snprintf(line, sizeof line, "%s  %s  %4d  %6d  ", FormatIsoDate(ThroughDate(record)).c_str(),
                record.isFinal ? "確定" : "途中", record.calls, record.minutes);
  return lead + line + record.plan + "\n";
}

std::string EncodeOutput(std::string utf8, OutputEncoding encoding) {
  switch (encoding) {
    case OutputEncoding::System: return tools::ConsoleCodePageBytes(utf8);
    case OutputEncoding::Utf8: break;
    case OutputEncoding::Utf8Bom: return "\xEF\xBB\xBF" + utf8;
    case OutputEncoding::Cp932: return platform::EncodeCp932(utf8);
  }
  return utf8;
}

std::string FormatText(const ReportData& data) {
  std::string out;
  char title[64];
  if (data.view == ViewKind::Year) {
    std::snprintf(title, sizeof title, " %04d年  年間ｱｸｾｽ量ｸﾞﾗﾌ\n", data.period.year);
  } else {
    std::snprintf(title, sizeof title, " %04d年 %d月  月間積み上げｸﾞﾗﾌ\n", data.period.year, data.period.month);
  }
  out += title;
  // Without records LoadReport leaves the figures empty, so this return protects the dereferences
  // below. With records it fills those of the view.
  if (data.records.empty()) return out + " 表示情報はありません\n";

  if (data.view == ViewKind::Year) {
    out += " 合計：" + HoursAndMinutes(*data.total) + "\n";
    out += " 平均：" + HoursAndMinutes(*data.average) + "\n";
  } else {
    out += " 制度：" + data.records.back().plan + "\n";
    // A final month has one figure to show. A running one shows two, and the usage stands in when
    // there is no projection.
    if (data.resultFlg) {
      out += " 結果：" + HoursAndMinutes(*data.usage) + "\n";
    } else {
      out += " 現在：" + HoursAndMinutes(*data.usage) + "\n";
      out += " 予想：" + HoursAndMinutes(data.projection.value_or(*data.usage)) + "\n";
    }
    if (data.planUsage) {
      if (const std::optional<std::int32_t> budget = DailyBudget(*data.planUsage)) {
        // The remaining days are counted after the last day measured: day 12 of a 30-day month
        // leaves 18.
        out += " 目安：1日 " + HoursAndMinutes(*budget) + "（残り" +
               std::to_string(data.planUsage->daysInMonth - data.planUsage->lastDay) + "日）\n";
      }
    }
  }
  out += " 時間軸：" + HoursAndMinutes(*data.axisMax) + "\n\n";
  out += " 日付        区分  回数      分  制度\n";
  for (const UsageRecord& record : data.records) out += TextRecordLine(" ", record);
  return out;
}

std::string FormatCsv(const ReportData& data) {
  std::string out = "final,date,plan,calls,minutes,dailyBudgetMinutes\n";
  for (const UsageRecord& record : data.records) {
    // A record without a budget gets an empty last field, so the row keeps its six columns.
    const std::optional<std::int32_t> budget = RecordDailyBudget(record);
    out += CsvRecordFields(record) + "," + (budget ? std::to_string(*budget) : std::string()) + "\n";
  }
  return out;
}

std::string FormatJson(const ReportData& data) {
  const bool month = data.view == ViewKind::Month;
  std::string out = JsonOpening(month ? "month" : "year") + ",\"period\":\"" + Period(data) + "\",";
  // Only month views have this key at the top level; in a year view each record carries its own.
  if (month) out += std::string("\"final\":") + (data.resultFlg ? "true" : "false") + ",";
  out += "\"records\":[";
  for (std::size_t i = 0; i < data.records.size(); ++i) {
    const UsageRecord& record = data.records[i];
    if (i > 0) out += ",";
    out += "{" + JsonRecordFields(record) + ",\"dailyBudgetMinutes\":" + JsonNumber(RecordDailyBudget(record)) + "}";
  }
  out += "],";
  if (month) {
    // Taken from the last record by the same call as in the records array, so the two values
    // agree. The test for no records has to come before back().
    const std::optional<std::int32_t> budget =
        data.records.empty() ? std::nullopt : RecordDailyBudget(data.records.back());
    out += "\"usageMinutes\":" + JsonNumber(data.usage) + ",\"projectedMinutes\":" + JsonNumber(data.projection) +
           ",\"dailyBudgetMinutes\":" + JsonNumber(budget);
  } else {
    out += "\"totalMinutes\":" + JsonNumber(data.total) + ",\"averageMinutes\":" + JsonNumber(data.average);
  }
  // JsonNumber writes null for an empty figure, so a view without records still has all its keys.
  out += ",\"axisMaxMinutes\":" + JsonNumber(data.axisMax) + "}\n";
  return out;
}

}  // namespace kovarine::report
