// Writes the program's Windows icon, drawn from the window icon's art as the desktop icons are
// (IconPicture), at the sizes of kWindowsIconSizes:
//   kovarine-icon OUTPUT.ico
// resources/win32/Kovarine.ico is made with it; a test keeps the two the same.
#include <cstdio>
#include <fstream>
#include <vector>

#include "tools/icons/hicolor_icons.h"
#include "tools/win32_icon/ico_file.h"
#include "tools/win32_icon/windows_icon_sizes.h"

int main(int argc, char** argv) {
  using namespace kovarine;
  if (argc != 2) {
    std::fprintf(stderr, "usage: kovarine-icon OUTPUT.ico\n");
    return 2;
  }
  std::vector<tools::RgbaPicture> images;
  for (const int size : tools::kWindowsIconSizes) images.push_back(tools::IconPicture(size));
  const auto bytes = tools::IcoFile(images);
  if (!bytes) {
    std::fprintf(stderr, "kovarine-icon: an image does not fit an icon file\n");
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
