// Shared pieces of the bed layout tests: a fresh data root with the rack
// directory's files at hand, layouts built from plate names, the load and
// save of a whole database the way a bed layout edit runs them, and the
// stored current bed.
#pragma once

#include "plugin/bedlayout/BedLayoutDB.h"
#include "plugin/bedlayout/CBedRecordSet.h"
#include "plugin/bedlayout/LayoutIndexFile.h"

#include "tests/support/Scratch.h"

#include "platform/base/Status.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace bedlayouttest {

// A layout of one position per column; a plate name ending in '*' is
// logged in.
inline BedLayout MakeLayout(const std::string& name, const std::vector<std::string>& plates) {
    BedLayout layout;
    layout.SetName(name);
    for (const std::string& plate : plates) {
        const bool login = !plate.empty() && plate.back() == '*';
        layout.AddColumn(
            BedColumn({BedPosDesc(login ? plate.substr(0, plate.size() - 1) : plate, login)}));
    }
    return layout;
}

// Every record of the index, in index order, as layouts.
inline BedLayoutDB LoadDatabase() {
    BedLayoutDB db;
    CBedRecordSet records;
    const int count = records.GetRecordCount();
    records.MoveFirst();
    for (int i = 0; i < count; ++i) {
        records.LayoutFromRecord();
        db.AddLayout(records.GetLayout());
        records.MoveNext();
    }
    return db;
}

// Replaces the `loaded` stored records by the database, cleaned up.
// Nonzero when every record was deleted and added.
inline int SaveDatabase(BedLayoutDB db, int loaded) {
    CBedRecordSet records;
    bool ok = true;
    for (int i = 0; i < loaded; ++i) {
        records.MoveFirst();
        ok = records.DeleteRecord() != 0 && ok;
    }
    db.CleanUp(true);
    for (const BedLayout& layout : db.GetLayouts()) {
        records.SetLayout(layout);
        records.RecordFromLayout();
        ok = records.AddRecord() != 0 && ok;
    }
    return ok ? 1 : 0;
}

// "" for a success, else the failure's message.
inline std::string Outcome(const base::Status& status) {
    return status.IsOk() ? std::string() : status.Message();
}

// The stored current bed, "(none)" when there is none.
inline std::string CurrentBed() {
    std::string name;
    return ReadCurrentBed(name) != 0 ? name : "(none)";
}

class StoreTest : public ::testing::Test {
protected:
    std::filesystem::path RackDir() const { return root.Path() / "Racks"; }
    std::filesystem::path IndexFile() const { return RackDir() / "RackIndex.ini"; }
    std::filesystem::path RackFile(const std::string& name) const {
        return RackDir() / (name + ".lumoram41");
    }
    std::string IndexText() const { return testsupport::ReadBytes(IndexFile()); }
    void WriteIndex(const std::string& text) const { testsupport::WriteBytes(IndexFile(), text); }
    void WriteRack(const std::string& name, const std::string& text) const {
        testsupport::WriteBytes(RackFile(name), text);
    }

    testsupport::ScratchRoot root;
};

} // namespace bedlayouttest
