// The top of every program: its body runs guarded, so that an exception never ends a program
// unreported (std::terminate, status 3 on Windows) but is told to the user and ends it with
// status 1.
#pragma once

#include <functional>
#include <string>

namespace kovarine {

// The body's status; when an exception leaves the body, `tell` gets its text ("unexpected
// failure" for one that is no std::exception) and the status is 1.
int RunGuarded(const std::function<int()>& body, const std::function<void(const std::string& what)>& tell);

}  // namespace kovarine
