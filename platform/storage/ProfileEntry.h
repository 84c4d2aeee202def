// One key and its value in a section of a key-value (profile) file.
#pragma once

#include <string>

namespace storage {

struct ProfileEntry {
    std::string key;
    std::string value;

    friend bool operator==(const ProfileEntry&, const ProfileEntry&) = default;
};

} // namespace storage
