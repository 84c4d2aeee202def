#include "plugin/bedlayout/CBedLayoutEdit.h"

#include "plugin/bedlayout/BedLayoutFailures.h"

#include "platform/hostlibs/inletutil/InletMessages.h"
#include "platform/hostlibs/inletutil/RackFiles.h"
#include "platform/hostlibs/shell/QuorixWindow.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/SystemInfo.h"
#include "plugin/bedlayout/CBedRecordSet.h"
#include "plugin/bedlayout/CM41RackControl.h"
#include "plugin/bedlayout/LayoutIndexFile.h"
#include "plugin/bedlayout/PlateIndexFile.h"
#include "plugin/bedlayout/StoredNameList.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// The pause after each file write of a save.
constexpr std::uint32_t kWritePauseMs = 10;

enum class StoredRack { Missing, Editable, Kept, Unknown };

// What is stored under a layout name: no rack file, one this editor may
// overwrite and delete, or one it keeps as it is (CBedRecordSet.h). A name
// that reaches no file, or a file that cannot be looked at, is never
// touched.
StoredRack InspectRackFile(const std::string& layoutName) {
    const std::string path = GetRackFilePath(layoutName, kBedLayoutFamilyKey);
    if (path.empty()) {
        return StoredRack::Unknown;
    }
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    if (error) {
        return StoredRack::Unknown;
    }
    if (!exists) {
        return StoredRack::Missing;
    }
    CBedRecordSet stored;
    stored.SetLayoutName(layoutName);
    stored.ReadRecord();
    return stored.IsRecordEditable() ? StoredRack::Editable : StoredRack::Kept;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string> ReadLayoutNames() {
    return ReadLayoutIndexNames();
}

// Makes "Current Bed" the name unless it is already; nonzero when it reads
// back as the name.
int StoreCurrentBed(const std::string& name) {
    std::string stored;
    if (ReadCurrentBed(stored) != 0 && stored == name) {
        return 1;
    }
    stored.clear();
    return WriteCurrentBed(name) != 0 && ReadCurrentBed(stored) != 0 && stored == name ? 1 : 0;
}

} // namespace

int CBedLayoutEdit::LoadBedLayoutDB() {
    CM41RackControl rack;
    rack.ReadPlateCount();
    rack.LoadPlate(1);
    // The plate record takes the index's name whether or not the plate file
    // reads, so the names are the index's own.
    const std::vector<std::string> plates = ReadPlateIndex();
    const auto plateCount = std::min<std::size_t>(
        plates.size(), static_cast<std::size_t>(std::max(rack.GetPlateCount(), 0)));
    m_PlateNames.clear();
    for (std::size_t i = 0; i < plateCount; ++i) {
        if (CanStandInBedPosition(plates[i])) {
            m_PlateNames.push_back(plates[i]);
        }
    }

    m_bHadCurrentBed = rack.LoadCurrentBed() != 0;
    m_strPreviousCurrentBed = m_bHadCurrentBed ? rack.GetCurrentBedName() : std::string();

    // Each record read by name from one reading of the index: the same
    // records as a walk of the cursor, without reading the index again for
    // every step.
    m_LoadedNames = ReadLayoutNames();
    m_Database.RemoveAllLayouts();
    CBedRecordSet records;
    for (const std::string& name : m_LoadedNames) {
        records.SetLayoutName(name);
        records.ReadRecord();
        records.LayoutFromRecord();
        m_Database.AddLayout(records.GetLayout());
    }
    return m_Database.GetLayoutCount();
}

