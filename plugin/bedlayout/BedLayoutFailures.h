// What a person reads when a bed layout or plate file cannot be written or
// deleted: one line for each thing that failed, naming it.
#pragma once

#include "platform/base/Status.h"

#include <string>
#include <vector>

std::string LayoutNotSavedText(const std::string& layoutName);
// A layout whose rack file this editor cannot store back (CBedRecordSet.h)
// was edited: the edit is not stored.
std::string LayoutKeptText(const std::string& layoutName);
std::string LayoutIndexNotWrittenText();
std::string PlateIndexNotWrittenText();
std::string StandardPlatesNotWrittenText();
// The files of the start-up check could not be written; the reason names
// the file.
std::string SetUpNotWrittenText(const std::string& reason);
std::string RackFileNotDeletedText(const std::string& layoutName);
std::string CurrentBedNotStoredText(const std::string& layoutName);

// Success without failures; otherwise one failure whose message holds
// theirs, one a line, in order.
base::Status JoinFailures(const std::vector<std::string>& failures);
