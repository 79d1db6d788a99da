enable_testing()
include(GoogleTest)
find_package(GTest REQUIRED)

# t519_add_tests(<name> [WINDOWED | ALONE] SOURCES <file>... LIBRARIES <target>...)
#
# Every case runs in a process of its own. WINDOWED cases take turns, as they share a keyboard focus. ALONE cases run
# while nothing else does: they watch where the window system itself sends the keyboard, which any other test's window
# may take.
function(t519_add_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "WINDOWED;ALONE" "" "SOURCES;LIBRARIES")
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} GTest::gmock)
    t519_configure_target(${target})

    # JUCE finds leaks after main has returned, and the loaded bundle has a JUCE of its own: both only print.
    set(properties TIMEOUT 600 LABELS ${target} FAIL_REGULAR_EXPRESSION "JUCE Assertion failure")

    if(ARG_WINDOWED)
        list(APPEND properties RESOURCE_LOCK display)
    endif()

    if(ARG_ALONE)
        list(APPEND properties RUN_SERIAL TRUE)
    endif()

    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
        PROPERTIES ${properties})
endfunction()
