// The guard at the top of every program.
#include "base/guarded_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace kovarine {
namespace {

// RunGuarded passes a returned status through untouched and turns whatever is thrown into status 1
// plus one message.
TEST(GuardedRun, AnExceptionIsToldAndEndsWithStatusOne) {
  struct Case {
    const char* name;
    std::function<int()> body;
    int status;
    std::vector<std::string> told;
  };
  // The text of bad_alloc depends on the standard library, so it is asked for here. A thrown int
  // has no text and gets a fixed one.
  const Case cases[] = {
      {"the body's own status", [] { return 0; }, 0, {}},
      {"a failing status stays", [] { return 2; }, 2, {}},
      {"a standard exception", []() -> int { throw std::runtime_error("cannot convert character sequence"); }, 1,
       {"cannot convert character sequence"}},
      {"no memory", []() -> int { throw std::bad_alloc(); }, 1, {std::bad_alloc().what()}},
      {"anything else", []() -> int { throw 42; }, 1, {"unexpected failure"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> told;
    EXPECT_EQ(RunGuarded(c.body, [&](const std::string& what) { told.push_back(what); }), c.status);
    // Also proves that a normal return, even with status 2, reports nothing.
    EXPECT_EQ(told, c.told);
  }
}

}  // namespace
}  // namespace kovarine
