target_sources(lumora_m48 PRIVATE
    CLumoraM41Note.cpp
    CLumoraM41PumpViewColumnSetup.cpp
    CLumoraM41PumpViewRapidEquil.cpp
    CLumoraM41PumpViewSwitchInit.cpp
    ColumnsIoTemplates.cpp
)
