# The method type page and its parameter panels.
list(APPEND pump_test_sources
    MethodTypePageTest.cpp
)
