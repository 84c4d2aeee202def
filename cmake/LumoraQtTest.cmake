# lumora_qt_test(name SOURCES ... DEPS ... [TIMEOUT SECONDS]): a GoogleTest
# executable of Qt widgets, run headless: its own main makes the
# QApplication on the offscreen platform with a private runtime folder. Each
# test has a time limit (60 s unless given), since a box nobody answers
# would wait for ever.
function(lumora_qt_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 60)
    endif()
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/platform/qt/support/QtTestMain.cpp)
    lumora_link(${name} ${ARG_DEPS} Qt6::Widgets Qt6::Test GTest::gtest)
    lumora_include_root(${name} PRIVATE tests)
    lumora_warnings(${name})
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 30
                         PROPERTIES ENVIRONMENT "LUMORA_TEST=1;QT_QPA_PLATFORM=offscreen"
                                    TIMEOUT ${ARG_TIMEOUT})
endfunction()
