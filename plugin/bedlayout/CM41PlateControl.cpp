/*
 * Forwards plate reads, writes and counts to CPlateControl; the qualified calls bypass virtual
 * dispatch, which would otherwise recurse.
 */
#include "plugin/bedlayout/CM41PlateControl.h"

LUMORA_IMPLEMENT_DYNCREATE(CM41PlateControl, CPlateControl)

int CM41PlateControl::ReadPlate(const std::string& plateName) {
    return CPlateControl::ReadPlate(plateName);
}

int CM41PlateControl::WritePlate() {
    return CPlateControl::WritePlate();
}

int CM41PlateControl::GetPlateCount() {
    return CPlateControl::GetPlateCount();
}
