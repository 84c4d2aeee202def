// The plate files of the installation: one profile file per plate type
// holding 64-bit floats, and the plate index file beside them.
//
// Places (below the data root, storage::DataRoot):
//   plate directory     <data root>/Plates/            (GetPlateDirectory)
//   plate file          <plate directory><plate name>.plt
//   plate index file    <plate directory>PlateIndex.ini (GetPlateIniFilePath +
//                       GetPlateIniFileName)
// A plate name must be usable as a file name (DataFileName.h); calls with
// any other name answer 0 and touch nothing.
//
// Floats are stored as decimal texts of 17 significant digits, which read
// back as exactly the value written; infinities and NaN are refused.
#pragma once

#include <string>

std::string GetPlateDirectory();     // ends with a path separator
std::string GetPlateFileExtension(); // ".plt"
std::string GetPlateIniFilePath();   // the index file's directory; ends with a separator
std::string GetPlateIniFileName();   // "PlateIndex.ini"
// The plate file of the name; empty when the name is not usable.
std::string GetPlateFilePath(const std::string& plateName);

// Nonzero when the key exists and holds a number.
int ReadPlateFile(const std::string& section, const std::string& key, double& value,
                  const std::string& plateName);
// Nonzero on success.
[[nodiscard]] int WritePlateFile(const std::string& section, const std::string& key, double value,
                                 const std::string& plateName);
// Nonzero when the plate is known: its plate file exists.
int PlatePresent(const std::string& plateName);
// Replaces everything in a section of the plate index file by the key=value
// lines of the text (IniFile.h, ReplaceIniSection). The file is given by
// name (found in GetPlateIniFilePath) or by full path.
[[nodiscard]] int ReplacePlateSection(const std::string& section, const std::string& text,
                                      const std::string& indexFile);
