# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (posix threads) and runs the built
# programs under Wine through scripts/wine-run.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(kovarine_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${kovarine_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${kovarine_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${kovarine_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${kovarine_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Linked statically, the programs need none of the toolchain's DLLs (libstdc++, libgcc,
# libwinpthread) beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# The toolchain file is read again for each try-compile project, so the wrapper's path comes
# from this file's own folder rather than from CMAKE_SOURCE_DIR.
get_filename_component(kovarine_source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${kovarine_source_dir}/scripts/wine-run")
