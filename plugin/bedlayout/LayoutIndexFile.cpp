#include "plugin/bedlayout/LayoutIndexFile.h"

#include "platform/hostlibs/inletutil/DataFileName.h"
#include "platform/hostlibs/inletutil/IniFile.h"
#include "platform/hostlibs/inletutil/RackFiles.h"

#include <filesystem>
#include <system_error>

const char* const kBedLayoutFamilyKey = "LUMORAM41";
const char* const kLayoutIndexSection = "Current Bed Layouts";
const char* const kCurrentBedKey = "Current Bed";

std::string GetLayoutIndexFile() {
    return GetRackIniFilePath() + GetRackIniFileName();
}

int ReadCurrentBed(std::string& name) {
    return ReadIniFileFullPath(kLayoutIndexSection, kCurrentBedKey, name, GetLayoutIndexFile());
}

int WriteCurrentBed(const std::string& name) {
    return WriteIniFileFullPath(kLayoutIndexSection, kCurrentBedKey, name, GetLayoutIndexFile());
}

int DeleteLayoutRackFile(const std::string& layoutName) {
    if (DeleteRackFile(layoutName, kBedLayoutFamilyKey) != 0) {
        return 1;
    }
    const std::string path = GetRackFilePath(layoutName, kBedLayoutFamilyKey);
    std::error_code error;
    return !path.empty() && !std::filesystem::exists(path, error) && !error ? 1 : 0;
}

bool IsStorableLayoutName(const std::string& name) {
    return IsUsableDataFileName(name) && name.front() != ' ' && name.back() != ' ';
}
