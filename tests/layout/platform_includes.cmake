# cmake -DROOT=SOURCE_FOLDER -P platform_includes.cmake: fails, naming each file and header,
# when a file under ROOT/platform/ includes a header of the core (app/, dialogs/, graph/,
# settings/, billing/, resources/). The platform layer lies below the core: it may include its
# own headers, base/ (dates, statuses) and the system's, never the core that builds on it. The
# meter's programs (meter/) are where the core and an adapter meet.
if(NOT DEFINED ROOT)
  message(FATAL_ERROR "platform_includes.cmake needs -DROOT=the source folder")
endif()
file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE ${ROOT}
     ${ROOT}/platform/*.h ${ROOT}/platform/*.hpp ${ROOT}/platform/*.cpp ${ROOT}/platform/*.inc)
if(NOT sources)
  message(FATAL_ERROR "no sources under ${ROOT}/platform")
endif()
set(arrows "")
foreach(source IN LISTS sources)
  file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](app|dialogs|graph|settings|billing|resources)/")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" header "${line}")
    string(APPEND arrows "  ${source}: ${header}\n")
  endforeach()
endforeach()
if(arrows)
  message(FATAL_ERROR "platform/ includes the core:\n${arrows}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files under platform/ include no core header")
