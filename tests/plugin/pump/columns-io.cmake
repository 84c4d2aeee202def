list(APPEND pump_test_sources
    ColumnSetupPageTest.cpp
    NotePageTest.cpp
    RapidEquilPageTest.cpp
    SwitchInitPageTest.cpp
)
