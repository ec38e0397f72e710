find_package(Qt6 REQUIRED COMPONENTS Test)

# Each suite runs on Qt's offscreen platform; a message box nobody closes fails the test
# instead of hanging it.
foreach(suite stage_windows dialogs)
    add_executable(vexo_${suite}_test widgets/${suite}_test.cpp)
    set_target_properties(vexo_${suite}_test PROPERTIES AUTOMOC ON)
    target_include_directories(vexo_${suite}_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(vexo_${suite}_test PRIVATE vexo_views Qt6::Test)
    vexo_warnings(vexo_${suite}_test)
    add_test(NAME widgets_${suite} COMMAND vexo_${suite}_test)
    set_tests_properties(widgets_${suite} PROPERTIES TIMEOUT 120
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=30000")
endforeach()
