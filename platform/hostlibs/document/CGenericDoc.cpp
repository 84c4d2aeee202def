/*
 * Runs a document's operations by walking its owned data objects in list order and stopping at the
 * first failure where one can be reported. Opening passes a single archive through the objects in
 * turn, so list order is also the order of the data in the file. Saving goes through validation,
 * which first pulls pending edits out of the views and then asks each object. The error text is
 * set where an operation fails and cleared when it succeeds.
 */
#include "platform/hostlibs/document/CGenericDoc.h"

#include "platform/afx/View.h"
#include "platform/archive/CArchiveS.h"
#include "platform/hostlibs/document/CDocDataEditor.h"
#include "platform/hostlibs/document/CGenericData.h"

#include <vector>

namespace {

// Views that don't implement the editing interface are skipped. The pointers are borrowed from the
// document's views, so the list is built afresh for each call and not kept.
std::vector<CDocDataEditor*> EditorsOf(const afx::CDocument& document) {
    std::vector<CDocDataEditor*> editors;
    for (afx::CView* view : document.GetViews()) {
        if (auto* editor = dynamic_cast<CDocDataEditor*>(view)) {
            editors.push_back(editor);
        }
    }
    return editors;
}

} // namespace

LUMORA_IMPLEMENT_DYNAMIC(CGenericDoc, afx::CDocument)

CGenericDoc::CGenericDoc() = default;

CGenericDoc::~CGenericDoc() {
    // Emptying the list here, while the document's members still exist, lets a data object use its
    // document pointer during its own deletion.
    RemoveDataList();
}

void CGenericDoc::AddData(std::unique_ptr<CGenericData> data) {
    if (!data) {
        return;
    }
    data->SetDocument(this);
    m_DataList.push_back(std::move(data));
}

CGenericData* CGenericDoc::GetDataAt(int index) const {
    if (index < 0 || index >= GetDataCount()) {
        return nullptr;
    }
    return m_DataList[static_cast<std::size_t>(index)].get();
}

CGenericData* CGenericDoc::GetData(const std::string& dataId) const {
    for (const auto& data : m_DataList) {
        if (data->GetDataID() == dataId) {
            return data.get();
        }
    }
    return nullptr;
}

void CGenericDoc::RemoveDataList() {
    // Taken out of the list first: a data object that looks at the document
    // while it is deleted finds the list already empty.
    std::vector<std::unique_ptr<CGenericData>> list;
    list.swap(m_DataList);
    for (auto& data : list) {
        data.reset();
    }
}

void CGenericDoc::InitialiseDocumentData() {
    // Indexing with a fresh size check each pass keeps the loop valid if an Initialise adds data
    // objects, and those are then initialised too.
    for (std::size_t i = 0; i < m_DataList.size(); ++i) {
        m_DataList[i]->Initialise();
    }
}

bool CGenericDoc::OnNewDocument() {
    if (!afx::CDocument::OnNewDocument()) {
        return false;
    }
    m_strErrorText.clear();
    InitialiseDocumentData();
    return true;
}

bool CGenericDoc::OnOpenDocument(const std::string& path) {
    CArchiveS ar = CArchiveS::FromFile(path);
    if (!ar.IsOk()) {
        m_strErrorText = ar.GetError();
        return false;
    }
    // Loading needs objects to read into; a list that is already filled is reused without being
    // initialised again.
    if (m_DataList.empty()) {
        InitialiseDocumentData();
    }
    if (!Serialize(ar)) {
        // An object can refuse the data while the archive itself is still good; the archive then
        // has no reason to give, so a general text is used.
        m_strErrorText = ar.IsOk() ? "the file could not be read" : ar.GetError();
        return false;
    }
    // A damaged file never reads as whole: nothing may follow the data.
    if (!ar.IsAtEnd()) {
        m_strErrorText =
            "the file holds " + std::to_string(ar.GetRemaining()) + " bytes after its data";
        return false;
    }
    m_strErrorText.clear();
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}

bool CGenericDoc::OnSaveDocument(const std::string& path) {
    const std::string oldPath = m_strPathName;
    const std::string oldTitle = m_strTitle;
    // The path is set before validation because the data objects write the file during it and can
    // ask the document for its path.
    SetPathName(path);
    if (ValidateData(CGenericData::s_nValidateSave) == 0) {
        // The path is put back directly and the title separately, since SetPathName would derive
        // the title from the path and lose a title that was set otherwise.
        m_strPathName = oldPath;
        SetTitle(oldTitle);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

int CGenericDoc::ValidateData(long hint, afx::CObject* object) {
    // Edits are stored first so that the objects judge what is on screen, not the older values.
    if (!StoreViewData()) {
        m_strErrorText = "a field on the page being edited holds a value that is not accepted";
        return 0;
    }
    for (std::size_t i = 0; i < m_DataList.size(); ++i) {
        CGenericData* data = m_DataList[i].get();
        if (data->OnValidate(hint, object) == 0) {
            m_strErrorText = data->GetLastError().empty()
                                 ? "the data \"" + data->GetDataID() + "\" did not agree"
                                 : data->GetLastError();
            return 0;
        }
    }
    m_strErrorText.clear();
    return 1;
}

bool CGenericDoc::StoreViewData() {
    for (CDocDataEditor* editor : EditorsOf(*this)) {
        if (!editor->StoreActivePage()) {
            return false;
        }
    }
    return true;
}

void CGenericDoc::LoadViewData() {
    for (CDocDataEditor* editor : EditorsOf(*this)) {
        editor->LoadActivePage();
    }
}

bool CGenericDoc::Serialize(CArchiveS& ar) {
    for (std::size_t i = 0; i < m_DataList.size(); ++i) {
        // The archive is checked as well as the answer, so an object that reports success on a
        // failed archive still stops the walk.
        if (!m_DataList[i]->Serialize(ar) || !ar.IsOk()) {
            return false;
        }
    }
    return ar.IsOk();
}

void CGenericDoc::Print(CGenericPrint* print) {
    for (std::size_t i = 0; i < m_DataList.size(); ++i) {
        m_DataList[i]->Print(print);
    }
}
