/*
 * Copies a caught exception's text out of its handler, then reports it outside the try, where the
 * reporter's own exceptions propagate.
 */
#include "base/guarded_run.h"

#include <exception>

namespace kovarine {

int RunGuarded(const std::function<int()>& body, const std::function<void(const std::string& what)>& tell) {
  std::string what;
  try {
    return body();
  } catch (const std::exception& error) {
    what = error.what();
  } catch (...) {
    what = "unexpected failure";
  }
  tell(what);
  return 1;
}

}  // namespace kovarine
