// The host itself, as typed calls: the application, the main frame with its
// view list, the instrument plug-in, the open method document and its
// method, the views by kind, the command menu by item id and the instrument
// stand-in. The editor drives it directly; scripts and the command line
// drive it through ScriptSession. Whatever the plug-in asks of the person
// goes through win::UserInterface: whoever is installed there answers.
//
// The view list, in order: 0 a host view, 1 the pump view, 2 the
// autosampler view, 3 the status view, 4 a second host view (the plug-in
// may append its second-dimension view after them). A plug-in view the
// plug-in does not have is stood in for by a host view saying so.
#pragma once

#include "host/app/Instrument.h"
#include "host/app/MethodType.h"
#include "host/app/PluginLibrary.h"
#include "host/app/ProcessRecorder.h"

#include "host/records/CAuditTrailHook.h"

#include "platform/afx/WinApp.h"
#include "platform/base/Status.h"
#include "platform/hostlibs/frame/CGenericFrame.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class CCommandMenu;
class CGenericDoc;
class CLumoraM48Method;
namespace afx {
class CView;
}

namespace hostapp {

enum class ViewKind { Pump, Autosampler, Status };

class HostSession {
public:
    // The application's name is the caption of the boxes the plug-in
    // shows.
    explicit HostSession(std::ostream& out, std::string applicationName = "Quorix");
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // Loads the plug-in and makes the main window.
    base::Status Start();
    const PluginLibrary& GetPlugin() const { return m_plugin; }
    const std::string& GetApplicationName() const { return m_applicationName; }
    // The view in front while a method's views are made and first shown
    // (what is behind a box the views show then): the host's own view
    // (nullopt, the default) or a view of the plug-in.
    void SetFirstView(std::optional<ViewKind> kind) { m_firstView = kind; }

    // Methods. A new method of the type, titled after the file when given
    // (else "Untitled.l48"): nothing is asked. The open method is closed
    // only once the new one exists.
    base::Status NewMethod(MethodType type, const std::optional<std::string>& file = std::nullopt);
    // Asks the person the plug-in's method-type prompt, proposing the type
    // chosen last: the choice, or nullopt when the person cancelled.
    base::Result<std::optional<MethodType>> AskMethodType();
    // A new method made as the plug-in makes one on its own, asking what it
    // asks when it does (the method-type prompt, for a method title).
    base::Status NewMethodAsPluginAsks(const std::optional<std::string>& file);
    base::Status OpenMethod(const std::string& file);
    // The document's secure save (to the file when given): the pages store
    // their edits first, a backup and the audit trail's record are written.
    base::Status SaveMethod(const std::optional<std::string>& file = std::nullopt);
    void CloseMethod();
    // The host's validation before a direct injection: whether it goes on.
    base::Result<bool> Inject();
    // The active page of the active view stores its edits in the method; a
    // failure when a field is not accepted (its page said why).
    base::Status StoreActivePage();

    CGenericDoc* GetDocument() const { return m_document.get(); }
    // The method of the open document; null when none is open.
    const CLumoraM48Method* GetMethod() const;
    // Changes not saved: the document is modified, or a page holds an edit
    // not stored yet (a row added, deleted or cleared).
    bool HasChanges() const;
    // The whole method of the open document as text.
    std::optional<std::string> PrintDocument() const;
    // The whole method of a file as text, read without opening it in the
    // views: nothing is shown, asked or written.
    base::Result<std::string> PrintFile(const std::string& file);
    // Saves the method to the file through the document's secure save, as
    // a save of the method opened there would, without showing it: the
    // read-only refusal, the backup and the trail's record are the same.
    base::Status SaveMethodTo(const CLumoraM48Method& method, const std::string& file);

    // The reason the audit trail records when the configuration asks for
    // one: this text for every save, or (nullopt, the default) the reason
    // prompt.
    void SetAuditReason(const std::optional<std::string>& reason);

    // Views.
    CGenericFrame& GetFrame() { return m_frame; }
    const CGenericFrame& GetFrame() const { return m_frame; }
    afx::CView* GetView(ViewKind kind) const;
    std::optional<ViewKind> GetActiveViewKind() const;
    base::Status ShowView(ViewKind kind);
    // The window a person looks at: the active page of the active view (its
    // child panels included), or the null handle; the active view's window.
    win::HWND ActiveSurface() const;
    win::HWND ActiveView() const;
    // The person asks the active view for help with a topic selector: the
    // view's answer (1 when it showed help), none without a view.
    std::optional<int> AskHelp(int selector);

    // The instrument's command menus and their items by id.
    const std::vector<CCommandMenu*>& GetCommandMenus() const { return m_frame.GetCommandMenus(); }
    // The menu that has the item (or a handler for the command); null when
    // none has.
    CCommandMenu* MenuOf(int id) const;
    std::optional<bool> IsMenuItemEnabled(int id) const;
    base::Status InvokeMenuItem(int id);
    // The command menu's check before an instrument operation; none
    // without a menu.
    std::optional<int> ValidateMethod(int reason);
    // A shared status item of the host (the command menu enables its
    // commands by them).
    void SetSharedStatus(int item, int value);

    // The instrument.
    Instrument& GetInstrument() { return m_instrument; }
    base::Status SendStatus(const CInletSystemStatus& status) {
        return m_instrument.SendStatus(status);
    }
    base::Status SendMultiDimStatus(const CMulDimStatusBlock& block) {
        return m_instrument.SendMultiDimStatus(block);
    }
    base::Status Send2DOnlyStatus(const CMulDimStatusBlock& block) {
        return m_instrument.Send2DOnlyStatus(block);
    }
    base::Status SendPageMode(int mode) { return m_instrument.SendPageMode(mode); }
    base::Status ResetComms() { return m_instrument.ResetComms(); }
    // Runs the method as the person has it now: the active page stores its
    // edits first, as a save does.
    base::Status StartRun();
    base::Status StopRun() { return m_instrument.StopRun(); }

    // While on, programs the plug-in starts are reported and remembered
    // instead of started (scripts run headless).
    void RecordProcesses(bool on);
    const std::optional<win::ProcessRequest>& LastProcess() const { return m_processes.Last(); }

private:
    base::Result<std::unique_ptr<CGenericDoc>> CreateDocument() const;
    // A document of the file, not shown in any view.
    base::Result<std::unique_ptr<CGenericDoc>> ReadDocument(const std::string& file) const;
    // The document becomes the open one, shown in new views.
    void Adopt(std::unique_ptr<CGenericDoc> document);
    void CreateViews();
    void DestroyViews();
    // The views' first display, then the plug-in's own views join the list.
    void InitialUpdateViews();
    void ClearPageChanges();
    afx::CView* MakePluginView(const afx::CRuntimeClass* cls, const std::string& missing);

    std::ostream& m_out;
    std::string m_applicationName;
    afx::CWinApp m_app;
    CGenericFrame m_frame;
    PluginLibrary m_plugin;
    Instrument m_instrument;
    ProcessRecorder m_processes;
    MethodType m_lastType = MethodType::Single;
    std::optional<ViewKind> m_firstView;
    std::unique_ptr<CCommandMenu> m_menu;
    std::unique_ptr<CGenericDoc> m_document;
    std::vector<std::unique_ptr<afx::CView>> m_views;
    // Every secure save of the session appends to the method's audit
    // trail; a reason, when the configuration asks for one, is asked with
    // the reason prompt.
    CAuditTrailHook m_auditTrail;
};

} // namespace hostapp
