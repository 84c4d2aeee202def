/*
 * Builds the messages for failed writes and deletes, and joins several into one status. The text
 * functions only compose strings, taking paths from the index, plate and rack file helpers, so
 * callers collect the lines and hand them to JoinFailures at the end.
 */
#include "plugin/bedlayout/BedLayoutFailures.h"

#include "platform/hostlibs/inletutil/PlateFiles.h"
#include "platform/hostlibs/inletutil/RackFiles.h"
#include "plugin/bedlayout/LayoutIndexFile.h"
#include "plugin/bedlayout/PlateIndexFile.h"

std::string LayoutNotSavedText(const std::string& layoutName) {
    return "Failed to save bed layout: " + layoutName;
}

// Starts with the plain "not saved" line, so both messages keep the same beginning, and adds the
// reason.
std::string LayoutKeptText(const std::string& layoutName) {
    return LayoutNotSavedText(layoutName) +
           " (its rack file cannot be stored back by this editor and is kept as it is)";
}

std::string LayoutIndexNotWrittenText() {
    return "Failed to write bed layout index: " + GetLayoutIndexFile();
}

std::string PlateIndexNotWrittenText() {
    return "Failed to write plate index: " + GetPlateIndexFile();
}

std::string StandardPlatesNotWrittenText() {
    return "Failed to write standard plate files: " + GetPlateDirectory();
}

std::string RackFileNotDeletedText(const std::string& layoutName) {
    const std::string path = GetRackFilePath(layoutName, kBedLayoutFamilyKey);
    // The path can come back empty; the layout name then stands in, so the message still says
    // which layout is meant.
    return "Failed to delete bed layout file: " + (path.empty() ? layoutName : path);
}

std::string SetUpNotWrittenText(const std::string& reason) {
    return "Failed to write the plate and bed layout files: " + reason;
}

std::string CurrentBedNotStoredText(const std::string& layoutName) {
    return "Failed to store current bed layout: " + layoutName;
}

base::Status JoinFailures(const std::vector<std::string>& failures) {
    if (failures.empty()) {
        return {};
    }
    std::string message;
    for (const std::string& failure : failures) {
        // The line break goes before each failure except the first, so "a" and "b" give "a\nb"
        // with none at the end.
        message += (message.empty() ? "" : "\n") + failure;
    }
    return base::Status::Failure(message);
}
