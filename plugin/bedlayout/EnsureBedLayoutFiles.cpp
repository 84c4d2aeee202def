#include "plugin/bedlayout/EnsureBedLayoutFiles.h"

#include "platform/hostlibs/inletutil/RackFiles.h"
#include "plugin/bedlayout/CM41RackControl.h"
#include "plugin/bedlayout/LayoutIndexFile.h"
#include "plugin/bedlayout/StandardPlates.h"

int EnsureBedLayoutFiles() {
    CM41RackControl rack;
    CBedRecordSet& records = rack.GetRecordSet();
    if (NumberOfRacks(kBedLayoutFamilyKey) != 0) {
        rack.RebuildPlateIndex();
        return records.RebuildLayoutIndex();
    }
    int ok = WriteStandardPlates(rack.GetPlateRecord());
    records.SetDefaultLayout();
    ok = records.AddRecord() != 0 ? ok : 0;
    ok = rack.SetCurrentBed(records.GetLayoutName()) != 0 ? ok : 0;
    return ok;
}
