/*
 * Recognises the pump view by place and interface instead of by class: it is the main frame's view
 * at index 1, and it must implement CPumpViewHooks. Both functions do the same search and differ
 * only in the pointer type they return.
 */
#include "plugin/core/CPumpViewHooks.h"

#include "platform/afx/View.h"
#include "platform/afx/WinApp.h"
#include "platform/hostlibs/frame/CGenericFrame.h"

afx::CView* FindPumpView() {
    afx::CWinApp* app = afx::AfxGetApp();
    auto* frame = app != nullptr ? afx::DynamicDowncast<CGenericFrame>(app->m_pMainWnd) : nullptr;
    if (frame == nullptr || frame->GetViewCount() < 2) {
        return nullptr;
    }
    afx::CView* view = frame->GetView(1);
    return dynamic_cast<CPumpViewHooks*>(view) != nullptr ? view : nullptr;
}

CPumpViewHooks* FindPumpViewHooks() {
    // A dynamic_cast of a null pointer gives null, so a failed search needs no check of its own.
    return dynamic_cast<CPumpViewHooks*>(FindPumpView());
}
