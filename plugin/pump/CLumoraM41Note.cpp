#include "plugin/pump/CLumoraM41Note.h"

#include "plugin/pump/ColumnsIoResource.h"

#include "plugin/core/StoreMethodSection.h"

#include "platform/afx/DataExchange.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/MethodLimits.h"

LUMORA_IMPLEMENT_DYNAMIC(CLumoraM41Note, CGenericPropertyPage)

namespace {

constexpr std::size_t kMethodNoteLength = CMethodLimits::s_nMaxNoteLength;

// The page's part of the method: the note of its multi-dimensional part.
const std::string& NoteOf(const CLumoraM48Method& method) {
    return method.GetMultiDimMethod()->GetNote();
}

// False for text the method does not take as a note (not UTF-8, or too
// long); the field exchange refuses an overlong note before it gets here.
bool PutNote(CLumoraM48Method& method, const std::string& note) {
    return method.GetMultiDimMethod()->SetNote(note);
}

} // namespace

CLumoraM41Note::CLumoraM41Note(std::size_t maxLength)
    : CGenericPropertyPage(IDD_PUMPVIEW_NOTE, s_pszCaption),
      m_nMaxLength(maxLength == 0 || maxLength > kMethodNoteLength ? kMethodNoteLength
                                                                   : maxLength) {}

std::string CLumoraM41Note::WithoutSoftBreaks(const std::string& text) {
    const std::string softBreak = s_pszSoftBreak;
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (true) {
        const std::size_t at = text.find(softBreak, pos);
        if (at == std::string::npos) {
            out.append(text, pos, std::string::npos);
            return out;
        }
        out.append(text, pos, at - pos);
        pos = at + softBreak.size();
    }
}

bool CLumoraM41Note::OnInitDialog() {
    const bool result = CGenericPropertyPage::OnInitDialog();
    m_edNote.SetLimitText(m_nMaxLength);
    return result;
}

void CLumoraM41Note::DoDataExchange(afx::CDataExchange* pDX) {
    CGenericPropertyPage::DoDataExchange(pDX);
    afx::DDX_Control(pDX, IDC_NOTE_TEXT, m_edNote);
    if (!pDX->m_bSaveAndValidate) {
        std::string shown = WithoutSoftBreaks(m_strNote);
        afx::DDX_Text(pDX, IDC_NOTE_TEXT, shown);
        return;
    }
    m_edNote.FmtLines(true);
    std::string text;
    afx::DDX_Text(pDX, IDC_NOTE_TEXT, text);
    // Typing stops at the limit; text put there otherwise is refused here
    // rather than lost at the store.
    const int limit = static_cast<int>(m_nMaxLength);
    if (CLumoraMultDimMethod::NoteLength(text) > m_nMaxLength) {
        afx::ShowFieldMessage(afx::MaxCharsMessage(limit));
        pDX->Fail();
    }
    // Any other text the method would not take as its note (bytes that are
    // no UTF-8) is refused here too, so that the store never drops it.
    if (!CLumoraMultDimMethod().SetNote(text)) {
        afx::ShowFieldMessage(s_pszUnstorableNote);
        pDX->Fail();
    }
    m_strNote = text;
}

bool CLumoraM41Note::DoDocDataExchange(bool store) {
    if (!CGenericPropertyPage::DoDocDataExchange(store)) {
        return false;
    }
    return ExchangeMethodSection(*this, store, m_strNote, NoteOf, PutNote);
}
