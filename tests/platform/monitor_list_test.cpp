/*
 * Table test of MonitorList, which turns the monitors a system reports into a list that is never
 * empty, starts with the primary monitor and has a single one. Each row pairs a reported list with
 * the expected answer, and whole vectors are compared, so order counts as well.
 */
#include "platform/monitor_list.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

namespace kovarine::platform {
namespace {

using List = std::vector<Monitor>;

struct MonitorListCase {
  std::string_view name;
  List reported;
  // A work area is cut to its monitor's bounds: {1000, -20, 2000, 500} on {1024, 0, 1280, 1024}
  // leaves {1024, 0, 1280, 480}, since its lower edge is -20 + 500. If nothing is left, the full
  // bounds take its place.
  List answered;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in place
// of its raw bytes.
void PrintTo(const MonitorListCase& c, std::ostream* os) { *os << c.name; }

class MonitorListTest : public ::testing::TestWithParam<MonitorListCase> {};

TEST_P(MonitorListTest, AnswersWhatServicesMonitorsPromises) {
  EXPECT_EQ(MonitorList(GetParam().reported), GetParam().answered);
}

// Bounds, work area, primary flag; rectangles are left, top, width, height.
const Monitor kLeft{{0, 0, 1024, 768}, {0, 0, 1024, 728}, true};
const Monitor kRight{{1024, 0, 1280, 1024}, {1024, 0, 1280, 1024}, false};
// The answer when no monitor of positive size was reported.
const Monitor kDefault{{0, 0, 1024, 768}, {0, 0, 1024, 768}, true};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, MonitorListTest, ::testing::Values(
  MonitorListCase{"AsReported", {kLeft, kRight}, {kLeft, kRight}},
  MonitorListCase{"ThePrimaryFirstTheOthersInOrder",
                  {{{0, 0, 10, 10}, {0, 0, 10, 10}, false}, kRight, kLeft},
                  {kLeft, {{0, 0, 10, 10}, {0, 0, 10, 10}, false}, kRight}},
  MonitorListCase{"NonePrimary", {{kRight.bounds, kRight.workArea, false}, {kLeft.bounds, kLeft.workArea, false}},
                  {{kRight.bounds, kRight.workArea, true}, {kLeft.bounds, kLeft.workArea, false}}},
  MonitorListCase{"TwoPrimary", {kLeft, {kRight.bounds, kRight.workArea, true}}, {kLeft, kRight}},
  MonitorListCase{"NothingReported", {}, {kDefault}},
  MonitorListCase{"OnlyMonitorsOfNoSize", {{{5, 5, 0, 768}, {}, true}, {{5, 5, 10, -1}, {}, false}}, {kDefault}},
  MonitorListCase{"AWorkAreaReachingOut", {{{1024, 0, 1280, 1024}, {1000, -20, 2000, 500}, true}},
                  {{{1024, 0, 1280, 1024}, {1024, 0, 1280, 480}, true}}},
  MonitorListCase{"AnEmptyWorkArea", {{{1024, 0, 1280, 1024}, {1100, 10, 0, 0}, true}},
                  {{{1024, 0, 1280, 1024}, {1024, 0, 1280, 1024}, true}}},
  MonitorListCase{"AWorkAreaOnAnotherMonitor", {{{-1280, 0, 1280, 1024}, {0, 0, 1024, 768}, true}},
                  {{{-1280, 0, 1280, 1024}, {-1280, 0, 1280, 1024}, true}}}));
// clang-format on

}  // namespace
}  // namespace kovarine::platform
