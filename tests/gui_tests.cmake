find_package(Qt6 REQUIRED COMPONENTS Test)

add_executable(vexo_widget_tests widgets/stage_windows_test.cpp)
set_target_properties(vexo_widget_tests PROPERTIES AUTOMOC ON)
target_include_directories(vexo_widget_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(vexo_widget_tests PRIVATE vexo_views Qt6::Test)
vexo_warnings(vexo_widget_tests)
add_test(NAME vexo_widget_tests COMMAND vexo_widget_tests)
# A message box nobody closes fails the test instead of hanging it.
set_tests_properties(vexo_widget_tests PROPERTIES TIMEOUT 120
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=30000")
