// CFrameWnd: the window that holds views and knows which one is active,
// and through it the active document.
#pragma once

#include "platform/afx/Wnd.h"

namespace afx {

class CDocument;
class CView;

class CFrameWnd : public CWnd {
    LUMORA_DECLARE_DYNAMIC(CFrameWnd)
public:
    CFrameWnd() = default;
    ~CFrameWnd() override;

    CView* GetActiveView() const { return m_pViewActive; }
    // Makes the view (or none) active. With notify, the view losing the
    // activation hears of it first, then the new one; setting the active
    // view again changes nothing.
    void SetActiveView(CView* view, bool notify = true);
    // The active view's document, or null.
    CDocument* GetActiveDocument() const;

    // Lays out the frame's bars and views again. Headless there is
    // nothing to lay out; the calls are counted.
    virtual void RecalcLayout(bool notify = true);
    int GetRecalcLayoutCount() const { return m_recalcLayoutCount; }

private:
    friend class CView;
    void ForgetView(CView* view); // the view is being destroyed

    CView* m_pViewActive = nullptr;
    int m_recalcLayoutCount = 0;
};

} // namespace afx
