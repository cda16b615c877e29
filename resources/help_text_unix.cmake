# Writes the help text as Linux reads it: resources/Kovarine.txt is kept as Windows reads it
# best (UTF-8 after a byte-order mark, CR LF line ends, which Notepad shows right on any Windows,
# where cp932 would show right only on a Japanese one); Linux editors, xdg-open and less expect
# UTF-8 without a byte-order mark and LF line ends, so those two go.
#   cmake -DIN=resources/Kovarine.txt -DOUT=.../Kovarine.txt -P help_text_unix.cmake
cmake_minimum_required(VERSION 3.25)
file(READ "${IN}" opening LIMIT 3 HEX)
if(opening STREQUAL "efbbbf")
  file(READ "${IN}" text OFFSET 3)
else()
  file(READ "${IN}" text)
endif()
string(REPLACE "\r\n" "\n" text "${text}")
file(WRITE "${OUT}" "${text}")
