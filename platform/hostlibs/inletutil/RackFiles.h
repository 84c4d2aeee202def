// The rack files of the installation: one profile file per bed layout and
// instrument family, and the rack index file beside them.
//
// Places (below the data root, storage::DataRoot):
//   rack directory      <data root>/Racks/            (GetRackDirectory)
//   rack file           <rack directory><layout name><extension>
//   extension           "." and the family key's letters and digits in lower
//                       case: "LUMORAM41" gives ".lumoram41"; ".rck" for a
//                       key without any
//   rack index file     <rack directory>RackIndex.ini  (GetRackIniFilePath +
//                       GetRackIniFileName)
// A layout name must be usable as a file name (DataFileName.h); calls with
// any other name answer 0 and touch nothing.
//
// Reads answer nonzero when the key exists; writes nonzero on success, as
// for profile files (IniFile.h).
#pragma once

#include <cstdint>
#include <string>

std::string GetRackDirectory();   // ends with a path separator
std::string GetRackIniFilePath(); // the index file's directory; ends with a separator
std::string GetRackIniFileName(); // "RackIndex.ini"
std::string GetRackFileExtension(const std::string& familyKey); // includes the dot
// The rack file of the layout; empty when the name is not usable.
std::string GetRackFilePath(const std::string& layoutName, const std::string& familyKey);

int ReadRackFile(const std::string& section, const std::string& key, std::string& value,
                 const std::string& layoutName, const std::string& familyKey);
int ReadRackFile(const std::string& section, const std::string& key, std::int32_t& value,
                 const std::string& layoutName, const std::string& familyKey);
[[nodiscard]] int WriteRackFile(const std::string& section, const std::string& key,
                                const std::string& value, const std::string& layoutName,
                                const std::string& familyKey);
[[nodiscard]] int WriteRackFile(const std::string& section, const std::string& key,
                                std::int32_t value, const std::string& layoutName,
                                const std::string& familyKey);
// Deletes the layout's rack file; nonzero when a file was deleted.
[[nodiscard]] int DeleteRackFile(const std::string& layoutName, const std::string& familyKey);
// Test seam: the next DeleteRackFile in this process fails as if the file
// could not be removed, and leaves it. Process-wide; cleared by the call it
// affects.
void FailNextRackFileDelete();
// The number of rack files of the family.
int NumberOfRacks(const std::string& familyKey);
// Replaces everything in a section of the rack index file by the key=value
// lines of the text (IniFile.h, ReplaceIniSection). The file is given by
// name (found in GetRackIniFilePath) or by full path.
[[nodiscard]] int ReplaceRackSection(const std::string& section, const std::string& text,
                                     const std::string& indexFile);
