# The gradient timetable page.
target_sources(lumora_m48 PRIVATE
    CLumoraM41PumpViewGradient.cpp
    GradientTemplates.cpp
)
