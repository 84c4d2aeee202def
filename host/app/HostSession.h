// The host itself: the application, the main frame with its view list, the
// instrument plug-in, the open method document and its views. Scripts and
// the command line drive it; the simulated user answers what it asks.
//
// The view list, in order: 0 a host view, 1 the pump view, 2 the
// autosampler view, 3 the status view, 4 a second host view (the plug-in
// may append its second-dimension view after them). A plug-in view the
// plug-in does not have is stood in for by a host view saying so.
#pragma once

#include "host/app/InletKernelStandIn.h"
#include "host/app/PluginLibrary.h"
#include "host/app/ProcessRecorder.h"
#include "host/app/SimulatedRun.h"
#include "host/script/ScriptHost.h"

#include "host/records/CAuditTrailHook.h"

#include "platform/afx/WinApp.h"
#include "platform/hostlibs/frame/CGenericFrame.h"
#include "platform/hostlibs/status/CInletSystemStatus.h"
#include "platform/hostlibs/status/CMulDimStatusBlock.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class CCommandMenu;
class CGenericDoc;
namespace afx {
class CView;
}
namespace simuser {
class SimulatedUser;
}

namespace hostapp {

class HostSession : public hostscript::ScriptHost {
public:
    HostSession(simuser::SimulatedUser& user, std::ostream& out);
    ~HostSession() override;

    // Loads the plug-in and makes the main window; false with the reason.
    bool Start(std::string& error);

    // ScriptHost
    hostscript::HostError New(const std::optional<std::string>& file,
                              const std::optional<std::string>& type) override;
    hostscript::HostError Open(const std::string& file) override;
    hostscript::HostError Inject() override;
    hostscript::HostError Save(const std::optional<std::string>& file) override;
    hostscript::HostError Close() override;
    hostscript::HostError ShowView(const std::string& name) override;
    hostscript::HostError Menu(const std::string& item) override;
    hostscript::HostError SetKernelRunning(bool running) override;
    std::optional<hostscript::KernelCall> LastKernelRequest() override;
    std::optional<hostscript::ProcessCall> LastProcess() override;
    // While on, programs the plug-in starts are reported and remembered
    // instead of started (scripts run headless).
    hostscript::HostError RecordProcesses(bool on) override;
    std::optional<int> ValidateMethod(int reason) override;
    std::optional<bool> IsMenuItemEnabled(const std::string& item) override;
    std::string DescribeMenus() override;
    hostscript::HostError KernelSends(const std::vector<std::string>& words) override;
    hostscript::HostError SetSharedStatus(int item, int value) override;
    std::optional<int> AskHelp(int selector) override;
    win::HWND ActiveSurface() override;
    win::HWND ActiveView() override;

    // The whole method of the open document as text.
    std::optional<std::string> PrintDocument() const;
    // The whole method of a file as text, read without opening it in the
    // views: nothing is shown, asked or written. The reason when the file
    // cannot be read.
    hostscript::HostError PrintFile(const std::string& file, std::string& text);
    CGenericDoc* GetDocument() const { return m_document.get(); }
    CGenericFrame& GetFrame() { return m_frame; }
    const PluginLibrary& Plugin() const { return m_plugin; }

    // The reason the audit trail records when the configuration asks for
    // one: this text for every save, or (nullopt, the default) the reason
    // prompt.
    void SetAuditReason(const std::optional<std::string>& reason);

    // The radio caption of the method-type prompt for a --type word.
    static std::optional<std::string> PromptChoiceFor(const std::string& type);

private:
    hostscript::HostError CreateDocument(std::unique_ptr<CGenericDoc>& document);
    void CreateViews();
    void DestroyViews();
    // The views' first display, then the plug-in's own views join the list.
    void InitialUpdateViews();
    // Sends the status record to the status view; false without one.
    bool SendStatus();
    // Starts the simulated run of the open method.
    hostscript::HostError StartRun();
    // The menu and id of an item: its caption, or "#ID" for a command that
    // has a handler but no item. Null menu when none has it.
    std::pair<CCommandMenu*, int> FindMenuItem(const std::string& item) const;
    afx::CView* MakePluginView(const afx::CRuntimeClass* cls, const std::string& missing);

    simuser::SimulatedUser& m_user;
    std::ostream& m_out;
    afx::CWinApp m_app;
    CGenericFrame m_frame;
    PluginLibrary m_plugin;
    InletKernelStandIn m_kernel;
    ProcessRecorder m_processes;
    // What the instrument sent last; fields a script does not give keep
    // these values.
    CInletSystemStatus m_lastStatus;
    // The run the instrument simulates (kernel run), and when it started on
    // the virtual clock.
    std::optional<SimulatedRun> m_run;
    std::uint64_t m_runStart = 0;
    CMulDimStatusBlock m_lastBlock;
    // Blocks a script queued ("kernel queue mdstatus ..."): posted to the
    // status view just before the next kernel message, as an instrument
    // whose messages are still on their way. Kept here until delivered.
    std::vector<CMulDimStatusBlock> m_queuedBlocks;
    std::vector<std::unique_ptr<CMulDimStatusBlock>> m_postedBlocks;
    std::unique_ptr<CCommandMenu> m_menu;
    std::unique_ptr<CGenericDoc> m_document;
    std::vector<std::unique_ptr<afx::CView>> m_views;
    // Every secure save of the session appends to the method's audit
    // trail; a reason, when the configuration asks for one, is asked with
    // the reason prompt.
    CAuditTrailHook m_auditTrail;
};

} // namespace hostapp
