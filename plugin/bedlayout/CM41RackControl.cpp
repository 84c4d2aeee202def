#include "plugin/bedlayout/CM41RackControl.h"

#include "plugin/bedlayout/LayoutIndexFile.h"
#include "plugin/bedlayout/PlateIndexFile.h"

#include <algorithm>
#include <vector>

LUMORA_IMPLEMENT_DYNCREATE(CM41RackControl, CGenericRackControl)

namespace {

constexpr std::int32_t kBedPositions = 4;

// As the cursor sees the index, so that a position found here is the
// cursor's.
std::vector<std::string> ReadLayoutNames(const CBedRecordSet& records) {
    return ReadLayoutIndexNames(records.GetIndexSection());
}

// Moves the cursor to record `position` (from 1) the way a walk from the
// first record does.
void MoveToRecord(CBedRecordSet& records, int position) {
    records.MoveFirst();
    for (int i = 1; i < position; ++i) {
        records.MoveNext();
    }
}

} // namespace

int CM41RackControl::LoadCurrentBed() {
    std::string name;
    if (ReadCurrentBed(name) == 0) {
        return 0;
    }
    m_strCurrentBed = name;
    // Found in the index first, so the cursor walks to it only once; without
    // a layout of that name it rests on the first, where a walk through all
    // records would end.
    const std::vector<std::string> names = ReadLayoutNames(m_RecordSet);
    const auto found = std::find(names.begin(), names.end(), m_strCurrentBed);
    MoveToRecord(m_RecordSet,
                 found == names.end() ? 1 : static_cast<int>(found - names.begin()) + 1);
    m_nPlateCount = kBedPositions;
    return 1;
}

int CM41RackControl::GetCurrentBed(std::string& name) {
    if (ReadCurrentBed(name) == 0) {
        return 0;
    }
    m_strCurrentBed = name;
    return 1;
}

int CM41RackControl::SetCurrentBed(const std::string& name) {
    if (WriteCurrentBed(name) == 0) {
        return 0;
    }
    m_strCurrentBed = name;
    return 1;
}

int CM41RackControl::GetLayoutCount() {
    return m_RecordSet.GetRecordCount();
}

int CM41RackControl::SelectLayout(int index) {
    if (index < 1 || index > m_RecordSet.GetRecordCount()) {
        return 0;
    }
    MoveToRecord(m_RecordSet, index);
    return 1;
}

int CM41RackControl::NextPlate() {
    return LoadPlate(m_nCurrentPlate < m_nPlateCount ? m_nCurrentPlate + 1 : 1);
}

int CM41RackControl::PreviousPlate() {
    return LoadPlate(m_nCurrentPlate > 1 ? m_nCurrentPlate - 1 : m_nPlateCount);
}

int CM41RackControl::FirstPlate() {
    return LoadPlate(1);
}

int CM41RackControl::LoadPlate(int plate) {
    if (plate < 1 || plate > m_nPlateCount) {
        return 0;
    }
    const std::vector<std::string> names = ReadPlateIndex();
    if (static_cast<std::size_t>(plate) > names.size()) {
        return 0;
    }
    if (m_PlateRecord.ReadPlate(names[static_cast<std::size_t>(plate - 1)]) == 0) {
        return 0;
    }
    m_nCurrentPlate = plate;
    return 1;
}

int CM41RackControl::ReadPlateCount() {
    m_nPlateCount = m_PlateRecord.GetPlateCount();
    return 1;
}

void CM41RackControl::RebuildPlateIndex() {
    // This interface answers nothing; a caller that must know whether the
    // index was written calls RebuildPlateIndexFile itself.
    [[maybe_unused]] const int written = RebuildPlateIndexFile();
}

bool operator==(const CM41RackControl& a, const CM41RackControl& b) {
    return a.m_nPlateCount == b.m_nPlateCount && a.m_nCurrentPlate == b.m_nCurrentPlate &&
           a.m_RecordSet == b.m_RecordSet && a.m_strCurrentBed == b.m_strCurrentBed &&
           a.m_PlateRecord == b.m_PlateRecord;
}
