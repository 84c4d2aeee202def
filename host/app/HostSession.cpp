/*
 * Runs one host session around the plug-in: Start loads it and makes the main window, after which
 * at most one method document is open at a time. Making or opening a method yields a document;
 * CreateViews builds the view windows for it, InitialUpdateViews gives them their first display,
 * and CloseMethod undoes this before another method takes its place. The session owns the document
 * and the views it makes, while the frame works on plain pointers to those views, so its list is
 * emptied before they are destroyed. PrintFile and SaveMethodTo work on a document of their own
 * and leave the open one alone.
 */
#include "host/app/HostSession.h"

#include "host/app/HostView.h"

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
#include "platform/win/Help.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Window.h"

#include <filesystem>

namespace hostapp {
namespace {

// The window id of a view is this plus its place in the list, so the five views get 0xE900 to
// 0xE904.
constexpr int kFirstViewId = 0xE900;
constexpr const char* kUntitled = "Untitled.l48";

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// These places must match the order in which CreateViews fills m_views. Place 0 is the host's own
// view, which has no kind.
int IndexOf(ViewKind kind) {
    switch (kind) {
    case ViewKind::Pump:
        return 1;
    case ViewKind::Autosampler:
        return 2;
    case ViewKind::Status:
        return 3;
    }
    return -1;
}

const char* NameOf(ViewKind kind) {
    switch (kind) {
    case ViewKind::Pump:
        return "pump";
    case ViewKind::Autosampler:
        return "autosampler";
    case ViewKind::Status:
        return "status";
    }
    return "";
}

} // namespace

HostSession::HostSession(std::ostream& out, std::string applicationName)
    : m_out(out), m_applicationName(std::move(applicationName)), m_app(m_applicationName),
      m_instrument(out,
                   [this] {
                       // Looked up on each call, so the answer follows methods being opened and
                       // closed. CloseMethod resets m_document before the views go, and from then
                       // on this gives the null handle without looking for a view.
                       afx::CView* view = m_document ? GetView(ViewKind::Status) : nullptr;
                       return view != nullptr && view->HasWindow() ? view->m_hWnd : win::HWND{};
                   }),
      m_processes(out) {
    m_auditTrail.SetReasonPrompt(&CAuditTrailHook::AskReason);
    m_auditTrail.Install();
}

// The method is closed first, while the frame, the menu and the kernel are still there. m_pMainWnd
// is cleared because m_frame, declared after m_app, is destroyed before it and would leave a
// dangling pointer.
HostSession::~HostSession() {
    CloseMethod();
    m_menu.reset();
    m_instrument.StopKernel();
    m_processes.Uninstall();
    m_auditTrail.Uninstall();
    SetQuorixWindow({});
    m_app.m_pMainWnd = nullptr;
}

// The window and the menu are made when they do not exist yet, so a second call does not make
// another pair.
base::Status HostSession::Start() {
    if (base::Status loaded = m_plugin.Load(); !loaded.IsOk()) {
        return loaded;
    }
    if (!m_frame.HasWindow() && !m_frame.Create(m_applicationName)) {
        return base::Status::Failure("cannot create the main window");
    }
    m_app.m_pMainWnd = &m_frame;
    m_app.m_pszHelpFilePath = "Quorix.HLP";
    SetQuorixWindow(m_frame.m_hWnd);
    m_instrument.StartKernel();
    // The shared status of an idle instrument that takes direct commands.
    QXStatusSetInt(2, 1);
    QXStatusSetInt(51, 0);
    QXStatusSetInt(52, 0);
    // The instrument's command menu, when the plug-in has one.
    if (!m_menu) {
        // When no object is made or it is of another type, the downcast gives null and the object
        // is deleted here. The session then runs without this menu, which MenuOf and
        // ValidateMethod allow for.
        afx::CObject* object = afx::CRuntimeClass::CreateObject("CLumoraM48Menu");
        m_menu.reset(afx::DynamicDowncast<CCommandMenu>(object));
        if (m_menu) {
            m_frame.AddCommandMenu(m_menu.get());
        } else {
            delete object;
        }
    }
    return {};
}

// The unique_ptr takes ownership when the object is a document. Otherwise it stays null and the
// raw object has to be deleted here; deleting null is harmless.
base::Result<std::unique_ptr<CGenericDoc>> HostSession::CreateDocument() const {
    const afx::CRuntimeClass* cls = m_plugin.GetDocumentClass();
    afx::CObject* object = cls != nullptr ? cls->CreateObject() : nullptr;
    std::unique_ptr<CGenericDoc> document(afx::DynamicDowncast<CGenericDoc>(object));
    if (!document) {
        delete object;
        return base::Status::Failure("the plug-in's document class cannot be created");
    }
    return document;
}

// A failure destroys this new document and nothing else, so OpenMethod can report it with the old
// method still open.
base::Result<std::unique_ptr<CGenericDoc>>
HostSession::ReadDocument(const std::string& file) const {
    auto made = CreateDocument();
    if (!made.IsOk()) {
        return made;
    }
    std::unique_ptr<CGenericDoc> document = std::move(made).Value();
    // Its data exists before the file is read into it, so that reading
    // asks nothing of the person (whatever method is open meanwhile).
    if (!m_plugin.NewDocumentOfType(*document, static_cast<int>(MethodType::Single))) {
        return base::Status::Failure("cannot open " + file +
                                     ": the plug-in's document holds no method");
    }
    if (!document->OnOpenDocument(file)) {
        return base::Status::Failure("cannot open " + file + ": " + document->GetErrorText());
    }
    return document;
}

// Does not return null: a class that is missing, makes no object or makes something other than a
// view is replaced by a host view with the given text. This keeps the later views at the places
// IndexOf gives. The caller takes ownership.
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

// Needs m_document with its title already set, because the first view shows the title.
void HostSession::CreateViews() {
    m_views.clear();
    m_views.emplace_back(
        new CHostView(m_applicationName + ": the method " + m_document->GetTitle()));
    m_views.emplace_back(
        MakePluginView(m_plugin.GetPumpViewClass(), "The pump view is not available."));
    m_views.emplace_back(MakePluginView(afx::CRuntimeClass::FromName("CLumoraM48AutosamplerView"),
                                        "The autosampler view is not available."));
    m_views.emplace_back(MakePluginView(afx::CRuntimeClass::FromName("CMulDimStatusView"),
                                        "The status view is not available."));
    m_views.emplace_back(new CHostView(m_applicationName + ": run queue"));

    std::vector<afx::CView*> list;
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        afx::CView* view = m_views[i].get();
        m_document->AddView(view);
        m_frame.MakeViewWindow(view, kFirstViewId + static_cast<int>(i));
        list.push_back(view);
    }
    m_frame.SetViewList(list);
    // With m_firstView set to Autosampler this shows list[2]; unset, it shows list[0].
    m_frame.SwitchView(list[m_firstView ? static_cast<std::size_t>(IndexOf(*m_firstView)) : 0],
                       true);
}

