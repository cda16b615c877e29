// scan_bench FILE [REPETITIONS]: the plain scans of the billing text per byte, for the Linux and
// the Windows build side by side (scripts/bench-views runs the Windows one under Wine): the C
// library's search (std::string_view::find, memchr underneath) and the project's own byte search
// (FindBytes, and FindPreferredKey's pass for a month's three keys) of keys in no billing file.
// Prints "NAME MEDIAN_US MIB_PER_S" per scan, medians of REPETITIONS (default 31) after one
// untimed run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "base/byte_search.h"
#include "billing/log_reader.h"

namespace {

using namespace kovarine;

class SilentMessages final : public platform::MessageService {
 public:
  void ShowMessage(std::string_view, platform::MessageIcon) override {}
};

// A key of `date` and column in no billing file: a letter for a digit of its first year.
std::string MissingKey(const Date& date, int column) {
  std::string key = MakeHeadKey(date, column);
  key[HeadOpening().size() + 2] = 'X';
  return key;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: scan_bench FILE [REPETITIONS]\n");
    return 2;
  }
  const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 31;
  SilentMessages messages;
  LogReader reader(messages, platform::RealFileAccess(), TextLimits::HeldWhole());
  const auto text = reader.GetLogText(argv[1]).text;
  const std::string_view bytes = text->bytes();
  if (bytes.empty()) return 1;
  const std::string key = MissingKey(Date{1950, 1, 1}, 2);
  const std::string keys[3] = {MissingKey(Date{1950, 1, 1}, 2), MissingKey(Date{1950, 1, 1}, 1), MissingKey(Date{1950, 1, 1}, 0)};
  volatile std::size_t sink = 0;
  const struct {
    const char* name;
    std::function<std::size_t()> scan;
  } scans[] = {
      {"CLibraryFind", [&] { return bytes.find(key); }},
      {"FindBytes", [&] { return FindBytes(bytes, key, 0, KeyProbe(key)); }},
      {"MonthKeysPass", [&] { return FindPreferredKey(SearchText{bytes}, 0, keys) ? std::size_t{0} : std::size_t{1}; }},
  };
  for (const auto& scan : scans) {
    std::vector<double> micros;
    for (int i = -1; i < repetitions; ++i) {
      const auto start = std::chrono::steady_clock::now();
      sink = sink + scan.scan();
      const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
      if (i >= 0) micros.push_back(elapsed.count());
    }
    std::sort(micros.begin(), micros.end());
    const double median = micros[micros.size() / 2];
    std::printf("%s %.1f %.0f\n", scan.name, median, static_cast<double>(bytes.size()) / 1048576.0 / (median / 1e6));
  }
  return 0;
}
