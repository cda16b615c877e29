# The Qt Widgets adapter: forms, picture controls, services.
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
endif()
