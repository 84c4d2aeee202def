#include "host/app/HostSession.h"

#include "host/app/HostView.h"
#include "host/app/KernelStatusFields.h"

#include "platform/archive/CArchiveS.h"
#include "platform/archive/CGenericPrint.h"
#include "platform/hostlibs/document/CGenericData.h"
#include "platform/hostlibs/document/CGenericDoc.h"
#include "platform/hostlibs/frame/CCommandMenu.h"
#include "platform/hostlibs/inletutil/InletMessages.h"
#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"
#include "platform/hostlibs/propertyview/CGenericPropertyView.h"
#include "platform/hostlibs/shell/QuorixWindow.h"
#include "platform/hostlibs/status/SharedStatus.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/simuser/SimulatedUser.h"
#include "platform/text/NumberText.h"
#include "platform/win/Help.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Timers.h"
#include "platform/win/Window.h"

#include <filesystem>
#include <string_view>

namespace hostapp {
namespace {

constexpr int kFirstViewId = 0xE900;
constexpr const char* kUntitled = "Untitled.l48";
// The instrument reports the run this often, on the virtual clock.
constexpr std::uint32_t kRunStatusPeriodMs = 1000;

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

} // namespace

HostSession::HostSession(simuser::SimulatedUser& user, std::ostream& out)
    : m_user(user), m_out(out), m_app("Quorix"), m_kernel(out), m_processes(out) {
    // An idle instrument: ready, no error, nothing running.
    m_lastStatus.SetReadyState(1);
    m_auditTrail.SetReasonPrompt(&CAuditTrailHook::AskReason);
}

HostSession::~HostSession() {
    Close();
    m_menu.reset();
    m_kernel.Stop();
    m_processes.Uninstall();
    SetQuorixWindow({});
    m_app.m_pMainWnd = nullptr;
}

bool HostSession::Start(std::string& error) {
    if (!m_plugin.Load(error)) {
        return false;
    }
    if (!m_frame.HasWindow() && !m_frame.Create("Quorix")) {
        error = "cannot create the main window";
        return false;
    }
    m_app.m_pMainWnd = &m_frame;
    m_app.m_pszHelpFilePath = "Quorix.HLP";
    SetQuorixWindow(m_frame.m_hWnd);
    m_kernel.Start();
    // The shared status of an idle instrument that takes direct commands.
    QXStatusSetInt(2, 1);
    QXStatusSetInt(51, 0);
    QXStatusSetInt(52, 0);
    // The instrument's command menu, when the plug-in has one.
    if (!m_menu) {
        afx::CObject* object = afx::CRuntimeClass::CreateObject("CLumoraM48Menu");
        m_menu.reset(afx::DynamicDowncast<CCommandMenu>(object));
        if (m_menu) {
            m_frame.AddCommandMenu(m_menu.get());
        } else {
            delete object;
        }
    }
    return true;
}

std::optional<std::string> HostSession::PromptChoiceFor(const std::string& type) {
    if (type == "single") {
        return "Single Dimension";
    }
    if (type == "custom") {
        return "Custom Two Dimension";
    }
    if (type == "step") {
        return "Comprehensive Two Dimension Step";
    }
    if (type == "sampling") {
        return "Comprehensive Two Dimension Sampling";
    }
    return std::nullopt;
}

hostscript::HostError HostSession::CreateDocument(std::unique_ptr<CGenericDoc>& document) {
    const afx::CRuntimeClass* cls = m_plugin.GetDocumentClass();
    afx::CObject* object = cls != nullptr ? cls->CreateObject() : nullptr;
    document.reset(afx::DynamicDowncast<CGenericDoc>(object));
    if (!document) {
        delete object;
        return "the plug-in's document class cannot be created";
    }
    return std::nullopt;
}

afx::CView* HostSession::MakePluginView(const afx::CRuntimeClass* cls, const std::string& missing) {
    if (cls != nullptr) {
        afx::CObject* object = cls->CreateObject();
        if (auto* view = afx::DynamicDowncast<afx::CView>(object)) {
            return view;
        }
        delete object;
    }
    return new CHostView(missing);
}

void HostSession::CreateViews() {
    m_views.clear();
    m_views.emplace_back(new CHostView("Quorix: the method " + m_document->GetTitle()));
    m_views.emplace_back(
        MakePluginView(m_plugin.GetPumpViewClass(), "The pump view is not available."));
    m_views.emplace_back(MakePluginView(afx::CRuntimeClass::FromName("CLumoraM48AutosamplerView"),
                                        "The autosampler view is not available."));
    m_views.emplace_back(MakePluginView(afx::CRuntimeClass::FromName("CMulDimStatusView"),
                                        "The status view is not available."));
    m_views.emplace_back(new CHostView("Quorix: run queue"));

    std::vector<afx::CView*> list;
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        afx::CView* view = m_views[i].get();
        m_document->AddView(view);
        m_frame.MakeViewWindow(view, kFirstViewId + static_cast<int>(i));
        list.push_back(view);
    }
    m_frame.SetViewList(list);
    m_frame.SwitchView(list[0], true);
}

