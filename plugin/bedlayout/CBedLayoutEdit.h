// The load and save steps of one bed layout edit, run around the bed layout
// dialogs: LoadBedLayoutDB reads the plate names, the current bed and every
// stored layout; after the dialogs, SaveBedLayoutDB stores the edited
// layouts in place of the loaded ones (OK), or CancelBedLayoutEdit puts back
// the current bed the edit began with (Cancel), which the dialogs may have
// changed meanwhile. One object serves one edit.
//
// A save never leaves the installation with fewer layouts than it had when
// a step fails: every edited layout is written first, the layout index is
// then rewritten in one step, and only after that are the rack files of
// layouts that the edit removed deleted. When a layout or the index cannot
// be written, the index and every stored layout are kept, and the rack
// files the save created are removed again. What could not be stored is
// answered as a failure whose message names it, one line each, for the
// person. The save pauses 10 ms after each layout written and each loaded
// layout dealt with, for programs that watch the rack files, and ends by
// posting one change notice (WM_INLETEDITOR_BEDLAYOUT_CHANGED, both
// parameters 0) to the host's main window when there is one.
#pragma once

#include "plugin/bedlayout/BedLayoutDB.h"

#include "platform/base/Status.h"

#include <string>
#include <vector>

class CBedLayoutEdit {
public:
    // Reads the names of the plates a bed position can hold (the plate
    // index's, in index order, without those whose names could not be
    // stored in a position, CanStandInBedPosition), notes the current bed
    // and loads every layout of the layout index in index order, one that
    // cannot be read as a layout without columns (names the layout name
    // rule refuses are skipped, LayoutIndexFile.h). Answers the number of
    // layouts loaded.
    int LoadBedLayoutDB();

    const BedLayoutDB& GetBedLayoutDB() const { return m_Database; }
    const std::vector<std::string>& GetPlateNames() const { return m_PlateNames; }
    // The names of the layouts loaded, in index order.
    const std::vector<std::string>& GetLoadedLayoutNames() const { return m_LoadedNames; }
    // The current bed when the edit began; empty when there was none.
    const std::string& GetPreviousCurrentBed() const { return m_strPreviousCurrentBed; }

    // Stores the edited layouts, cleaned up ignoring case (BedLayoutDB::
    // CleanUp), in place of the loaded ones. The layout index then lists the
    // layouts it held that were not loaded (added meanwhile), followed by
    // the edited layouts in their order; the rack files of loaded layouts
    // that are no longer listed are deleted (not those kept as they are,
    // CBedRecordSet.h). "Current Bed" stays as the dialogs left it when it
    // names a listed layout; otherwise it becomes the first edited layout
    // (or the first listed one). A failure unless everything was stored; a
    // layout kept as it is counts only when the edit changed it.
    [[nodiscard]] base::Status SaveBedLayoutDB(const BedLayoutDB& edited);

    // Writes no layout; puts back the current bed the edit began with when
    // it was changed (when it cannot be stored, the first loaded layout
    // becomes the current bed). Nothing is written when it is unchanged or
    // there was none. A failure unless the current bed is as it was.
    [[nodiscard]] base::Status CancelBedLayoutEdit();

private:
    // Whether the layout is one loaded, by name (exact comparison), as it
    // was loaded.
    bool WasLoadedAs(const BedLayout& layout) const;

    BedLayoutDB m_Database;
    std::vector<std::string> m_PlateNames;
    std::vector<std::string> m_LoadedNames;
    std::string m_strPreviousCurrentBed;
    bool m_bHadCurrentBed = false;
};
