/*
 * Keeps a document's bookkeeping and its two-way link with its views. m_viewList and each view's
 * m_pDocument must agree, so AddView and RemoveView change both together.
 */
#include "platform/afx/Document.h"

#include "platform/afx/View.h"

#include <algorithm>

namespace afx {

LUMORA_IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::~CDocument() {
    // Clears the pointers directly, since RemoveView would erase from the list being walked.
    for (CView* view : m_viewList) {
        view->m_pDocument = nullptr;
    }
}

void CDocument::SetPathName(const std::string& path) {
    m_strPathName = path;
    const std::size_t slash = path.find_last_of("/\\");
    // "/data/plan.txt" gives the title "plan.txt"; a path ending in a slash gives an empty one.
    SetTitle(slash == std::string::npos ? path : path.substr(slash + 1));
}

void CDocument::AddView(CView* view) {
    if (view == nullptr || view->m_pDocument == this) {
        return;
    }
    if (view->m_pDocument != nullptr) {
        view->m_pDocument->RemoveView(view);
    }
    m_viewList.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
    if (view == nullptr || view->m_pDocument != this) {
        return;
    }
    std::erase(m_viewList, view);
    view->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* sender, win::LPARAM hint, CObject* hintObject) {
    // A copy: an update may add or remove views.
    const std::vector<CView*> views = m_viewList;
    for (CView* view : views) {
        // Skips views that an earlier update removed; views added meanwhile wait for the next
        // call.
        if (view != sender &&
            std::find(m_viewList.begin(), m_viewList.end(), view) != m_viewList.end()) {
            view->OnUpdate(sender, hint, hintObject);
        }
    }
}

// The title is left as it was.
bool CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const std::string& path) {
    DeleteContents();
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const std::string& path) {
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}

void CDocument::OnCloseDocument() {
    // RemoveView erases from m_viewList, so the loop needs a copy.
    const std::vector<CView*> views = m_viewList;
    for (CView* view : views) {
        RemoveView(view);
    }
    DeleteContents();
}

} // namespace afx