void HostSession::InitialUpdateViews() {
    for (auto& view : m_views) {
        view->OnInitialUpdate();
    }
    m_plugin.UpdateViewsList(m_frame);
}

void HostSession::DestroyViews() {
    m_frame.SetViewList({});
    for (auto& view : m_views) {
        m_frame.RemoveView(view.get());
    }
    // Newest first, as the host would tear its windows down.
    while (!m_views.empty()) {
        m_views.pop_back();
    }
    win::PumpMessages();
}

hostscript::HostError HostSession::New(const std::optional<std::string>& file,
                                       const std::optional<std::string>& type) {
    std::optional<std::string> choice;
    if (type) {
        choice = PromptChoiceFor(*type);
        if (!choice) {
            return "unknown method type \"" + *type + "\" (single, custom, step or sampling)";
        }
    }
    Close();
    std::unique_ptr<CGenericDoc> document;
    if (auto error = CreateDocument(document)) {
        return error;
    }
    m_document = std::move(document);
    m_document->SetTitle(file ? FileName(*file) : kUntitled);
    CreateViews();
    if (choice) {
        m_user.OnModal([caption = *choice](simuser::SimulatedUser& u, win::HWND) {
            u.Click(caption);
            u.Click("OK");
        });
    }
    if (!m_document->OnNewDocument()) {
        const std::string reason = m_document->GetErrorText();
        Close();
        return "cannot create a new method: " + reason;
    }
    if (file) {
        m_document->SetPathName(*file);
    }
    InitialUpdateViews();
    return std::nullopt;
}

hostscript::HostError HostSession::Open(const std::string& file) {
    Close();
    std::unique_ptr<CGenericDoc> document;
    if (auto error = CreateDocument(document)) {
        return error;
    }
    // The method comes from the file: the document is not yet any view's,
    // so opening asks nothing of the person.
    if (!document->OnOpenDocument(file)) {
        return "cannot open " + file + ": " + document->GetErrorText();
    }
    m_document = std::move(document);
    CreateViews();
    InitialUpdateViews();
    return std::nullopt;
}

void HostSession::SetAuditReason(const std::optional<std::string>& reason) {
    if (reason) {
        m_auditTrail.SetReasonPrompt([reason] { return reason; });
    } else {
        m_auditTrail.SetReasonPrompt(&CAuditTrailHook::AskReason);
    }
}

hostscript::HostError HostSession::PrintFile(const std::string& file, std::string& text) {
    std::unique_ptr<CGenericDoc> document;
    if (auto error = CreateDocument(document)) {
        return error;
    }
    if (!document->OnOpenDocument(file)) {
        return "cannot open " + file + ": " + document->GetErrorText();
    }
    CGenericPrint print;
    document->Print(&print);
    text = print.GetText();
    document->OnCloseDocument();
    return std::nullopt;
}

hostscript::HostError HostSession::Inject() {
    if (!m_document) {
        return "no method is open";
    }
    const int goOn = m_document->ValidateData(CGenericData::s_nValidateInject);
    m_out << (goOn ? "inject: the method is validated and saved\n"
                   : "inject: the injection does not go on\n");
    return std::nullopt;
}

hostscript::HostError HostSession::Save(const std::optional<std::string>& file) {
    if (!m_document) {
        return "no method is open";
    }
    const std::string path = file ? *file : m_document->GetPathName();
    if (path.empty()) {
        return "the method " + m_document->GetTitle() + " has no file name: save FILE";
    }
    if (!m_document->OnSaveDocument(path)) {
        const std::string reason = m_document->GetErrorText();
        return "cannot save " + path + (reason.empty() ? std::string() : ": " + reason);
    }
    return std::nullopt;
}

hostscript::HostError HostSession::Close() {
    if (!m_document) {
        return std::nullopt;
    }
    // The data goes while the views still exist, so that it can tell them.
    m_document->OnCloseDocument();
    m_document.reset();
    DestroyViews();
    win::PumpMessages();
    return std::nullopt;
}

hostscript::HostError HostSession::ShowView(const std::string& name) {
    if (!m_document) {
        return "no method is open";
    }
    int index = -1;
    if (name == "pump") {
        index = 1;
    } else if (name == "autosampler") {
        index = 2;
    } else if (name == "status") {
        index = 3;
    } else {
        return "unknown view \"" + name + "\" (pump, autosampler or status)";
    }
    afx::CView* view = m_frame.GetView(index);
    if (view == nullptr || !m_frame.SwitchView(view, true)) {
        return "the " + name + " view cannot be shown";
    }
    return std::nullopt;
}

