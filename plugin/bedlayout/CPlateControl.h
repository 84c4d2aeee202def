// The description of one plate type (a microplate or vial rack that can
// stand in a bed position): its grid of wells, their size and spacing and
// the plate's outer dimensions, read from and written to its plate file.
//
// Plate file of a plate type (PlateFiles.h), section "Parameters", one
// 64-bit float a key: "Rows", "Columns", "XYPriority", "Vial Depth",
// "Vial Diameter", "Vial Spacing Rows", "Vial Spacing Columns",
// "Top Left Vial XOffset", "Top Left Vial YOffset", "X Dimension",
// "Y Dimension", "Z Dimension", "Vertical Reference", "Horizontal Reference",
// "Grid Reference Sequential Continuous", "Grid Reference Sequential
// Discontinuous", "Column Offset", "Row Offset", "Column Offset Odd Even",
// "Row Offset Odd Even", "Origin". Lengths are in tenths of a millimetre;
// rows and columns are counts; the reference, grid, offset and priority
// values are codes that are only stored and passed on. Every plate type is
// listed by name in the plate index (PlateIndexFile.h).
#pragma once

#include "platform/afx/RuntimeClass.h"

#include <string>

class CPlateControl : public afx::CObject {
    LUMORA_DECLARE_DYNAMIC(CPlateControl)
public:
    // A fresh record: no name, a 96-well plate's grid.
    CPlateControl() = default;
    CPlateControl(const CPlateControl&) = default;
    CPlateControl& operator=(const CPlateControl&) = default;

    // Reads the named plate file into the fields. The plate name becomes the
    // given name whatever happens; the fields keep whatever was read. Nonzero
    // when every key was read ("Z Dimension" and "Origin" may be missing).
    virtual int ReadPlate(const std::string& plateName);
    // Writes the fields into the plate file of the plate name ("Origin" as
    // 0), stopping at the first write that fails (keys written before stay
    // written), and lists the plate in the plate index when it is not there
    // yet. Nonzero when every write succeeded. A name that cannot be stored
    // (IsStorablePlateName) is refused and touches nothing.
    [[nodiscard]] virtual int WritePlate();
    // The number of plate types in the plate index; 0 when it has none.
    virtual int GetPlateCount();

    const std::string& GetPlateName() const { return m_strPlateName; }
    void SetPlateName(const std::string& name) { m_strPlateName = name; }
    double GetRows() const { return m_dRows; }
    void SetRows(double value) { m_dRows = value; }
    double GetColumns() const { return m_dColumns; }
    void SetColumns(double value) { m_dColumns = value; }
    double GetXYPriority() const { return m_dXYPriority; }
    void SetXYPriority(double value) { m_dXYPriority = value; }
    double GetVialDepth() const { return m_dVialDepth; }
    void SetVialDepth(double value) { m_dVialDepth = value; }
    double GetVialDiameter() const { return m_dVialDiameter; }
    void SetVialDiameter(double value) { m_dVialDiameter = value; }
    double GetVialSpacingRows() const { return m_dVialSpacingRows; }
    void SetVialSpacingRows(double value) { m_dVialSpacingRows = value; }
    double GetVialSpacingColumns() const { return m_dVialSpacingColumns; }
    void SetVialSpacingColumns(double value) { m_dVialSpacingColumns = value; }
    double GetTopLeftVialXOffset() const { return m_dTopLeftVialXOffset; }
    void SetTopLeftVialXOffset(double value) { m_dTopLeftVialXOffset = value; }
    double GetTopLeftVialYOffset() const { return m_dTopLeftVialYOffset; }
    void SetTopLeftVialYOffset(double value) { m_dTopLeftVialYOffset = value; }
    double GetXDimension() const { return m_dXDimension; }
    void SetXDimension(double value) { m_dXDimension = value; }
    double GetYDimension() const { return m_dYDimension; }
    void SetYDimension(double value) { m_dYDimension = value; }
    double GetZDimension() const { return m_dZDimension; }
    void SetZDimension(double value) { m_dZDimension = value; }
    double GetVerticalReference() const { return m_dVerticalReference; }
    void SetVerticalReference(double value) { m_dVerticalReference = value; }
    double GetHorizontalReference() const { return m_dHorizontalReference; }
    void SetHorizontalReference(double value) { m_dHorizontalReference = value; }
    double GetGridRefSeqContinuous() const { return m_dGridRefSeqContinuous; }
    void SetGridRefSeqContinuous(double value) { m_dGridRefSeqContinuous = value; }
    double GetGridRefSeqDiscontinuous() const { return m_dGridRefSeqDiscontinuous; }
    void SetGridRefSeqDiscontinuous(double value) { m_dGridRefSeqDiscontinuous = value; }
    double GetColumnOffset() const { return m_dColumnOffset; }
    void SetColumnOffset(double value) { m_dColumnOffset = value; }
    double GetRowOffset() const { return m_dRowOffset; }
    void SetRowOffset(double value) { m_dRowOffset = value; }
    double GetColumnOffsetOddEven() const { return m_dColumnOffsetOddEven; }
    void SetColumnOffsetOddEven(double value) { m_dColumnOffsetOddEven = value; }
    double GetRowOffsetOddEven() const { return m_dRowOffsetOddEven; }
    void SetRowOffsetOddEven(double value) { m_dRowOffsetOddEven = value; }
    double GetOrigin() const { return m_dOrigin; }
    void SetOrigin(double value) { m_dOrigin = value; }

    // Every field equal (floats compared exactly).
    friend bool operator==(const CPlateControl& a, const CPlateControl& b);

private:
    // A field and the plate file key that stores it.
    struct StoredField {
        const char* key;
        double CPlateControl::*field;
    };
    // The keys a plate file must have, in reading order, and the offsets
    // read after them; the keys written, in writing order ("Origin" last).
    static const StoredField s_RequiredFields[15];
    static const StoredField s_OffsetFields[4];
    static const StoredField s_WrittenFields[20];

    std::string m_strPlateName;
    double m_dRows = 8;
    double m_dColumns = 12;
    double m_dXYPriority = 0;
    double m_dVialDepth = 660;
    double m_dVialDiameter = 90;
    double m_dVialSpacingRows = 90;
    double m_dVialSpacingColumns = 90;
    double m_dTopLeftVialXOffset = 135;
    double m_dTopLeftVialYOffset = 110;
    double m_dXDimension = 1265;
    double m_dYDimension = 845;
    double m_dZDimension = 140;
    double m_dVerticalReference = 1;
    double m_dHorizontalReference = 1;
    double m_dGridRefSeqContinuous = 0;
    double m_dGridRefSeqDiscontinuous = 0;
    double m_dColumnOffset = 0;
    double m_dRowOffset = 0;
    double m_dColumnOffsetOddEven = 0;
    double m_dRowOffsetOddEven = 0;
    double m_dOrigin = 0;
};
