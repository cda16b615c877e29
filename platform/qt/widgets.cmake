# The Qt Widgets adapter (forms, picture controls, services) and the program kovarine.
if(TARGET Qt6::Widgets)
  add_library(kovarine_qt_widgets STATIC
    ${CMAKE_CURRENT_LIST_DIR}/qt_keys.cpp ${CMAKE_CURRENT_LIST_DIR}/qt_picture_widget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_picture_accessible.cpp ${CMAKE_CURRENT_LIST_DIR}/qt_atspi_change.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_menu_accessible.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_form_window.cpp ${CMAKE_CURRENT_LIST_DIR}/qt_window_placement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_services.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_image.cpp
    ${CMAKE_CURRENT_LIST_DIR}/x11_window_state.cpp ${CMAKE_CURRENT_LIST_DIR}/window_system_choice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_file_watch.cpp ${CMAKE_CURRENT_LIST_DIR}/qt_notifier.cpp)
  target_link_libraries(kovarine_qt_widgets PUBLIC kovarine_qt_surface kovarine_platform Qt6::Widgets Qt6::DBus)
  # The window manager's task-bar hint goes to X directly.
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(KOVARINE_XCB REQUIRED IMPORTED_TARGET xcb)
  target_link_libraries(kovarine_qt_widgets PRIVATE PkgConfig::KOVARINE_XCB)
  kovarine_warnings(kovarine_qt_widgets)

  # The meter's start on the adapter: the program's, its benchmark's, its tools' and tests'.
  add_library(kovarine_qt_meter STATIC ${CMAKE_CURRENT_LIST_DIR}/meter_start.cpp)
  target_link_libraries(kovarine_qt_meter PUBLIC kovarine_app kovarine_qt_widgets kovarine_resources)
  kovarine_warnings(kovarine_qt_meter)

  add_executable(kovarine ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
  target_link_libraries(kovarine PRIVATE kovarine_qt_meter)
  kovarine_warnings(kovarine)
  # The help text in its Linux form (UTF-8 without a byte-order mark, LF line ends) lies beside
  # the program in the build tree, made again whenever resources/Kovarine.txt changes; the
  # installation copies it to share/kovarine (packaging/CMakeLists.txt).
  add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/Kovarine.txt
    COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/resources/Kovarine.txt
            -DOUT=${CMAKE_CURRENT_BINARY_DIR}/Kovarine.txt -P ${PROJECT_SOURCE_DIR}/resources/help_text_unix.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/Kovarine.txt ${PROJECT_SOURCE_DIR}/resources/help_text_unix.cmake
    COMMENT "Writing the help text for Linux"
    VERBATIM)
  add_custom_target(kovarine_help_text ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/Kovarine.txt)
  add_dependencies(kovarine kovarine_help_text)
endif()
