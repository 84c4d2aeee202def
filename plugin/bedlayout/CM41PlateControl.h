// The plate description record of the instrument family: a CPlateControl
// whose operations hand over to the base unchanged.
#pragma once

#include "plugin/bedlayout/CPlateControl.h"

class CM41PlateControl : public CPlateControl {
    LUMORA_DECLARE_DYNCREATE(CM41PlateControl)
public:
    int ReadPlate(const std::string& plateName) override;
    [[nodiscard]] int WritePlate() override;
    int GetPlateCount() override;
};
