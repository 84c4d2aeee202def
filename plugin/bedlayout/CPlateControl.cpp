/*
 * Moves a plate description between its fields and the "Parameters" section of its plate file,
 * driven by tables that pair each key with a member pointer. Reading goes key by key and can leave
 * a mix of new and earlier values, while writing gathers the whole section first and stores it in
 * one go. The plate name picks the file, so it must be set, by a read or by its setter, before a
 * write.
 */
#include "plugin/bedlayout/CPlateControl.h"

#include "platform/base/AsciiCase.h"
#include "platform/hostlibs/inletutil/PlateFiles.h"
#include "platform/storage/ProfileFile.h"
#include "platform/text/NumberText.h"
#include "plugin/bedlayout/PlateIndexFile.h"

#include <algorithm>
#include <cmath>
#include <vector>

LUMORA_IMPLEMENT_DYNAMIC(CPlateControl, afx::CObject)

namespace {

const char* const kParameters = "Parameters";
const char* const kZDimensionKey = "Z Dimension";
const char* const kOriginKey = "Origin";

} // namespace

// Order matters here: reading stops at the first failure, so an entry's place decides which fields
// are already replaced by then.
const CPlateControl::StoredField CPlateControl::s_RequiredFields[15] = {
    {"Rows", &CPlateControl::m_dRows},
    {"Columns", &CPlateControl::m_dColumns},
    {"XYPriority", &CPlateControl::m_dXYPriority},
    {"Vial Depth", &CPlateControl::m_dVialDepth},
    {"Vial Diameter", &CPlateControl::m_dVialDiameter},
    {"Vial Spacing Rows", &CPlateControl::m_dVialSpacingRows},
    {"Vial Spacing Columns", &CPlateControl::m_dVialSpacingColumns},
    {"Top Left Vial XOffset", &CPlateControl::m_dTopLeftVialXOffset},
    {"Top Left Vial YOffset", &CPlateControl::m_dTopLeftVialYOffset},
    {"Grid Reference Sequential Discontinuous", &CPlateControl::m_dGridRefSeqDiscontinuous},
    {"Grid Reference Sequential Continuous", &CPlateControl::m_dGridRefSeqContinuous},
    {"Horizontal Reference", &CPlateControl::m_dHorizontalReference},
    {"Vertical Reference", &CPlateControl::m_dVerticalReference},
    {"X Dimension", &CPlateControl::m_dXDimension},
    {"Y Dimension", &CPlateControl::m_dYDimension},
};

const CPlateControl::StoredField CPlateControl::s_OffsetFields[4] = {
    {"Column Offset Odd Even", &CPlateControl::m_dColumnOffsetOddEven},
    {"Column Offset", &CPlateControl::m_dColumnOffset},
    {"Row Offset Odd Even", &CPlateControl::m_dRowOffsetOddEven},
    {"Row Offset", &CPlateControl::m_dRowOffset},
};

// Holds the 15 required fields, "Z Dimension" and the 4 offsets, 20 in all. Equality walks this
// table too, so a field left out would be neither stored nor compared. The array size must match
// the list, since surplus entries would carry null keys and null member pointers.
const CPlateControl::StoredField CPlateControl::s_WrittenFields[20] = {
    {"Rows", &CPlateControl::m_dRows},
    {"Columns", &CPlateControl::m_dColumns},
    {"XYPriority", &CPlateControl::m_dXYPriority},
    {"Vial Depth", &CPlateControl::m_dVialDepth},
    {"Vial Diameter", &CPlateControl::m_dVialDiameter},
    {"Vial Spacing Rows", &CPlateControl::m_dVialSpacingRows},
    {"Vial Spacing Columns", &CPlateControl::m_dVialSpacingColumns},
    {"Top Left Vial XOffset", &CPlateControl::m_dTopLeftVialXOffset},
    {"Top Left Vial YOffset", &CPlateControl::m_dTopLeftVialYOffset},
    {"Grid Reference Sequential Discontinuous", &CPlateControl::m_dGridRefSeqDiscontinuous},
    {"Grid Reference Sequential Continuous", &CPlateControl::m_dGridRefSeqContinuous},
    {"Horizontal Reference", &CPlateControl::m_dHorizontalReference},
    {"Vertical Reference", &CPlateControl::m_dVerticalReference},
    {"X Dimension", &CPlateControl::m_dXDimension},
    {"Y Dimension", &CPlateControl::m_dYDimension},
    {"Z Dimension", &CPlateControl::m_dZDimension},
    {"Column Offset Odd Even", &CPlateControl::m_dColumnOffsetOddEven},
    {"Column Offset", &CPlateControl::m_dColumnOffset},
    {"Row Offset Odd Even", &CPlateControl::m_dRowOffsetOddEven},
    {"Row Offset", &CPlateControl::m_dRowOffset},
};

