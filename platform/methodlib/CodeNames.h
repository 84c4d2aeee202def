// Names of the small integer codes that method sections store, for printing
// a method. A code without a name prints as "Code n".
#pragma once

#include <cstdint>
#include <string>

std::string CodeText(std::int32_t code);

// Fill mode: 0 "Full Loop", 1 "Partial Loop".
std::string FillModeToString(std::int32_t mode);
// Draw speed: 0 "Fast", 1 "Slow", 2 "Normal", 3 "Custom".
std::string DrawSpeedToString(std::int32_t speed);
// Wash frequency: 0 "None", 1 "Inject", 2 "Well".
std::string WashFrequencyToString(std::int32_t frequency);
// Wash sequence: 1 "Wash - Purge", 2 "Purge - Wash - Purge".
std::string WashSequenceToString(std::int32_t sequence);
// Degasser mode: 0 "Off", 1 "Normal", 2 "Continuous".
std::string DegasserModeToString(std::int32_t mode);
// Column position code: -3 "Off", -2 "Waste", -1 "No Change", 1 to 6
// "Column 1" to "Column 6", 7 "Auto regeneration", 8 "Toggle".
std::string ColumnPositionToString(std::int32_t position);
// Flags: 0 "No", anything else "Yes".
std::string FlagToString(std::int32_t flag);
