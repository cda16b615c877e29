// Writes the program's Windows icon (32 × 32 and 16 × 16, from the window icon's pixel data):
//   kovarine-icon OUTPUT.ico
// resources/win32/Kovarine.ico is made with it; a test keeps the two the same.
#include <cstdio>
#include <fstream>

#include "resources/images.h"
#include "tools/win32_icon/ico_file.h"

int main(int argc, char** argv) {
  using namespace kovarine;
  if (argc != 2) {
    std::fprintf(stderr, "usage: kovarine-icon OUTPUT.ico\n");
    return 2;
  }
  const Image* images[] = {&WindowIcon(32), &WindowIcon(16)};
  const auto bytes = tools::IcoFile(images);
  if (!bytes) {
    std::fprintf(stderr, "kovarine-icon: the window icon has a colour outside the 16-colour palette\n");
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "kovarine-icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
