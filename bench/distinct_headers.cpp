// distinct_headers OUTPUT BYTES: writes a hostile billing file of about BYTES bytes made of
// 80-byte header lines that each have a month key and a year key of their own, for the
// whole-process benchmark to set beside a benign file of the same size.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "tests/billing/block_builder.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: distinct_headers OUTPUT BYTES\n");
    return 2;
  }
  const std::size_t lines = std::strtoull(argv[2], nullptr, 10) / 80;
  std::ofstream out(argv[1], std::ios::binary);
  out << kovarine::test::DistinctHeaders(lines);
  return out.good() ? 0 : 1;
}