base::Status CBedLayoutEdit::SaveBedLayoutDB(const BedLayoutDB& edited) {
    // "Current Bed" as the dialogs left it.
    std::string currentBed;
    const bool hadCurrentBed = ReadCurrentBed(currentBed) != 0;

    BedLayoutDB database = edited;
    database.CleanUp(true);
    std::vector<std::string> failures;

    // 1. Every edited layout is written before anything is taken away.
    bool ok = true;
    std::vector<std::string> saved;
    std::vector<std::string> created;
    CBedRecordSet records;
    for (const BedLayout& layout : database.GetLayouts()) {
        records.SetLayout(layout);
        records.RecordFromLayout();
        const StoredRack before = InspectRackFile(layout.GetName());
        if (before == StoredRack::Kept) {
            // A rack file this editor cannot store back stays as it is and
            // listed under its name; an edit of it is not stored.
            saved.push_back(layout.GetName());
            if (!WasLoadedAs(layout)) {
                failures.push_back(LayoutKeptText(layout.GetName()));
            }
        } else if (records.WriteRecord() != 0) {
            saved.push_back(layout.GetName());
            if (before == StoredRack::Missing) {
                created.push_back(layout.GetName());
            }
        } else {
            ok = false;
            failures.push_back(LayoutNotSavedText(layout.GetName()));
        }
        win::Sleep(kWritePauseMs);
    }

    // 2. The index in one write: what it held besides the loaded layouts
    // (a rebuild by the dialogs may have added some), then the edited ones.
    std::vector<std::string> listed;
    // Read and written under the index's lock, so that what another editor
    // saves meanwhile is not lost.
    if (ok) {
        ok = UpdateStoredNameList(GetLayoutIndexFile(), kLayoutIndexSection,
                                  [&](const std::vector<std::string>& current) {
                                      listed.clear();
                                      for (const std::string& name : current) {
                                          if (IsStorableLayoutName(name) &&
                                              !Contains(m_LoadedNames, name) &&
                                              !Contains(listed, name)) {
                                              listed.push_back(name);
                                          }
                                      }
                                      for (const std::string& name : saved) {
                                          if (!Contains(listed, name)) {
                                              listed.push_back(name);
                                          }
                                      }
                                      return std::optional<std::vector<std::string>>(listed);
                                  }) != 0;
        if (!ok) {
            failures.push_back(LayoutIndexNotWrittenText());
        }
    }
    if (!ok) {
        // Unlisted, the rack files this save created would come back as
        // layouts with the next rebuild of the index.
        for (const std::string& name : created) {
            if (DeleteLayoutRackFile(name) == 0) {
                failures.push_back(RackFileNotDeletedText(name));
            }
        }
    }

    // 3. Only then the rack files of the layouts the edit removed. One that
    // cannot be deleted comes back with the next rebuild of the index.
    if (ok) {
        for (const std::string& name : m_LoadedNames) {
            if (!Contains(listed, name) && InspectRackFile(name) == StoredRack::Editable &&
                DeleteLayoutRackFile(name) == 0) {
                failures.push_back(RackFileNotDeletedText(name));
            }
            win::Sleep(kWritePauseMs);
        }
    }

    // 4. The current bed must name a listed layout.
    const std::vector<std::string> stored = ReadLayoutNames();
    std::string bed;
    if (hadCurrentBed && Contains(stored, currentBed)) {
        bed = currentBed;
    } else if (database.GetLayoutCount() > 0 &&
               Contains(stored, database.GetLayout(0)->GetName())) {
        bed = database.GetLayout(0)->GetName();
    } else if (!stored.empty()) {
        bed = stored.front();
    }
    if (!bed.empty() && StoreCurrentBed(bed) == 0) {
        failures.push_back(CurrentBedNotStoredText(bed));
    }

    // 5. One notice, after every write.
    const win::HWND host = GetQuorixWindow();
    if (host) {
        win::PostMessage(host, WM_INLETEDITOR_BEDLAYOUT_CHANGED, 0, 0);
    }
    return JoinFailures(failures);
}

base::Status CBedLayoutEdit::CancelBedLayoutEdit() {
    if (!m_bHadCurrentBed) {
        // Nothing to put back: a current bed the dialogs' rebuild of the
        // index chose stays.
        return {};
    }
    if (StoreCurrentBed(m_strPreviousCurrentBed) != 0) {
        return {};
    }
    // The first loaded layout takes its place when it can.
    std::vector<std::string> failures{CurrentBedNotStoredText(m_strPreviousCurrentBed)};
    if (!m_LoadedNames.empty()) {
        const std::string& first = m_LoadedNames.front();
        failures.push_back(StoreCurrentBed(first) != 0
                               ? "The current bed layout is now " + first + "."
                               : CurrentBedNotStoredText(first));
    }
    return JoinFailures(failures);
}

bool CBedLayoutEdit::WasLoadedAs(const BedLayout& layout) const {
    const int index = m_Database.FindLayout(layout.GetName(), false, 0);
    return index >= 0 && *m_Database.GetLayout(index) == layout;
}
