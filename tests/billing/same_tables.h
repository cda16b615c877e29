// The check that two loads filled their record tables alike, for the tests that hold one way of
// searching or reading to another.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>

#include "billing/usage_record.h"

namespace kovarine::test {

inline void ExpectSameTables(const RecordTable& tested, const RecordTable& reference) {
  ASSERT_EQ(tested.DatCount, reference.DatCount);
  EXPECT_EQ(tested.ResultFlg, reference.ResultFlg);
  for (std::size_t i = 0; i < static_cast<std::size_t>(reference.DatCount); ++i) {
    EXPECT_EQ(tested.records[i], reference.records[i]) << "entry " << i;
  }
}

}  // namespace kovarine::test
