// CLumoraM48PumpView: the tabbed view in which the pump part of a method is
// edited, and the hub of the pump pages.
//
// Which pages exist depends on the editor mode, derived afresh from the
// configuration each time it is asked (GetNewEditorMode):
//   modes 0 and 1 (single dimension, custom two-dimension with the second
//   pump): "Mobile Phase", "Column", "Rapid Equil", "I/O", "Events",
//   "Method Type", "Note" and the swap page "Gradient" at index 7;
//   modes 2 and 3 (comprehensive step, comprehensive sampling): the same
//   without "Rapid Equil", the swap page at index 6 being "1D Gradient"
//   (mode 2) or "1D Sampling Gradient" (mode 3).
// After the swap page come the second-dimension pages, one for each
// second-dimension table ("2D-n", or "P84" outside comprehensive methods),
// which the second-dimension view (CSecDimView, owned here, never shown)
// builds and keeps in step with the method. The second-dimension view and
// the swap pages of comprehensive methods belong to the multi-dimensional
// subsystem above this one: they are made by class name and reached
// through the interfaces of plugin/core (CSecDimViewLink, CStepTableLink). ConfigurePages converts
// the page set when the mode changes: the swap page is made anew whenever the mode moves between
// the groups {0, 1}, {2} and {3}.
//
// Opening a method stores its multi-dimensional type as "Last Method Type
// in Editor", so that the mode follows the method from then on, and checks
// once that the configured hardware can run it.
#pragma once

#include "plugin/core/CPumpViewHooks.h"

#include "platform/hostlibs/propertyview/CGenericPropertyView.h"
#include "platform/methodlib/MDMethodTypes.h"

#include <memory>
#include <string>

class CGenericFrame;
class CGenericPropertyPage;
class CLumoraM41PumpViewInitConds;
class CLumoraM48Method;
class CSecDimViewLink;

class CLumoraM48PumpView : public CGenericPropertyView, public CPumpViewHooks {
    LUMORA_DECLARE_DYNCREATE(CLumoraM48PumpView)
public:
    static constexpr const char* s_pszViewName = "Lumora M48";
    static constexpr const char* s_pszHelpFileName = "Inlets.HLP";
    // The child window id of the second-dimension view's window.
    static constexpr int s_nSecDimViewID = 59658;
    // The texts of the hardware check.
    static const std::string s_strP84Required;
    static const std::string s_strValveRequired;
    // The warning when the method's type cannot be stored for the editor.
    static const std::string s_strTypeNotStored;

    // The pages of the mode the configuration gives now, and the
    // second-dimension view.
    CLumoraM48PumpView();
    ~CLumoraM48PumpView() override;

    // The second-dimension view, and what this view asks of it; null only if
    // the library lacks it.
    CGenericPropertyView* GetSecDimView() const { return m_pSecDimView.get(); }
    CSecDimViewLink* GetSecDimLink() const { return m_pSecDimLink; }
    // The editor mode the configuration gives now (not the one the pages
    // were built for: GetEditorMode).
    static LumoraM41MDMethodTypes::EDITOR_MODE GetNewEditorMode();
    // The swap page's index for GetNewEditorMode: 7 in modes 0 and 1, 6 in
    // modes 2 and 3.
    static int GetSwapPageIndex();
    // The mode the present page set was built for.
    LumoraM41MDMethodTypes::EDITOR_MODE GetEditorMode() const { return m_eEditorMode; }
    CGenericPropertyPage* GetSwapPage() const { return m_pSwapPage; }
    CLumoraM41PumpViewInitConds* GetInitCondsPage() const { return m_pInitCondsPage; }

    // CPumpViewHooks. Rebuilds the page set for the editor mode in force.
    void ConfigurePages() override;
    win::HWND GetSecDimViewWindow() const override;

    // Removes the first page, in tab order, whose caption is exactly this;
    // false when none has it.
    bool RemoveConfigPage(const std::string& caption);
    // Shows, in one plain box, what the method needs that the configured
    // hardware lacks; nothing when it lacks nothing.
    void CheckConfigurationWithCurrentMethod(const CLumoraM48Method& method);
    // Gives the second-dimension view the method and this view as the
    // owner of its pages.
    void InitSecDimView();
    // Makes the second-dimension view's window in the frame when it has
    // none.
    void AddSecDimView(CGenericFrame* frame);
    // Puts the second-dimension view at the end of the frame's view list
    // (when it has a window and the list holds the host's five views).
    void UpdateViewsList(CGenericFrame* frame);

    void OnInitialUpdate() override;

    // Handlers.
    win::LRESULT OnHelp(win::WPARAM helpCommand, win::LPARAM topic);
    // A second-dimension table is to be added (code 2) or deleted (code 3,
    // number the table's): the swap page carries it out.
    win::LRESULT OnUpdateSecDimGradList(win::WPARAM code, win::LPARAM number);
    // Forwards a status message of this library, with the data block its
    // receiver reads, to every window inside the view; 1 when it was
    // forwarded, 0 when it was refused.
    win::LRESULT OnCopyData(win::WPARAM sender, const win::CopyData* data);

protected:
    void DeclareMessageMap(afx::MessageMap& map) override;

private:
    // A new swap page for the mode (the step page is given the
    // second-dimension view).
    CGenericPropertyPage* MakeSwapPage(LumoraM41MDMethodTypes::EDITOR_MODE mode);
    // The swap page of the new mode when it differs from the present one,
    // with "Rapid Equil" inserted or removed as the change needs; null when
    // the present swap page stays.
    CGenericPropertyPage* ChangePageSet(LumoraM41MDMethodTypes::EDITOR_MODE newMode,
                                        LumoraM41MDMethodTypes::EDITOR_MODE oldMode);
    static CGenericFrame* MainFrame();
    void RecalcFrameLayout();

    std::unique_ptr<CGenericPropertyView> m_pSecDimView;
    CSecDimViewLink* m_pSecDimLink = nullptr;
    CGenericPropertyPage* m_pSwapPage = nullptr;
    CLumoraM41PumpViewInitConds* m_pInitCondsPage = nullptr;
    LumoraM41MDMethodTypes::EDITOR_MODE m_eEditorMode =
        LumoraM41MDMethodTypes::EDITOR_SINGLE_DIMENSION;
};

extern "C" {
// The host calls it once the views exist: the second-dimension view of the
// pump view becomes the last entry of the frame's view list.
void UpdateViewsList(CGenericFrame* frame);
}
