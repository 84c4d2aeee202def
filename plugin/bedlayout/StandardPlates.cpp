/*
 * Holds the table of standard plates and writes those that have no plate file yet.
 * WriteStandardPlates passes one caller-owned record through the table: SetStandardPlate fills it
 * for a type, and WritePlate stores it before the next type overwrites it.
 */
#include "plugin/bedlayout/StandardPlates.h"

#include "platform/hostlibs/inletutil/PlateFiles.h"
#include "plugin/bedlayout/PlateIndexFile.h"

const std::array<StandardPlateType, 10>& GetStandardPlateTypes() {
    // The values are matched to the struct fields by position. In the first row 8 by 12 gives the
    // 96 wells, 411 is the vial depth, the three 90s are the diameter and the row and column
    // spacing, 143 and 113 are the offsets of the top left vial, and 441 is the Z dimension.
    static const std::array<StandardPlateType, 10> types = {{
        {"96 Well 700uL Plate", 8, 12, 411, 90, 90, 90, 143, 113, 441},
        {"96 Well 350uL Plate", 8, 12, 132, 90, 90, 90, 141, 113, 439},
        {"96 Well 1mL Plate", 8, 12, 232, 90, 90, 90, 141, 113, 439},
        {"96 Well 2mL Plate", 8, 12, 387, 90, 90, 90, 141, 113, 439},
        {"48 Well 2mL Plate", 6, 8, 168, 140, 140, 140, 150, 83, 254},
        {"24 Well 1500uL Plate", 4, 6, 280, 198, 198, 198, 142, 112, 338},
        {"48 Well 500uL Plate", 6, 8, 230, 140, 145, 135, 120, 90, 287},
        {"24 Well 2mL Plate", 4, 6, 102, 200, 200, 200, 138, 127, 202},
        {"96 Well 300uL Plate", 8, 12, 100, 90, 90, 90, 141, 113, 143},
        {"384 Well 80uL Plate", 16, 24, 105, 45, 45, 45, 121, 90, 144},
    }};
    return types;
}

void SetStandardPlate(CPlateControl& plate, const StandardPlateType& type) {
    plate.SetPlateName(type.name);
    plate.SetRows(type.rows);
    plate.SetColumns(type.columns);
    // The shared values are set for each type as well, so the result does not depend on what the
    // record held before.
    plate.SetXYPriority(0);
    plate.SetVialDepth(type.vialDepth);
    plate.SetVialDiameter(type.vialDiameter);
    plate.SetVialSpacingRows(type.vialSpacingRows);
    plate.SetVialSpacingColumns(type.vialSpacingColumns);
    plate.SetTopLeftVialXOffset(type.topLeftVialXOffset);
    plate.SetTopLeftVialYOffset(type.topLeftVialYOffset);
    plate.SetXDimension(1265);
    plate.SetYDimension(845);
    plate.SetZDimension(type.zDimension);
    plate.SetVerticalReference(1);
    plate.SetHorizontalReference(1);
    plate.SetGridRefSeqContinuous(0);
    plate.SetGridRefSeqDiscontinuous(0);
    plate.SetColumnOffset(0);
    plate.SetRowOffset(0);
    plate.SetColumnOffsetOddEven(0);
    plate.SetRowOffsetOddEven(0);
    plate.SetOrigin(0);
}

int WriteStandardPlates(CPlateControl& plate) {
    int ok = 1;
    for (const StandardPlateType& type : GetStandardPlateTypes()) {
        if (PlatePresent(type.name) != 0) {
            // A failure turns the result to 0 for good but does not end the loop, so the remaining
            // plates are still handled.
            ok = RegisterPlateName(type.name) != 0 ? ok : 0;
            continue;
        }
        SetStandardPlate(plate, type);
        ok = plate.WritePlate() != 0 ? ok : 0;
    }
    return ok;
}
