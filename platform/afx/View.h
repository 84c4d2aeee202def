// CView: a window that shows a document. The document tells its views of
// changes through OnUpdate; the frame tells them of activation.
#pragma once

#include "platform/afx/Wnd.h"

namespace afx {

class CDocument;
class CFrameWnd;

class CView : public CWnd {
    LUMORA_DECLARE_DYNAMIC(CView)
public:
    CView() = default;
    ~CView() override; // leaves its document and its frame

    // The document shown, or null before CDocument::AddView.
    CDocument* GetDocument() const { return m_pDocument; }

    // Once the view and its document are joined: the base shows the whole
    // document (OnUpdate(nullptr, 0, nullptr)).
    virtual void OnInitialUpdate();
    // The document changed; sender is the view that changed it (or null),
    // hint and hintObject say what changed. The base repaints.
    virtual void OnUpdate(CView* sender, win::LPARAM hint, CObject* hintObject);
    // The frame made this view active (activate) or took that away;
    // activated and deactivated are the views concerned.
    virtual void OnActivateView(bool activate, CView* activated, CView* deactivated);

private:
    friend class CDocument;
    friend class CFrameWnd;
    CDocument* m_pDocument = nullptr;
    CFrameWnd* m_pActiveIn = nullptr; // the frame whose active view this is
};

} // namespace afx
