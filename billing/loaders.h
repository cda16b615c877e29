// The loaders that fill the record table with the records of a month (one per report day,
// then the final totals) or of a year (one per month, final where a later block has them).
#pragma once

#include <string_view>

#include "base/date.h"
#include "base/status.h"
#include "billing/log_reader.h"
#include "billing/usage_record.h"

namespace kovarine {

// Fills table for the month of d from the billing file at path. kDone when the text was read,
// even without records; kFailed when the reader failed (its message shown, the table empty).
Status GetMonthDat(const Date& d, std::string_view path, LogReader& reader, RecordTable& table);

// Fills table for the year of d; ResultFlg is left as it is. Status as GetMonthDat.
Status GetYearDat(const Date& d, std::string_view path, LogReader& reader, RecordTable& table);

// The month and year loads on a text already in memory.
void LoadMonth(const SearchText& text, const Date& d, RecordTable& table);
void LoadYear(const SearchText& text, const Date& d, RecordTable& table);

}  // namespace kovarine
