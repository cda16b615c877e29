// Writes the program's icons for the hicolor icon theme, which the installation carries:
//   kovarine-hicolor-icons OUTPUT_FOLDER   (OUTPUT_FOLDER/NxN/apps/kovarine.png)
#include <cstdio>

#include "tools/icons/hicolor_icons.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kovarine-hicolor-icons OUTPUT_FOLDER\n");
    return 2;
  }
  if (!kovarine::tools::WriteHicolorIcons(argv[1])) {
    std::fprintf(stderr, "kovarine-hicolor-icons: cannot write the icons to %s\n", argv[1]);
    return 1;
  }
  return 0;
}
