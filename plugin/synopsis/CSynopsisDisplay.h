// The synopsis of a comprehensive method: a plain-text file listing what
// the instrument will run, the expanded first-dimension gradient, the
// expanded second-dimension gradient and the generated valve events, each
// as an aligned table.
#pragma once

#include "plugin/synopsis/CMDSynopsisFile.h"

#include "plugin/core/CSynopsisBuilder.h"

#include "platform/afx/RuntimeClass.h"
#include "platform/methodlib/CEventTable.h"
#include "platform/methodlib/CGradientTable.h"

#include <string>

class CLumoraM48Method;

class CSynopsisDisplay : public afx::CObject, public CSynopsisBuilder {
    LUMORA_DECLARE_DYNCREATE(CSynopsisDisplay)
public:
    ~CSynopsisDisplay() override = default;

    // Writes the synopsis of the method beside the document at path (or,
    // for an unsaved document, in the host's working directory); true when
    // the file was written whole. A file that cannot be created, or not be
    // written whole (it is then removed), is reported to the person.
    bool Build(const std::string& path, const CLumoraM48Method& method) override;
    // The name of the last file written whole.
    const std::string& GetFileName() const override { return m_strFileName; }

    // The file a synopsis for a document at path goes to: the document's
    // file name in upper case with ".TXT" after it, in the same directory.
    static std::string SynopsisPathFor(const std::string& path, int methodType);

    // The text of one entry line, before it is laid out.
    static std::string FirstDimLine(const CGradient& entry);
    static std::string SecondDimLine(const CGradient& entry);
    static std::string EventLine(const CExternalEvent& event);

protected:
    virtual void WriteFirstDimension(CGradientTable& table);
    virtual void WriteSecondDimension(CGradientTable& table);
    virtual void WriteEvents(CEventTable& table);

private:
    void WriteHeading(const std::string& heading, int entries, const std::string& none,
                      const std::string& one, const std::string& several,
                      const std::string& header);

    CMDSynopsisFile m_File;
    CGradientTable m_FirstDim;
    CGradientTable m_SecondDim;
    CEventTable m_Events;
    std::string m_strFileName;
};
