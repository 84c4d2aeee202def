/*
 * Takes the whole directory listing in FindFile and then walks that list, so files added or
 * deleted later do not change the walk. m_nNext counts the files already handed out, and the
 * getters read the entry just before it. It is 0 after FindFile and Close, which is why no file is
 * current then.
 */
#include "platform/hostlibs/securefile/CFileFindS.h"

bool CFileFindS::FindFile(const std::string& pattern) {
    const std::size_t slash = pattern.find_last_of('/');
    const std::string directory = slash == std::string::npos ? std::string(".")
                                  : slash == 0               ? std::string("/")
                                                             : pattern.substr(0, slash);
    const std::string names = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
    m_Files = storage::ListFiles(directory, names);
    m_nNext = 0;
    return !m_Files.empty();
}

bool CFileFindS::FindNextFile() {
    if (m_nNext < m_Files.size()) {
        ++m_nNext;
    }
    // With two files the first call answers true and the second false, with the second file
    // current; further calls stay on it.
    return m_nNext < m_Files.size();
}

void CFileFindS::Close() {
    m_Files.clear();
    m_nNext = 0;
}

const storage::FileEntry* CFileFindS::Current() const {
    return m_nNext == 0 || m_nNext > m_Files.size() ? nullptr : &m_Files[m_nNext - 1];
}

std::string CFileFindS::GetFileName() const {
    const storage::FileEntry* entry = Current();
    return entry != nullptr ? entry->name : std::string();
}

std::string CFileFindS::GetFileTitle() const {
    const storage::FileEntry* entry = Current();
    return entry != nullptr ? entry->title : std::string();
}

std::string CFileFindS::GetFilePath() const {
    const storage::FileEntry* entry = Current();
    return entry != nullptr ? entry->path.string() : std::string();
}