// Needs the windows made and the method's data in the document. The plug-in's own views come last,
// behind the five, so the places in IndexOf stay valid.
void HostSession::InitialUpdateViews() {
    for (auto& view : m_views) {
        view->OnInitialUpdate();
    }
    m_plugin.UpdateViewsList(m_frame);
}

// The frame lets go of the views before they are destroyed, so that it keeps no pointer to a dead
// one. The pump at the end works off messages still queued after the teardown.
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

// Closing comes first because it clears m_document and m_views, which the new document is about to
// fill. HasChanges is not consulted, so unsaved changes are the caller's concern.
void HostSession::Adopt(std::unique_ptr<CGenericDoc> document) {
    CloseMethod();
    m_document = std::move(document);
    CreateViews();
    InitialUpdateViews();
}

// Type, title and path are set before Adopt closes the open method, so a failure leaves the
// session as it was. The file gives a title and a path here; writing it is left to SaveMethod.
base::Status HostSession::NewMethod(MethodType type, const std::optional<std::string>& file) {
    auto made = CreateDocument();
    if (!made.IsOk()) {
        return made.GetStatus();
    }
    std::unique_ptr<CGenericDoc> document = std::move(made).Value();
    if (!m_plugin.NewDocumentOfType(*document, static_cast<int>(type))) {
        return base::Status::Failure("cannot create a new method: " +
                                     (document->GetErrorText().empty()
                                          ? std::string("the plug-in cannot make one of the type")
                                          : document->GetErrorText()));
    }
    document->SetTitle(file ? FileName(*file) : kUntitled);
    if (file) {
        document->SetPathName(*file);
    }
    // Remembered once the plug-in has made the type; AskMethodType proposes it the next time.
    m_lastType = type;
    Adopt(std::move(document));
    return {};
}