int CPlateControl::ReadPlate(const std::string& plateName) {
    // Each group stops at its first key that cannot be read.
    const auto readAll = [&](const auto& fields) {
        for (const StoredField& stored : fields) {
            if (ReadPlateFile(kParameters, stored.key, this->*stored.field, plateName) == 0) {
                return false;
            }
        }
        return true;
    };
    const bool required = readAll(s_RequiredFields);
    ReadPlateFile(kParameters, kZDimensionKey, m_dZDimension, plateName);
    // The offsets are tried only after all required keys succeed. If "Vial Depth" fails, for
    // example, rows, columns and priority are already new, while the eleven required fields after
    // it and the four offsets keep their earlier values.
    const bool offsets = required && readAll(s_OffsetFields);
    // Its result is dropped, as for "Z Dimension", so neither key affects the answer.
    ReadPlateFile(kParameters, kOriginKey, m_dOrigin, plateName);
    m_strPlateName = plateName;
    return required && offsets ? 1 : 0;
}

int CPlateControl::WritePlate() {
    if (!IsStorablePlateName(m_strPlateName)) {
        return 0;
    }
    const std::string path = GetPlateFilePath(m_strPlateName);
    if (path.empty()) {
        return 0;
    }
    // Every key in one write of the file: the file is whole or as it was,
    // and a first run does not rewrite each plate file once per key. Other
    // keys of the section stay.
    std::vector<storage::ProfileEntry> entries;
    for (const StoredField& stored : s_WrittenFields) {
        const double value = this->*stored.field;
        // An infinity or NaN in any field refuses the whole write before the file is touched.
        if (!std::isfinite(value)) {
            return 0;
        }
        entries.push_back({stored.key, text::FormatGeneral(value, 17)});
    }
    // The member keeps its own value, so a record with a nonzero origin differs from what a later
    // read brings back.
    entries.push_back({kOriginKey, text::FormatGeneral(0.0, 17)});
    storage::ProfileFile file(path);
    // Fixes the search range at the 21 new entries while the vector grows. A stored "rows"
    // therefore gives way to the new "Rows", whereas unknown keys are carried over without being
    // compared with each other.
    const std::size_t written = entries.size();
    for (const storage::ProfileEntry& entry : file.ReadSection(kParameters)) {
        const auto same = [&](const storage::ProfileEntry& e) {
            return base::EqualsIgnoreCase(e.key, entry.key);
        };
        if (std::none_of(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(written),
                         same)) {
            entries.push_back(entry);
        }
    }
    // A failure here skips the index; a failure to register afterwards also answers 0, but the
    // plate file is already written.
    if (!file.WriteSection(kParameters, entries).IsOk()) {
        return 0;
    }
    // Listed once its file is complete, so that the index never names a
    // plate that could not be written.
    return RegisterPlateName(m_strPlateName) != 0 ? 1 : 0;
}

int CPlateControl::GetPlateCount() {
    return static_cast<int>(ReadPlateIndex().size());
}

// Exact comparison means a NaN in any field makes a record unequal even to itself.
bool operator==(const CPlateControl& a, const CPlateControl& b) {
    if (a.m_strPlateName != b.m_strPlateName || a.m_dOrigin != b.m_dOrigin) {
        return false;
    }
    for (const CPlateControl::StoredField& stored : CPlateControl::s_WrittenFields) {
        if (a.*stored.field != b.*stored.field) {
            return false;
        }
    }
    return true;
}
