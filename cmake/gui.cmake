# The Qt views and the program.
find_package(Qt6 REQUIRED COMPONENTS Widgets Svg)

add_library(vexo_views STATIC
    app/banner.cpp
    app/main_window.cpp
    app/qt_ui.cpp
    app/stage_tab.cpp
    app/stage_window.cpp
    app/svg_picture.cpp
    app/view_support.cpp
    group/group_window.cpp
    info/about_dialog.cpp
    info/help_window.cpp
    knockout/knockout_window.cpp
)
qt_add_resources(vexo_views vexo_pictures
    PREFIX /
    BASE resources
    FILES
        resources/icon.svg resources/logo.svg resources/mascot.svg resources/emblem.svg
        resources/flags/be.svg resources/flags/cz.svg resources/flags/de.svg resources/flags/dk.svg
        resources/flags/en.svg resources/flags/es.svg resources/flags/fr.svg resources/flags/it.svg
        resources/flags/nl.svg resources/flags/no.svg resources/flags/pt.svg resources/flags/ro.svg
        resources/flags/se.svg resources/flags/si.svg resources/flags/tr.svg resources/flags/yu.svg
)
target_link_libraries(vexo_views PUBLIC vexo_core Qt6::Widgets Qt6::Svg)
target_compile_definitions(vexo_views PUBLIC QT_NO_KEYWORDS)
vexo_warnings(vexo_views)

add_executable(vexo2000 app/main.cpp)
set_target_properties(vexo2000 PROPERTIES WIN32_EXECUTABLE ON)  # no console window on Windows
target_link_libraries(vexo2000 PRIVATE vexo_views)
vexo_warnings(vexo2000)