// A cancelled prompt is a success that holds nullopt, so callers must test both the status and the
// value.
base::Result<std::optional<MethodType>> HostSession::AskMethodType() {
    const auto asked = m_plugin.AskMethodType(static_cast<int>(m_lastType));
    if (!asked.IsOk()) {
        return asked.GetStatus();
    }
    if (!asked.Value()) {
        return std::optional<MethodType>();
    }
    return std::optional<MethodType>(static_cast<MethodType>(*asked.Value()));
}

// Unlike NewMethod this closes the open method first, so a failure leaves no method open. The
// views get their first update after OnNewDocument has succeeded.
base::Status HostSession::NewMethodAsPluginAsks(const std::optional<std::string>& file) {
    CloseMethod();
    auto made = CreateDocument();
    if (!made.IsOk()) {
        return made.GetStatus();
    }
    m_document = std::move(made).Value();
    m_document->SetTitle(file ? FileName(*file) : kUntitled);
    // The plug-in looks at the document in front when it asks.
    CreateViews();
    if (!m_document->OnNewDocument()) {
        // Copied now, because CloseMethod destroys the document the text is asked from.
        const std::string reason = m_document->GetErrorText();
        CloseMethod();
        return base::Status::Failure("cannot create a new method: " + reason);
    }
    if (file) {
        m_document->SetPathName(*file);
    }
    InitialUpdateViews();
    return {};
}

base::Status HostSession::OpenMethod(const std::string& file) {
    auto read = ReadDocument(file);
    if (!read.IsOk()) {
        return read.GetStatus();
    }
    // The open method goes only now that the new one was read.
    Adopt(std::move(read).Value());
    return {};
}

// The lambda holds its own copy of the text, so it outlives the caller's argument. An empty text
// still counts as a given reason and replaces the prompt.
void HostSession::SetAuditReason(const std::optional<std::string>& reason) {
    if (reason) {
        m_auditTrail.SetReasonPrompt([reason] { return reason; });
    } else {
        m_auditTrail.SetReasonPrompt(&CAuditTrailHook::AskReason);
    }
}

base::Result<std::string> HostSession::PrintFile(const std::string& file) {
    auto read = ReadDocument(file);
    if (!read.IsOk()) {
        return read.GetStatus();
    }
    std::unique_ptr<CGenericDoc> document = std::move(read).Value();
    CGenericPrint print;
    document->Print(&print);
    document->OnCloseDocument();
    return print.GetText();
}

base::Status HostSession::SaveMethodTo(const CLumoraM48Method& method, const std::string& file) {
    auto made = CreateDocument();
    if (!made.IsOk()) {
        return made.GetStatus();
    }
    std::unique_ptr<CGenericDoc> document = std::move(made).Value();
    // The pointer leads into the document and is good while that lives. What type 0 set up is
    // overwritten by the assignment below.
    CLumoraM48Method* held =
        m_plugin.NewDocumentOfType(*document, 0) ? m_plugin.DocumentMethod(*document) : nullptr;
    if (held == nullptr) {
        return base::Status::Failure("the plug-in's document cannot hold the method");
    }
    *held = method;
    const base::Status saved = document->OnSaveDocument(file)
                                   ? base::Status()
                                   : base::Status::Failure("cannot save " + file +
                                                           (document->GetErrorText().empty()
                                                                ? std::string()
                                                                : ": " + document->GetErrorText()));
    document->OnCloseDocument();
    return saved;
}

