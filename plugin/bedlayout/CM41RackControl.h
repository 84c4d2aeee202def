// The rack control of the instrument family: it ties together the current
// bed layout ("Current Bed" of the layout index, LayoutIndexFile.h), a
// cursor over the stored layouts (CBedRecordSet) and the plate descriptions
// listed in the plate index (PlateIndexFile.h). One is made for one task
// and dropped; it keeps nothing between uses. Layouts and plates are
// numbered from 1 in the order of their index.
#pragma once

#include "platform/hostlibs/rackcontrol/CGenericRackControl.h"
#include "plugin/bedlayout/CBedRecordSet.h"
#include "plugin/bedlayout/CM41PlateControl.h"

#include <cstdint>
#include <string>

class CM41RackControl : public CGenericRackControl {
    LUMORA_DECLARE_DYNCREATE(CM41RackControl)
public:
    CM41RackControl() = default;

    // Reads "Current Bed" into the current bed and positions the record set
    // on the layout of that name (exact comparison; on the first layout when
    // none has it); the plate count becomes 4, the number of bed positions.
    // 0, changing nothing, when there is no current bed.
    int LoadCurrentBed() override;
    // Reads "Current Bed"; when found the current bed takes it too.
    int GetCurrentBed(std::string& name) override;
    // Writes "Current Bed"; when written the current bed takes the name.
    [[nodiscard]] int SetCurrentBed(const std::string& name) override;

    int GetPlateCount() const override { return m_nPlateCount; }
    void SetPlateCount(int count) override { m_nPlateCount = count; }
    int GetCurrentPlate() const override { return m_nCurrentPlate; }
    void SetCurrentPlate(int plate) override { m_nCurrentPlate = plate; }

    // The number of layouts in the layout index.
    int GetLayoutCount() override;
    // Positions the record set on layout `index` of the layout index (from
    // 1) and reads it; 0, changing nothing, when there is no such layout.
    int SelectLayout(int index) override;

    // Load the plate after the current one (after the last: the first), the
    // one before it (before the first: the last, the plate count) or the
    // first; the result of LoadPlate.
    int NextPlate() override;
    int PreviousPlate() override;
    int FirstPlate() override;
    // Reads plate n of the plate index into the plate record and makes it
    // the current plate. 0 when n is not 1 to the plate count, the index has
    // no n-th plate or its plate file cannot be read; the current plate then
    // stays, and the record keeps whatever was read (CPlateControl).
    int LoadPlate(int plate) override;
    // The plate count becomes the number of plate types in the plate index.
    // Answers 1.
    int ReadPlateCount() override;
    // Rebuilds the plate index from the plate files present
    // (RebuildPlateIndexFile, PlateIndexFile.h, which also answers whether
    // the index was written).
    void RebuildPlateIndex() override;

    CBedRecordSet& GetRecordSet() { return m_RecordSet; }
    const CBedRecordSet& GetRecordSet() const { return m_RecordSet; }
    CM41PlateControl& GetPlateRecord() { return m_PlateRecord; }
    const CM41PlateControl& GetPlateRecord() const { return m_PlateRecord; }
    // The current bed as last read or written; empty before.
    const std::string& GetCurrentBedName() const { return m_strCurrentBed; }

    friend bool operator==(const CM41RackControl& a, const CM41RackControl& b);

private:
    std::int32_t m_nPlateCount = 0;
    std::int32_t m_nCurrentPlate = 0;
    CBedRecordSet m_RecordSet;
    std::string m_strCurrentBed;
    CM41PlateControl m_PlateRecord;
};
