// CFileFindS: a search for the files of one directory that match a wildcard
// pattern, such as all rack files "<rack directory>*.lumoram41". The part
// of the pattern after its last '/' is matched against file names ('*' any
// run of characters, '?' one character, ASCII case ignored); the part
// before it names the directory (the working directory when there is
// none). Only regular files are found, never hidden ones (names beginning
// with '.'), in the same order every time: by name, ignoring ASCII case
// (storage::ListFiles).
//
// The search walks its results one file at a time:
//     CFileFindS finder;
//     bool more = finder.FindFile(pattern);
//     while (more) {
//         more = finder.FindNextFile();   // moves to the next file
//         use(finder.GetFileTitle());     // valid also after the last move
//     }
#pragma once

#include "platform/storage/FileListing.h"

#include <string>
#include <vector>

class CFileFindS {
public:
    // Starts a search; true when at least one file matches. No file is
    // current until FindNextFile.
    bool FindFile(const std::string& pattern);
    // Makes the next file current; true when more files follow it, false
    // when it is the last one (or there is none left).
    bool FindNextFile();
    // Ends the search.
    void Close();

    // The current file, empty when there is none: its name ("Default.plt"),
    // its title (the name without its extension: "Default") and its path.
    std::string GetFileName() const;
    std::string GetFileTitle() const;
    std::string GetFilePath() const;

private:
    const storage::FileEntry* Current() const;

    std::vector<storage::FileEntry> m_Files;
    std::size_t m_nNext = 0;
};
