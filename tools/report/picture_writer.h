// Starting kovarine-report-png, the program that draws the --png pictures with Qt: the report
// command hands --png over to it, so that its text, CSV and JSON forms never load the GUI
// libraries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kovarine::report {

inline constexpr std::string_view kPictureWriterName = "kovarine-report-png";

// Where the picture writer may lie, in order: beside the program (the build tree), then in the
// installed layout's helper folder when the program lies in PREFIX/bin.
std::vector<std::string> PictureWriterPaths(std::string_view programFolder);

// Replaces this process with the first picture writer found, passing on argv (argv[0] and all).
// Returns only when none could be started, with the reason in `error`.
void ExecPictureWriter(char** argv, std::string& error);

}  // namespace kovarine::report
