#include "plugin/bedlayout/EnsureBedLayoutFiles.h"

#include "platform/hostlibs/inletutil/RackFiles.h"
#include "platform/storage/WriteBatch.h"
#include "plugin/bedlayout/BedLayoutFailures.h"
#include "plugin/bedlayout/CM41RackControl.h"
#include "plugin/bedlayout/LayoutIndexFile.h"
#include "plugin/bedlayout/PlateIndexFile.h"
#include "plugin/bedlayout/StandardPlates.h"

#include <string>
#include <vector>

namespace {

base::Status SetUpOrRebuild() {
    CM41RackControl rack;
    CBedRecordSet& records = rack.GetRecordSet();
    std::vector<std::string> failures;
    if (NumberOfRacks(kBedLayoutFamilyKey) != 0) {
        if (RebuildPlateIndexFile() == 0) {
            failures.push_back(PlateIndexNotWrittenText());
        }
        if (records.RebuildLayoutIndex() == 0) {
            failures.push_back(LayoutIndexNotWrittenText());
        }
        return JoinFailures(failures);
    }
    if (WriteStandardPlates(rack.GetPlateRecord()) == 0) {
        failures.push_back(StandardPlatesNotWrittenText());
    }
    records.SetDefaultLayout();
    if (records.AddRecord() == 0) {
        failures.push_back(LayoutNotSavedText(records.GetLayoutName()));
    }
    if (rack.SetCurrentBed(records.GetLayoutName()) == 0) {
        failures.push_back(CurrentBedNotStoredText(records.GetLayoutName()));
    }
    return JoinFailures(failures);
}

} // namespace

base::Status EnsureBedLayoutFiles() {
    // The files of the set-up land together, in the order they were first
    // changed: the rack file, whose presence says the set-up is done, comes
    // after the plates and the plate index, so an interrupted set-up is
    // done again at the next start.
    storage::WriteBatch batch;
    base::Status done = SetUpOrRebuild();
    if (base::Status written = batch.Commit(); !written.IsOk()) {
        return JoinFailures({SetUpNotWrittenText(written.Message())});
    }
    return done;
}