// A failure means there was no method to check; false means the validation ran and returned zero.
base::Result<bool> HostSession::Inject() {
    if (!m_document) {
        return base::Status::Failure("no method is open");
    }
    return m_document->ValidateData(CGenericData::s_nValidateInject) != 0;
}

// An active view without pages, such as a host view, has nothing to store: the downcast gives null
// and the call succeeds.
base::Status HostSession::StoreActivePage() {
    auto* view = afx::DynamicDowncast<CGenericPropertyView>(m_frame.GetActiveView());
    if (view != nullptr && !view->StoreActivePage()) {
        return base::Status::Failure(
            "a field on the page being edited holds a value that is not accepted");
    }
    return {};
}

// A given file wins over the document's own path. With neither, as for a new method titled
// Untitled.l48, the save is refused.
base::Status HostSession::SaveMethod(const std::optional<std::string>& file) {
    if (!m_document) {
        return base::Status::Failure("no method is open");
    }
    const std::string path = file ? *file : m_document->GetPathName();
    if (path.empty()) {
        return base::Status::Failure("the method " + m_document->GetTitle() +
                                     " has no file name: save FILE");
    }
    if (!m_document->OnSaveDocument(path)) {
        const std::string reason = m_document->GetErrorText();
        return base::Status::Failure("cannot save " + path +
                                     (reason.empty() ? std::string() : ": " + reason));
    }
    // Every edit of the pages is in the file now.
    ClearPageChanges();
    return {};
}

// Does nothing without an open method, so the destructor and Adopt can call it without asking
// first.
void HostSession::CloseMethod() {
    if (!m_document) {
        return;
    }
    // The data goes while the views still exist, so that it can tell them.
    m_document->OnCloseDocument();
    m_document.reset();
    DestroyViews();
    win::PumpMessages();
}

// Points into the open document, so the pointer must not be kept past CloseMethod or the opening
// of another method.
const CLumoraM48Method* HostSession::GetMethod() const {
    return m_document ? m_plugin.DocumentMethod(*m_document) : nullptr;
}

bool HostSession::HasChanges() const {
    if (!m_document) {
        return false;
    }
    if (m_document->IsModified()) {
        return true;
    }
    for (afx::CView* view : m_frame.GetViewList()) {
        const auto* tabbed = afx::DynamicDowncast<CGenericPropertyView>(view);
        for (int i = 0; tabbed != nullptr && i < tabbed->GetPageCount(); ++i) {
            if (const CGenericPropertyPage* page = tabbed->GetPage(i);
                page != nullptr && page->IsModified()) {
                return true;
            }
        }
    }
    return false;
}

// Resets the page flags that HasChanges reads. Without this, HasChanges would go on reporting
// edits that are already in the file. SaveMethod calls it after a successful save, so a failed one
// leaves the flags set.
void HostSession::ClearPageChanges() {
    for (afx::CView* view : m_frame.GetViewList()) {
        auto* tabbed = afx::DynamicDowncast<CGenericPropertyView>(view);
        for (int i = 0; tabbed != nullptr && i < tabbed->GetPageCount(); ++i) {
            if (CGenericPropertyPage* page = tabbed->GetPage(i)) {
                page->SetModified(false);
            }
        }
    }
}

// StoreActivePage is not called here, so an edit still held by a page may be absent from the text.
std::optional<std::string> HostSession::PrintDocument() const {
    if (!m_document) {
        return std::nullopt;
    }
    CGenericPrint print;
    m_document->Print(&print);
    return print.GetText();
}

// May return the host view that stands in for a plug-in view, so callers must not assume the
// plug-in's type.
afx::CView* HostSession::GetView(ViewKind kind) const {
    return m_frame.GetView(IndexOf(kind));
}

