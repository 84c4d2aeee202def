/*
 * Holds the method being edited and carries it through its life: choosing the multi-dimensional
 * type, confirming an injection, saving, printing and writing the synopsis. The type comes from
 * the selection of a prompt dialog owned by the object, whether the person set it or a caller did.
 * A static flag shared by all data objects suppresses the next prompt once. Other views hold plain
 * pointers to the method, so the destructor has to warn the second-dimension view before the
 * method goes.
 */
#include "plugin/core/CLumoraM48ViewsData.h"

#include "plugin/core/CPumpViewHooks.h"
#include "plugin/core/CRunMethod.h"
#include "plugin/core/CreateByName.h"
#include "plugin/core/RegisteredMessages.h"

#include "platform/afx/Document.h"
#include "platform/afx/FrameWnd.h"
#include "platform/afx/View.h"
#include "platform/afx/WinApp.h"
#include "platform/archive/CArchiveS.h"
#include "platform/archive/CGenericPrint.h"
#include "platform/hostlibs/frame/CGenericFrame.h"
#include "platform/hostlibs/inletutil/HostNames.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Process.h"
#include "platform/win/SystemInfo.h"

LUMORA_IMPLEMENT_DYNCREATE(CLumoraM48ViewsData, CSecureViewData)

int CLumoraM48ViewsData::m_ReconfigFlag = 0;

// The synopsis writer is made by class name, so this code needs only its interface. The result may
// be null, which BuildSynopsisFile checks.
CLumoraM48ViewsData::CLumoraM48ViewsData()
    : CSecureViewData(s_pszDataID),
      m_pSynopsisDisplay(CreateByName<CSynopsisBuilder>("CSynopsisDisplay")) {
    SetMethodExtension(GetMethodExtensionForInstrument("LumoraM48"));
}

CLumoraM48ViewsData::~CLumoraM48ViewsData() {
    // The second-dimension view keeps a pointer to this method: when the
    // main frame's second view is the pump view, its second-dimension view
    // is told (word parameter 4) to drop it.
    if (const CPumpViewHooks* pump = FindPumpViewHooks()) {
        // SendMessage returns only after the view has handled the message, and members are
        // destroyed after this body, so the method still exists while the view drops its pointer.
        // A posted message would arrive too late.
        win::SendMessage(pump->GetSecDimViewWindow(), GetLumoraMessages().updateView, 4, 0);
    }
}

// Without an active document the method and the flag both stay as they were. A title lacking
// ".l48" skips the prompt but still replaces the multi-dimensional record from the current
// selection.
void CLumoraM48ViewsData::Initialise() {
    afx::CWinApp* app = afx::AfxGetApp();
    auto* frame = app != nullptr ? afx::DynamicDowncast<afx::CFrameWnd>(app->m_pMainWnd) : nullptr;
    afx::CDocument* active = frame != nullptr ? frame->GetActiveDocument() : nullptr;
    if (active == nullptr) {
        return; // no prompt and no multi-dimensional record
    }
    // The extension may stand anywhere in the title, but its case must match.
    if (active->GetTitle().find(".l48") != std::string::npos) {
        // The flag is read before it is cleared, so it works once: with 1, this call shows no
        // prompt, and the next one for a method document asks again.
        const bool showPrompt = m_ReconfigFlag == 0;
        m_ReconfigFlag = 0;
        if (auto* hostFrame = afx::DynamicDowncast<CGenericFrame>(frame);
            hostFrame != nullptr && hostFrame->GetViewCount() > 0) {
            // The frame goes back to its first view before the prompt appears.
            hostFrame->SwitchView(hostFrame->GetView(0), true);
        }
        if (showPrompt) {
            m_MethodTypeDlg.DoModal(); // the prompt's answer is its selection
        }
    }
    // The prompt's current selection decides the method's multi-dimensional
    // part; the record replaces the one the method held.
    m_Method.SetMultiDimMethod(CLumoraMultDimMethod(m_MethodTypeDlg.GetMDMethodType()));
}

// Takes the same path from selection to record as Initialise, but needs no active document and
// switches no view. The selection must be set before the type is read from it.
void CLumoraM48ViewsData::InitialiseAs(int choice) {
    m_ReconfigFlag = 0; // as Initialise: the next method is asked again
    m_MethodTypeDlg.SetSelection(choice);
    m_Method.SetMultiDimMethod(CLumoraMultDimMethod(m_MethodTypeDlg.GetMDMethodType()));
}

int CLumoraM48ViewsData::OnValidate(long hint, afx::CObject*) {
    if (hint == s_nValidateInject) {
        // The dialog works on a copy of the injection settings, so Cancel leaves the method
        // unchanged and nothing is saved.
        CAutosamplerInjectM48 inject = m_Method.GetAutosamplerInject();
        CRunMethod dialog;
        dialog.m_strVialReference = inject.GetVialReference();
        dialog.m_fInjectionVolume = inject.GetInjectionVolume();
        // The fill mode only tells the dialog how to behave and is not read back.
        dialog.m_nFillMode = inject.GetFillMode();
        if (dialog.DoModal() != win::IDOK) {
            return 0;
        }
        inject.SetInjectionVolume(dialog.m_fInjectionVolume);
        inject.SetVialReference(dialog.m_strVialReference);
        // The settings go back into the method before the save below, so the saved method contains
        // them. If that save fails, the new vial and volume remain in the held method.
        m_Method.SetAutosamplerInject(inject);
    }
    return SecureSave();
}

void CLumoraM48ViewsData::Print(CGenericPrint* print) {
    if (print != nullptr) {
        m_Method.Print(*print);
    }
}

bool CLumoraM48ViewsData::Serialize(CArchiveS& ar) {
    return m_Method.Serialize(ar);
}

// The path comes from the active document, but the content comes from the method held here.
// Without an active document the writer receives an empty path.
void CLumoraM48ViewsData::BuildSynopsisFile() {
    afx::CWinApp* app = afx::AfxGetApp();
    auto* frame = app != nullptr ? afx::DynamicDowncast<afx::CFrameWnd>(app->m_pMainWnd) : nullptr;
    afx::CDocument* active = frame != nullptr ? frame->GetActiveDocument() : nullptr;
    const std::string path = active != nullptr ? active->GetPathName() : std::string();
    // The null test must come first, as Build is called through the pointer. If the build fails,
    // no viewer is started.
    if (m_pSynopsisDisplay == nullptr || !m_pSynopsisDisplay->Build(path, m_Method)) {
        return;
    }
    // The file name is asked for only after a successful build.
    std::string file = m_pSynopsisDisplay->GetFileName();
    StartViewer(file);
}

int CLumoraM48ViewsData::StartViewer(std::string& file) {
    win::ProcessRequest request;
    request.program = win::GetTextViewer();
    request.args = {file};
    // The result reports only that the process started, not that the viewer could open the file.
    return win::StartProcess(request).started ? 1 : 0;
}
