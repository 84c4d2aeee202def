// CSecureViewData: a data object whose document is an instrument method
// file, saved by the host's secure save.
//
// SecureSave writes the whole document: it serialises the data of the
// document (every data object, CGenericDoc::Serialize) into an archive and
// writes the archive to the document's path (a data object without a
// document, or a document without a path, cannot be saved):
//   1. A path whose file name has no extension gets the method extension
//      (GetMethodExtension), and the document takes the completed path.
//   2. An existing file that is read-only (no write permission for its
//      owner, or none for this user) is refused with the system's reason;
//      nothing is written.
//   3. When the file exists, its bytes become the backup "<file>.bak",
//      which replaces the previous backup atomically and takes the file's
//      permission bits.
//   4. The file is replaced atomically by the new bytes. Its directory must
//      exist. A path that is a symbolic link is written through to the file
//      it names; the link stays (the backup is next to the link).
// Before step 3 the process's secure-save hook (SecureSaveHook.h), when one
// is installed, may refuse the save (nothing is written); it is told when
// the save has ended.
// Any failure stops the save there: the file keeps its old bytes (it is
// never left half written), nothing later is done, and GetLastError says
// why. A data object calls SecureSave from its OnValidate.
#pragma once

#include "platform/hostlibs/document/CGenericData.h"

#include <string>

class CSecureViewData : public CGenericData {
    LUMORA_DECLARE_DYNAMIC(CSecureViewData)
public:
    explicit CSecureViewData(std::string dataId = {});

    // The method file extension with its dot (".l48"); the derived data
    // object sets it.
    const std::string& GetMethodExtension() const { return m_strMethodExtension; }
    void SetMethodExtension(const std::string& extension) { m_strMethodExtension = extension; }

    // Nonzero when the file was written; 0 on failure (GetLastError).
    [[nodiscard]] virtual int SecureSave();

    // The backup of a method file: the path with ".bak" appended.
    static std::string BackupPathFor(const std::string& path);

private:
    std::string m_strMethodExtension;
};