hostscript::HostError HostSession::Menu(const std::string& item) {
    const auto [menu, id] = FindMenuItem(item);
    if (menu == nullptr) {
        return "no menu has an item \"" + item + "\"; the items are:\n" + DescribeMenus();
    }
    if (!menu->IsEnabled(id)) {
        return "the menu item \"" + item + "\" is disabled";
    }
    menu->Invoke(id);
    return std::nullopt;
}

hostscript::HostError HostSession::SetKernelRunning(bool running) {
    if (running) {
        m_kernel.Start();
    } else {
        m_kernel.Stop();
    }
    return std::nullopt;
}

std::optional<hostscript::KernelCall> HostSession::LastKernelRequest() {
    if (m_kernel.Requests().empty()) {
        return std::nullopt;
    }
    const KernelRequest& last = m_kernel.Requests().back();
    return hostscript::KernelCall{last.name, last.parameters};
}

std::optional<hostscript::ProcessCall> HostSession::LastProcess() {
    return m_processes.Last();
}

hostscript::HostError HostSession::RecordProcesses(bool on) {
    if (on) {
        m_processes.Install();
    } else {
        m_processes.Uninstall();
    }
    return std::nullopt;
}

std::optional<int> HostSession::ValidateMethod(int reason) {
    if (m_frame.GetCommandMenus().empty()) {
        return std::nullopt;
    }
    return m_frame.GetCommandMenus().front()->ValidateMethod(reason);
}

std::pair<CCommandMenu*, int> HostSession::FindMenuItem(const std::string& item) const {
    std::optional<int> id;
    if (item.size() > 1 && item[0] == '#') {
        id = text::ParseInt(std::string_view(item).substr(1));
    }
    for (CCommandMenu* menu : m_frame.GetCommandMenus()) {
        if (id) {
            if (*id > 0 && menu->HasCommandHandler(*id)) {
                return {menu, *id};
            }
        } else if (const int found = menu->FindItem(item)) {
            return {menu, found};
        }
    }
    return {nullptr, 0};
}

std::optional<bool> HostSession::IsMenuItemEnabled(const std::string& item) {
    const auto [menu, id] = FindMenuItem(item);
    if (menu == nullptr) {
        return std::nullopt;
    }
    return menu->IsEnabled(id);
}

std::string HostSession::DescribeMenus() {
    std::string out;
    for (CCommandMenu* menu : m_frame.GetCommandMenus()) {
        out += "menu " + menu->GetResourceName() + "\n";
        for (const CCommandMenuItem& entry : menu->GetItems()) {
            if (entry.IsSeparator()) {
                continue;
            }
            out += "  \"" + entry.strCaption + "\" #" + std::to_string(entry.nID) +
                   (menu->IsEnabled(entry.nID) ? "" : " [disabled]") + "\n";
        }
    }
    return out;
}

