/*
 * Checks names before they become file names and resolves index files against a directory.
 */
#include "platform/hostlibs/inletutil/DataFileName.h"

#include "platform/base/Utf8.h"

bool IsUsableDataFileName(const std::string& name) {
    if (name.empty() || name.size() > 200 || name.front() == '.' || !base::IsValidUtf8(name)) {
        return false;
    }
    for (const char c : name) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as control
        // characters without the cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '/' || c == '\\') {
            return false;
        }
    }
    return true;
}

std::string ResolveIndexFile(const std::string& directory, const std::string& fileName) {
    return fileName.find('/') == std::string::npos ? directory + fileName : fileName;
}
