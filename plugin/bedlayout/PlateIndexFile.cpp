/*
 * Keeps the list of plate names in step with the plate files, either by adding one name or by
 * rebuilding the whole list from the directory. Both ways filter names with IsStorablePlateName
 * and leave the storage format to the stored name list functions.
 */
#include "plugin/bedlayout/PlateIndexFile.h"

#include "platform/hostlibs/inletutil/DataFileName.h"
#include "platform/hostlibs/inletutil/PlateFiles.h"
#include "platform/hostlibs/securefile/CFileFindS.h"
#include "plugin/bedlayout/StoredNameList.h"

#include <algorithm>

const char* const kPlateIndexSection = "Current Plates";

std::string GetPlateIndexFile() {
    return GetPlateIniFilePath() + GetPlateIniFileName();
}

std::vector<std::string> ReadPlateIndex() {
    return ReadStoredNameList(GetPlateIndexFile(), kPlateIndexSection);
}

int RegisterPlateName(const std::string& name) {
    if (!IsStorablePlateName(name)) {
        return 0;
    }
    const std::vector<std::string> names = ReadPlateIndex();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) {
        // Positions count from 1 because 0 means failure: a name found at vector index 0 answers
        // 1.
        return static_cast<int>(found - names.begin()) + 1;
    }
    return AppendStoredName(GetPlateIndexFile(), kPlateIndexSection, name);
}

int RebuildPlateIndexFile() {
    const std::string extension = GetPlateFileExtension();
    std::vector<std::string> titles;
    CFileFindS finder;
    bool more = finder.FindFile(GetPlateDirectory() + "*" + extension);
    while (more) {
        // FindNextFile loads the current file and tells whether another follows, so the file is
        // handled even when it answers false.
        more = finder.FindNextFile();
        // Only files the plate file calls reach by this title: the listing
        // ignores the case of the extension, the file calls do not.
        const std::string title = finder.GetFileTitle();
        if (IsStorablePlateName(title) && finder.GetFileName() == title + extension) {
            titles.push_back(title);
        }
    }
    finder.Close();
    // The list is replaced even when no file qualified; the index then holds no names.
    return WriteStoredNameList(GetPlateIndexFile(), kPlateIndexSection, titles);
}

bool IsStorablePlateName(const std::string& name) {
    return IsUsableDataFileName(name) && name.front() != ' ' && name.back() != ' ';
}

bool CanStandInBedPosition(const std::string& name) {
    // A plate may thus be stored and listed and still be refused for a bed position, as "A,B"
    // would be.
    return IsStorablePlateName(name) && name.find(',') == std::string::npos;
}
