// live_append FILE YEAR MONTH [APPENDS]: what the meter's core spends on one report appended to
// its billing file: the file's last block is written again at its end APPENDS times (default 21),
// and after each append the refresh of a running meter runs as fomMain::Refresh does (the
// files' stamps, the reader's revalidation, the month load of the view and the alerts' look at
// the same month). Prints the median processor time of one refresh in microseconds and the bytes
// appended per report. FILE is changed: give it a copy.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "billing/loaders.h"
#include "platform/file_access.h"
#include "platform/message_service.h"

namespace {

using namespace kovarine;

class SilentMessages final : public platform::MessageService {
 public:
  void ShowMessage(std::string_view, platform::MessageIcon) override {}
};

double ProcessMicros() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: live_append FILE YEAR MONTH [APPENDS]\n");
    return 2;
  }
  const std::string path = argv[1];
  const Date month{std::atoi(argv[2]), std::atoi(argv[3]), 1, 0, 0, 0};
  const int appends = argc > 4 ? std::atoi(argv[4]) : 21;
  SilentMessages messages;
  LogReader reader(messages);
  RecordTable table;
  if (GetMonthDat(month, path, reader, table) != kDone) return 1;
  // The last block, from the text's kept end when it is paged.
  const LogText& log = *reader.cache().text;
  const std::string_view text = log.Paged() != nullptr ? log.Paged()->Tail() : log.bytes();
  const std::size_t lastHeader = text.rfind(HeadOpening());
  if (lastHeader == std::string_view::npos) return 1;
  const std::string block(text.substr(lastHeader));

  std::vector<double> micros;
  for (int i = 0; i < appends; ++i) {
    std::ofstream(path, std::ios::binary | std::ios::app) << block;
    const double before = ProcessMicros();
    const platform::PathProbe main = platform::RealFileAccess().Probe(path);
    reader.Revalidate(reader.CurrentStamps(path, main));
    if (GetMonthDat(month, path, reader, table) != kDone) return 1;
    if (GetMonthDat(month, path, reader, table) != kDone) return 1;
    micros.push_back(ProcessMicros() - before);
  }
  std::sort(micros.begin(), micros.end());
  std::printf("%.0f %zu\n", micros[micros.size() / 2], block.size());
  return 0;
}
