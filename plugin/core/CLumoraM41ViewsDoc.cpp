/*
 * Creates and opens method documents while keeping one method data object in the document's list.
 * A new document gets its multi-dimensional type either from a choice handed in beforehand or
 * through the base class's ordinary initialisation. The choice travels in a member that is set
 * only while the new document is being made. After a successful open, the views are refreshed from
 * the loaded method.
 */
#include "plugin/core/CLumoraM41ViewsDoc.h"

#include "plugin/core/CLumoraM48ViewsData.h"

#include "platform/afx/FrameWnd.h"
#include "platform/afx/View.h"
#include "platform/afx/WinApp.h"

LUMORA_IMPLEMENT_DYNCREATE(CLumoraM41ViewsDoc, CGenericDoc)

void CLumoraM41ViewsDoc::InitialiseDocumentData() {
    // The list is emptied before the add, so that repeated initialisation never leaves two method
    // data objects.
    RemoveDataList();
    AddData(std::make_unique<CLumoraM48ViewsData>());
    // With a choice waiting, the new object takes it directly and the base initialisation is
    // skipped. A choice of 0 counts too, since the test is for presence and not for the value.
    if (m_nChosenType) {
        GetViewsData()->InitialiseAs(*m_nChosenType);
        return;
    }
    CGenericDoc::InitialiseDocumentData();
}

bool CLumoraM41ViewsDoc::OnNewDocument() {
    return CGenericDoc::OnNewDocument();
}

bool CLumoraM41ViewsDoc::OnNewDocumentOfType(int choice) {
    // The choice is set before OnNewDocument so that InitialiseDocumentData can find it. It is
    // cleared afterwards whether or not the document was made; otherwise the next plain new
    // document would silently reuse it.
    m_nChosenType = choice;
    const bool made = OnNewDocument();
    m_nChosenType.reset();
    return made;
}

bool CLumoraM41ViewsDoc::OnOpenDocument(const std::string& path) {
    // A failed open returns before any view is touched.
    if (!CGenericDoc::OnOpenDocument(path)) {
        return false;
    }
    afx::CWinApp* app = afx::AfxGetApp();
    if (app != nullptr && app->m_pMainWnd != nullptr) {
        if (auto* frame = afx::DynamicDowncast<afx::CFrameWnd>(app->m_pMainWnd)) {
            // UpdateData(false) copies data into controls, so the view must already have its
            // window.
            if (afx::CView* view = frame->GetActiveView(); view != nullptr && view->HasWindow()) {
                view->UpdateData(false);
            }
        }
        // The null sender means that no view is left out of the notification. Without a main
        // window this step is skipped too, and the open still succeeds.
        UpdateAllViews(nullptr, 0, nullptr);
    }
    return true;
}

// The lookup works because the data object's constructor registers itself under this same id. The
// result is null when the entry is absent or of another class, so callers outside initialisation
// must check it.
CLumoraM48ViewsData* CLumoraM41ViewsDoc::GetViewsData() const {
    return afx::DynamicDowncast<CLumoraM48ViewsData>(GetData(CLumoraM48ViewsData::s_pszDataID));
}
