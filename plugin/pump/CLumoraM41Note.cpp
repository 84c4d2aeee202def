#include "plugin/pump/CLumoraM41Note.h"

#include "plugin/pump/ColumnsIoResource.h"

#include "plugin/core/CLumoraM48ViewsData.h"

#include "platform/afx/DataExchange.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/MethodLimits.h"

LUMORA_IMPLEMENT_DYNAMIC(CLumoraM41Note, CGenericPropertyPage)

namespace {

constexpr std::size_t kMethodNoteLength = CMethodLimits::s_nMaxNoteLength;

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
    m_strNote = text;
}

bool CLumoraM41Note::DoDocDataExchange(bool store) {
    if (!CGenericPropertyPage::DoDocDataExchange(store)) {
        return false;
    }
    auto* data = dynamic_cast<CLumoraM48ViewsData*>(GetData());
    if (data == nullptr) {
        return true;
    }
    CLumoraMultDimMethod* multiDim = data->GetMethod()->GetMultiDimMethod();
    if (!store) {
        m_strNote = multiDim->GetNote();
        return true;
    }
    if (m_strNote != multiDim->GetNote() && multiDim->SetNote(m_strNote)) {
        SetModifiedFlag();
    }
    return true;
}
