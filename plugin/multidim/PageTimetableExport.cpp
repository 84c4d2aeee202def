/*
 * Gives a host that knows a page's window two views of edits not yet stored: the timetable on that
 * page, and a copy of the document's method with the active page's edits merged in. Both exported
 * functions start from PageOf, which turns the window handle into a page object, and then choose
 * by dynamic_cast what the page edits. The merged method is built in a local object and assigned
 * to the caller's at the end.
 */
#include "plugin/multidim/PageTimetableExport.h"

#include "plugin/core/CLumoraM48ViewsData.h"
#include "plugin/multidim/CMulDimGradientView.h"
#include "plugin/multidim/CMulDimSamplGradPage.h"
#include "plugin/multidim/CSecDimGradientPage.h"
#include "plugin/pump/CLumoraM41PumpViewGradient.h"

#include "platform/afx/Wnd.h"
#include "platform/hostlibs/propertyview/CGenericPropertyView.h"
#include "platform/methodlib/CGradientTable.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/CPumpGradient.h"

namespace {

CGenericPropertyPage* PageOf(win::HWND window) {
    // dynamic_cast gives null for a null pointer as well as for a window of another class, so
    // callers test one result for both.
    return dynamic_cast<CGenericPropertyPage*>(afx::CWnd::FromHandle(window));
}

// The page's working copy put into the method as the page's store puts it;
// a page that edits no timetable leaves the method alone.
void PutWorkingCopy(const CGenericPropertyPage& page, CLumoraM48Method& method) {
    CLumoraMultDimMethod& multiDim = *method.GetMultiDimMethod();
    if (const auto* steps = dynamic_cast<const CMulDimGradientView*>(&page)) {
        const CGradientTable& table = steps->GetStepTable();
        // Index i names the same step in the table and in the two per-step settings, so the
        // table's row count bounds them too.
        for (int i = 0; i < table.GetCount(); ++i) {
            multiDim.SetRPIdentifier(i, steps->GetRPIdentifier(i));
            multiDim.SetSaltDivertTime(i, steps->GetSaltDivertTime(i));
        }
        multiDim.SetMDInfo(steps->GetInfoLines());
        multiDim.SetTransferTime(steps->GetTransferTime());
        multiDim.SetFirstDimFlowCurve(steps->GetFlowCurve());
        multiDim.SetFirstDimGradient(table);
        return;
    }
    if (const auto* gradient = dynamic_cast<const CLumoraM41PumpViewGradient*>(&page)) {
        CPumpGradient section = method.GetPumpGradient();
        // The section is a copy and goes back when it has taken the table; a refused table leaves
        // the method's gradient as it was.
        if (section.SetGradientTable(gradient->GetGradientTable())) {
            method.SetPumpGradient(section);
        }
        // A sampling page also passes the cast to the pump gradient page, so it is told apart in
        // here. Its two times are put in even when the table was refused.
        if (const auto* sampling = dynamic_cast<const CMulDimSamplGradPage*>(&page)) {
            multiDim.SetSamplingSaltDivertTime(sampling->GetSamplingSaltDivertTime());
            multiDim.SetSamplingDelayTime(sampling->GetSamplingDelayTime());
        }
        return;
    }
    if (const auto* secondDim = dynamic_cast<const CSecDimGradientPage*>(&page)) {
        CGradientTable held;
        // The read into held serves as a test: when it fails for the page's number, the page's
        // table is not put in.
        if (multiDim.GetSecDimGradient(secondDim->GetNumber(), held)) {
            multiDim.SetSecDimGradient(secondDim->GetGradientTable(), secondDim->GetNumber());
        }
    }
}

} // namespace

extern "C" {

int GetLumoraM48PageTimetable(win::HWND page, CGradientTable* rows, int* kind, int* tableNumber) {
    if (rows == nullptr || kind == nullptr || tableNumber == nullptr) {
        return 0;
    }
    const CGenericPropertyPage* found = PageOf(page);
    if (found == nullptr || !found->HasWindow()) {
        return 0;
    }
    if (const auto* steps = dynamic_cast<const CMulDimGradientView*>(found)) {
        *rows = steps->GetStepTable();
        *kind = pagetimetable::kSteps;
        *tableNumber = 0;
        return 1;
    }
    // This cast matches the sampling page too, so a second cast below decides between the two
    // kinds.
    if (const auto* gradient = dynamic_cast<const CLumoraM41PumpViewGradient*>(found)) {
        *rows = gradient->GetGradientTable();
        *kind = dynamic_cast<const CMulDimSamplGradPage*>(found) != nullptr
                    ? pagetimetable::kSamplingGradient
                    : pagetimetable::kGradient;
        *tableNumber = 0;
        return 1;
    }
    if (const auto* secondDim = dynamic_cast<const CSecDimGradientPage*>(found)) {
        *rows = secondDim->GetGradientTable();
        *kind = pagetimetable::kSecondDimension;
        *tableNumber = secondDim->GetNumber();
        return 1;
    }
    return 0;
}

int GetLumoraM48WorkingMethod(win::HWND page, CLumoraM48Method* method) {
    if (method == nullptr) {
        return 0;
    }
    const CGenericPropertyPage* found = PageOf(page);
    // No page, a page without a view and view data of another class all end as a null data
    // pointer, which the one test below catches.
    CGenericPropertyView* view = found != nullptr ? found->GetView() : nullptr;
    auto* data = dynamic_cast<CLumoraM48ViewsData*>(view != nullptr ? view->GetData() : nullptr);
    if (data == nullptr) {
        return 0;
    }
    CLumoraM48Method working = *data->GetMethod();
    // As a save: the active page stores first; every other page was stored
    // when the person left it.
    if (const CGenericPropertyPage* active = view->GetActivePage();
        active != nullptr && active->HasWindow()) {
        PutWorkingCopy(*active, working);
    }
    *method = working;
    return 1;
}
}