std::optional<ViewKind> HostSession::GetActiveViewKind() const {
    const afx::CView* active = m_frame.GetActiveView();
    for (const ViewKind kind : {ViewKind::Pump, ViewKind::Autosampler, ViewKind::Status}) {
        if (active != nullptr && GetView(kind) == active) {
            return kind;
        }
    }
    return std::nullopt;
}

base::Status HostSession::ShowView(ViewKind kind) {
    if (!m_document) {
        return base::Status::Failure("no method is open");
    }
    afx::CView* view = GetView(kind);
    if (view == nullptr || !m_frame.SwitchView(view, true)) {
        return base::Status::Failure(std::string("the ") + NameOf(kind) + " view cannot be shown");
    }
    return {};
}

win::HWND HostSession::ActiveSurface() const {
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

win::HWND HostSession::ActiveView() const {
    afx::CView* view = m_frame.GetActiveView();
    return view != nullptr ? view->m_hWnd : win::HWND{};
}

// The message is sent, not posted, so the answer is there on return. nullopt means that no window
// was asked, which differs from an answer of 0.
std::optional<int> HostSession::AskHelp(int selector) {
    afx::CView* view = m_frame.GetActiveView();
    if (view == nullptr || !view->HasWindow()) {
        return std::nullopt;
    }
    return static_cast<int>(
        win::SendMessage(view->m_hWnd, WM_WINDOWHELP, win::HELP_CONTEXT, selector));
}

// Within a menu the listed items are tried first, then its handlers, since a command may have a
// handler without an item. The first menu that matches wins, and ids of 0 and below are refused
// before the search.
CCommandMenu* HostSession::MenuOf(int id) const {
    if (id <= 0) {
        return nullptr;
    }
    for (CCommandMenu* menu : m_frame.GetCommandMenus()) {
        for (const CCommandMenuItem& item : menu->GetItems()) {
            if (!item.IsSeparator() && item.nID == id) {
                return menu;
            }
        }
        if (menu->HasCommandHandler(id)) {
            return menu;
        }
    }
    return nullptr;
}

// nullopt means that no menu knows the id; false means that it is known but disabled.
std::optional<bool> HostSession::IsMenuItemEnabled(int id) const {
    CCommandMenu* menu = MenuOf(id);
    if (menu == nullptr) {
        return std::nullopt;
    }
    return menu->IsEnabled(id);
}

base::Status HostSession::InvokeMenuItem(int id) {
    CCommandMenu* menu = MenuOf(id);
    if (menu == nullptr) {
        return base::Status::Failure("no menu has the command #" + std::to_string(id));
    }
    if (!menu->IsEnabled(id)) {
        return base::Status::Failure("the command #" + std::to_string(id) + " is disabled");
    }
    menu->Invoke(id);
    return {};
}

// Asks the first menu alone, even when the frame has several.
std::optional<int> HostSession::ValidateMethod(int reason) {
    if (m_frame.GetCommandMenus().empty()) {
        return std::nullopt;
    }
    return m_frame.GetCommandMenus().front()->ValidateMethod(reason);
}

void HostSession::SetSharedStatus(int item, int value) {
    QXStatusSetInt(item, value);
}

// The page is stored before the method is handed over, so the run gets the edits just typed, and a
// refused field stops the start. The method is not saved to its file here.
base::Status HostSession::StartRun() {
    if (!m_document) {
        return base::Status::Failure("no method is open");
    }
    if (base::Status stored = StoreActivePage(); !stored.IsOk()) {
        return stored;
    }
    const CLumoraM48Method* method = GetMethod();
    if (method == nullptr) {
        return base::Status::Failure("the method cannot be handed to the instrument");
    }
    return m_instrument.StartRun(*method, m_plugin);
}

// The destructor uninstalls the recorder too, so recording left on ends with the session.
void HostSession::RecordProcesses(bool on) {
    if (on) {
        m_processes.Install();
    } else {
        m_processes.Uninstall();
    }
}

} // namespace hostapp
