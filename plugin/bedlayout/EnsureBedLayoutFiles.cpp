#include "plugin/bedlayout/EnsureBedLayoutFiles.h"

#include "platform/hostlibs/inletutil/RackFiles.h"
#include "plugin/bedlayout/BedLayoutFailures.h"
#include "plugin/bedlayout/CM41RackControl.h"
#include "plugin/bedlayout/LayoutIndexFile.h"
#include "plugin/bedlayout/PlateIndexFile.h"
#include "plugin/bedlayout/StandardPlates.h"

#include <string>
#include <vector>

base::Status EnsureBedLayoutFiles() {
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
