# Tests of the gradient timetable page.
list(APPEND pump_test_sources
    GradientPageTest.cpp
)
