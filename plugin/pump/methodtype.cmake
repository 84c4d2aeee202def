# The method type page and its parameter panels.
target_sources(lumora_m48 PRIVATE
    CLumoraM41PumpViewMethodType.cpp
    CMethodGradientDialog.cpp
    CMethodTypeADialog.cpp
    CMethodTypeBDialog.cpp
    CMethodTypeDialog.cpp
    CSystemPreparationDialog.cpp
    CWashNeedleDialog.cpp
    CWetPrimeDialog.cpp
    MethodTypeTemplates.cpp
)
