/*
 * Maps plate names to files in the plate directory and stores numbers in them as text through the
 * INI functions. Reading, writing and the presence test all get their path from GetPlateFilePath,
 * whose empty answer marks a refused name. Section replacement takes an index file instead of a
 * plate name.
 */
#include "platform/hostlibs/inletutil/PlateFiles.h"

#include "platform/hostlibs/inletutil/DataFileName.h"
#include "platform/hostlibs/inletutil/IniFile.h"
#include "platform/storage/DataRoot.h"
#include "platform/text/NumberText.h"

#include <cmath>
#include <filesystem>
#include <system_error>

std::string GetPlateDirectory() {
    return (storage::DataRoot() / "Plates").string() + "/";
}

std::string GetPlateFileExtension() {
    return ".plt";
}

std::string GetPlateIniFilePath() {
    return GetPlateDirectory();
}

std::string GetPlateIniFileName() {
    return "PlateIndex.ini";
}

std::string GetPlateFilePath(const std::string& plateName) {
    if (!IsUsableDataFileName(plateName)) {
        // Callers must test for this empty path before they touch a file.
        return {};
    }
    return GetPlateDirectory() + plateName + GetPlateFileExtension();
}

int ReadPlateFile(const std::string& section, const std::string& key, double& value,
                  const std::string& plateName) {
    const std::string path = GetPlateFilePath(plateName);
    std::string text;
    if (path.empty() || ReadIniFileFullPath(section, key, text, path) == 0) {
        return 0;
    }
    const std::optional<double> number = text::ParseDouble(text);
    if (!number) {
        // Text that is not a number fails like a missing key, and value keeps what the caller had
        // in it.
        return 0;
    }
    value = *number;
    return 1;
}

int WritePlateFile(const std::string& section, const std::string& key, double value,
                   const std::string& plateName) {
    const std::string path = GetPlateFilePath(plateName);
    // Infinities and NaN are refused before anything is written.
    if (path.empty() || !std::isfinite(value)) {
        return 0;
    }
    // Seventeen significant digits are enough to bring any finite double back exactly.
    return WriteIniFileFullPath(section, key, text::FormatGeneral(value, 17), path);
}

int PlatePresent(const std::string& plateName) {
    const std::string path = GetPlateFilePath(plateName);
    std::error_code error;
    // With the error argument a failed lookup answers false instead of throwing. A directory of
    // that name does not count as a plate.
    return !path.empty() && std::filesystem::is_regular_file(path, error) ? 1 : 0;
}

int ReplacePlateSection(const std::string& section, const std::string& text,
                        const std::string& indexFile) {
    // A bare file name lands in the plate directory, while one containing '/' is used as given.
    return ReplaceIniSection(section, text, ResolveIndexFile(GetPlateIniFilePath(), indexFile));
}
