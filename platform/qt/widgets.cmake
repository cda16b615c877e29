# The Qt Widgets adapter (forms, picture controls, services) and the program kovarine.
if(TARGET Qt6::Widgets)
  add_library(kovarine_qt_widgets STATIC
    ${CMAKE_CURRENT_LIST_DIR}/qt_keys.cpp ${CMAKE_CURRENT_LIST_DIR}/qt_picture_widget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_form_window.cpp ${CMAKE_CURRENT_LIST_DIR}/qt_window_placement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_services.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_image.cpp ${CMAKE_CURRENT_LIST_DIR}/argument_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/x11_window_state.cpp ${CMAKE_CURRENT_LIST_DIR}/window_system_choice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_file_watch.cpp)
  target_link_libraries(kovarine_qt_widgets PUBLIC kovarine_qt_surface kovarine_platform Qt6::Widgets)
  # The window manager's task-bar hint goes to X directly.
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(KOVARINE_XCB REQUIRED IMPORTED_TARGET xcb)
  target_link_libraries(kovarine_qt_widgets PRIVATE PkgConfig::KOVARINE_XCB)
  kovarine_warnings(kovarine_qt_widgets)

  add_executable(kovarine ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
  target_link_libraries(kovarine PRIVATE kovarine_app kovarine_qt_widgets)
  kovarine_warnings(kovarine)
  # The help text lies beside the program in the build tree (installed, in share/kovarine:
  # packaging/CMakeLists.txt).
  add_custom_command(TARGET kovarine POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/resources/Kovarine.txt
            $<TARGET_FILE_DIR:kovarine>/Kovarine.txt)
endif()
