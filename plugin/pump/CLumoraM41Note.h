// The "Note" page of the pump view: a free-text note kept with the method,
// edited in a multi-line edit. The text is read with its soft line breaks
// (CR CR LF at every point where the edit wraps it); when a stored note is
// shown again those breaks are dropped and the edit wraps the text anew,
// so that a note read back unchanged is stored unchanged.
#pragma once

#include "platform/afx/controls/Controls.h"
#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"

#include <cstddef>
#include <string>

class CLumoraM41Note : public CGenericPropertyPage {
    LUMORA_DECLARE_DYNAMIC(CLumoraM41Note)
public:
    static constexpr const char* s_pszCaption = "Note";
    // The soft line break the edit marks where it wraps the text.
    static constexpr const char* s_pszSoftBreak = "\r\r\n";
    // The field message for text that is no UTF-8.
    static constexpr const char* s_pszUnstorableNote =
        "The note holds characters that cannot be stored.";

    // The note holds at most maxLength characters (soft breaks not
    // counted); 0, or more than a method can hold, means as many as a
    // method can hold.
    explicit CLumoraM41Note(std::size_t maxLength);

    std::size_t GetMaxLength() const { return m_nMaxLength; }
    // The text without its soft line breaks.
    static std::string WithoutSoftBreaks(const std::string& text);

    // Load (false) or store (true) of the method's note.
    bool DoDocDataExchange(bool store) override;

    // The working copy.
    const std::string& GetNote() const { return m_strNote; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(afx::CDataExchange* pDX) override;

private:
    std::size_t m_nMaxLength;
    std::string m_strNote;
    afx::CEdit m_edNote;
};
