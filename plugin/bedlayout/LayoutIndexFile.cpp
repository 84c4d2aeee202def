/*
 * Finds, reads and writes the index that lists the bed layouts, and decides which names may appear
 * in it. Reading the list passes each stored name through FindLayoutNameProblem, the same check
 * that IsStorableLayoutName wraps, so a name edited into the file by hand meets the same rule as a
 * typed one. The current bed is a separate key in the same section and is read and written without
 * that check.
 */
#include "plugin/bedlayout/LayoutIndexFile.h"

#include "platform/base/Utf8.h"
#include "platform/hostlibs/inletutil/DataFileName.h"
#include "platform/hostlibs/inletutil/IniFile.h"
#include "platform/hostlibs/inletutil/RackFiles.h"
#include "plugin/bedlayout/StoredNameList.h"

#include <filesystem>
#include <iostream>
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
    // A zero from the delete call may only mean that there was no file, so the disk is asked. An
    // empty path or an error from the query counts as not gone, since neither proves the file is
    // absent.
    const std::string path = GetRackFilePath(layoutName, kBedLayoutFamilyKey);
    std::error_code error;
    return !path.empty() && !std::filesystem::exists(path, error) && !error ? 1 : 0;
}

std::string FindLayoutNameProblem(const std::string& name) {
    const std::string rule = "A bed layout name ";
    // The empty case must stay first, because the later checks call front() and back(), which need
    // at least one character.
    if (name.empty()) {
        return rule + "cannot be empty.";
    }
    // The limit counts bytes, not characters: 101 two-byte letters make 202 bytes and are refused.
    if (name.size() > kMaxLayoutNameBytes) {
        return rule + "cannot be longer than " + std::to_string(kMaxLayoutNameBytes) + " bytes.";
    }
    if (!base::IsValidUtf8(name)) {
        return rule + "must be valid UTF-8 text.";
    }
    if (name.front() == ' ' || name.back() == ' ') {
        return rule + "cannot begin or end with a blank.";
    }
    if (name.find("..") != std::string::npos) {
        return rule + "cannot contain '..'.";
    }
    if (name.front() == '.') {
        return rule + "cannot begin with '.'.";
    }
    if (name.front() == ';') {
        return rule + "cannot begin with ';'.";
    }
    for (const char c : name) {
        // The unsigned copy matters where char is signed: a UTF-8 byte such as 0xC3 would be
        // negative there and pass for a control character.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return rule + "cannot contain control characters.";
        }
        if (c == '/' || c == '\\' || c == '[' || c == ']' || c == '=') {
            return rule + "cannot contain '" + std::string(1, c) + "'.";
        }
    }
    // Everything a rack file name needs (DataFileName.h) is covered above;
    // asked again so that the two rules can never disagree.
    if (!IsUsableDataFileName(name)) {
        return rule + "cannot be used as a file name.";
    }
    return {};
}

bool IsStorableLayoutName(const std::string& name) {
    return FindLayoutNameProblem(name).empty();
}

std::string ShownLayoutName(const std::string& name) {
    static const char* const kHex = "0123456789abcdef";
    // Bytes of a name that is not UTF-8 text are shown as numbers too.
    const bool text = base::IsValidUtf8(name);
    std::string shown = "\"";
    for (const char c : name.substr(0, kMaxLayoutNameBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        // The quote and the backslash are escaped too, so the closing quote and each \x stay
        // unambiguous: the three characters a"b are shown as "a\x22b".
        if (byte < 0x20 || byte == 0x7F || c == '"' || c == '\\' || (!text && byte >= 0x80)) {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
        } else {
            shown.push_back(c);
        }
    }
    // The dots stand outside the closing quote, so they cannot be taken for part of the name.
    shown += name.size() > kMaxLayoutNameBytes ? "\"..." : "\"";
    return shown;
}

std::vector<std::string> ReadLayoutIndexNames(const std::string& section) {
    std::vector<std::string> names;
    for (std::string& name : ReadStoredNameList(GetLayoutIndexFile(), section)) {
        // A refused name is dropped from the result only; the file is left alone. The place of a
        // name in the result can therefore differ from its number in the index.
        if (const std::string problem = FindLayoutNameProblem(name); !problem.empty()) {
            std::cerr << "bed layout index " << GetLayoutIndexFile() << ": skipped "
                      << ShownLayoutName(name) << ": " << problem << '\n';
            continue;
        }
        names.push_back(std::move(name));
    }
    return names;
}