hostscript::HostError HostSession::KernelSends(const std::vector<std::string>& words) {
    if (words.empty()) {
        return "usage: kernel status|mdstatus|block2d FIELD=VALUE ..., kernel mode N, kernel reset";
    }
    if (!m_kernel.IsRunning()) {
        return "the instrument-control process is not running (kernel on)";
    }
    // The status view receives what the instrument sends.
    afx::CView* view = m_frame.GetView(3);
    if (m_document == nullptr || view == nullptr || !view->HasWindow()) {
        return "no status view is open";
    }
    const win::HWND target = view->m_hWnd;
    if (words[0] == "queue") {
        if (words.size() < 2 || words[1] != "mdstatus") {
            return "usage: kernel queue mdstatus FIELD=VALUE ...";
        }
        CMulDimStatusBlock next = m_lastBlock;
        if (std::string error =
                ApplyBlockFields(std::vector<std::string>(words.begin() + 2, words.end()), next);
            !error.empty()) {
            return error;
        }
        m_lastBlock = next;
        m_queuedBlocks.push_back(next);
        return std::nullopt;
    }
    // What was queued is on its way first.
    for (const CMulDimStatusBlock& queued : m_queuedBlocks) {
        m_postedBlocks.push_back(std::make_unique<CMulDimStatusBlock>(queued));
        win::PostMessage(target, win::RegisterWindowMessage("Orvanta_LumoraMulDimStatusDirect"), 0,
                         reinterpret_cast<win::LPARAM>(m_postedBlocks.back()->Data()));
    }
    m_queuedBlocks.clear();
    const std::vector<std::string> fields(words.begin() + 1, words.end());
    const std::string& what = words[0];
    if (what != "run") {
        m_kernel.StopTicking(); // a status the script gives ends a simulated run
    }
    if (what == "status") {
        CInletSystemStatus next = m_lastStatus;
        if (std::string error = ApplyStatusFields(fields, next); !error.empty()) {
            return error;
        }
        m_lastStatus = next;
        SendStatus();
        return std::nullopt;
    }
    if (what == "run" && fields.empty()) {
        return StartRun();
    }
    if (what == "mdstatus" || what == "block2d") {
        CMulDimStatusBlock next = m_lastBlock;
        if (std::string error = ApplyBlockFields(fields, next); !error.empty()) {
            return error;
        }
        m_lastBlock = next;
        const char* name = what == "mdstatus" ? "Orvanta_LumoraMulDimStatusDirect"
                                              : "Orvanta_LumoraMulDimStatusDirect2DOnly";
        win::SendMessage(target, win::RegisterWindowMessage(name), 0,
                         reinterpret_cast<win::LPARAM>(m_lastBlock.Data()));
        return std::nullopt;
    }
    if (what == "mode") {
        const auto mode = fields.size() == 1 ? text::ParseInt(fields[0]) : std::nullopt;
        if (!mode) {
            return "usage: kernel mode N";
        }
        win::SendMessage(target,
                         win::RegisterWindowMessage("Orvanta_LumoraMulDimStatusDirectPageUpdate"),
                         static_cast<win::WPARAM>(*mode), 0);
        return std::nullopt;
    }
    if (what == "reset" && fields.empty()) {
        win::SendMessage(
            target, win::RegisterWindowMessage("Orvanta_LumoraMulDimStatusDirectResetComms"), 0, 0);
        return std::nullopt;
    }
    return "unknown kernel message \"" + what +
           "\" (status, mdstatus, block2d, mode, reset or run)";
}

bool HostSession::SendStatus() {
    afx::CView* view = m_frame.GetView(3);
    if (view == nullptr || !view->HasWindow()) {
        return false;
    }
    win::SendMessage(view->m_hWnd, WM_INLETKERNEL_SYSTEMSTATUS, 0,
                     reinterpret_cast<win::LPARAM>(&m_lastStatus));
    return true;
}

hostscript::HostError HostSession::StartRun() {
    // The instrument gets the method as the host stores it.
    CArchiveS stored;
    if (!m_document->Serialize(stored) || !stored.IsOk()) {
        return "the method cannot be handed to the instrument: " + stored.GetError();
    }
    CArchiveS loading(stored.GetBuffer());
    CLumoraM48Method method;
    if (!method.Serialize(loading) || !loading.IsOk()) {
        return "the instrument cannot read the method: " + loading.GetError();
    }
    m_run = SimulatedRun::For(method, m_plugin);
    m_runStart = win::ClockNow();
    const auto tick = [this] {
        const float minutes = static_cast<float>(win::ClockNow() - m_runStart) / 60000.0f;
        m_lastStatus = m_run->StatusAt(minutes, m_lastStatus);
        SendStatus();
        if (m_lastStatus.GetRunning() == 0) {
            m_kernel.StopTicking();
        }
    };
    tick();
    if (m_lastStatus.GetRunning() != 0) {
        m_kernel.StartTicking(tick, kRunStatusPeriodMs);
    }
    return std::nullopt;
}

std::optional<int> HostSession::AskHelp(int selector) {
    afx::CView* view = m_frame.GetActiveView();
    if (view == nullptr || !view->HasWindow()) {
        return std::nullopt;
    }
    return static_cast<int>(
        win::SendMessage(view->m_hWnd, WM_WINDOWHELP, win::HELP_CONTEXT, selector));
}

hostscript::HostError HostSession::SetSharedStatus(int item, int value) {
    QXStatusSetInt(item, value);
    return std::nullopt;
}

win::HWND HostSession::ActiveSurface() {
    afx::CView* view = m_frame.GetActiveView();
    if (view == nullptr) {
        return {};
    }
    if (auto* tabbed = afx::DynamicDowncast<CGenericPropertyView>(view)) {
        if (CGenericPropertyPage* page = tabbed->GetActivePage();
            page != nullptr && page->HasWindow()) {
            return page->m_hWnd;
        }
    }
    return view->m_hWnd;
}

win::HWND HostSession::ActiveView() {
    afx::CView* view = m_frame.GetActiveView();
    return view != nullptr ? view->m_hWnd : win::HWND{};
}

std::optional<std::string> HostSession::PrintDocument() const {
    if (!m_document) {
        return std::nullopt;
    }
    CGenericPrint print;
    m_document->Print(&print);
    return print.GetText();
}

} // namespace hostapp
