/*
 * Runs the instrument's command menu: it maps menu items to handlers and enables them by the
 * current status. The routine handlers share one path: a dialog collects values, a helper turns
 * them into comma-separated text, and SendGenericRequest passes that to the kernel window. The
 * other handlers open the bed layout, column and configuration dialogs, start an external tool, or
 * call on the pump view. The method file functions look at the document of the active view.
 */
#include "plugin/commands/CLumoraM48Menu.h"

#include "plugin/bedlayout/BedLayoutDlg.h"
#include "plugin/bedlayout/CBedLayoutEdit.h"
#include "plugin/commands/CPeripheralConfiguration.h"
#include "plugin/commands/DirectCommandDialogs.h"
#include "plugin/core/CLumoraM41ViewsDoc.h"
#include "plugin/core/CLumoraM48ViewsData.h"
#include "plugin/core/CPumpViewHooks.h"
#include "plugin/core/ConfigurationStore.h"
#include "plugin/core/RegisteredMessages.h"
#include "plugin/pump/ColumnConfiguration.h"

#include "platform/afx/MessageBox.h"
#include "platform/afx/View.h"
#include "platform/base/AsciiCase.h"
#include "platform/hostlibs/document/CDocDataEditor.h"
#include "platform/hostlibs/document/CGenericDoc.h"
#include "platform/hostlibs/inletutil/HostNames.h"
#include "platform/hostlibs/inletutil/InletMessages.h"
#include "platform/hostlibs/status/SharedStatus.h"
#include "platform/text/NumberText.h"
#include "platform/win/Atoms.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Process.h"
#include "platform/win/Window.h"

LUMORA_IMPLEMENT_DYNCREATE(CLumoraM48Menu, CCommandMenu)

namespace {

constexpr const char* kNoKernel = "The kernel is not currently running.  ";

int SharedStatus(int item) {
    int value = 0;
    // An item that cannot be read counts as 0, so a check for 0 passes and a check for 1 fails
    // when the status is not available.
    return QXStatusGetInt(item, value) ? value : 0;
}

std::string Fixed(float value, int decimals) {
    return text::FormatFixed(value, decimals);
}

} // namespace

CLumoraM48Menu::CLumoraM48Menu() {
    Load();
}

CLumoraM48Menu::CLumoraM48Menu(const std::string& title) {
    Load();
    // The title is set after Load, which sets the default title and would otherwise overwrite it.
    SetTitle(title);
}

CLumoraM48Menu::CLumoraM48Menu(afx::CWnd* parent) : CCommandMenu(parent) {
    Load();
}

CLumoraM48Menu::~CLumoraM48Menu() {
    // The flag is static and outlives the menu. It is raised only while a pump view exists.
    if (FindPumpView() != nullptr) {
        CLumoraM48ViewsData::m_ReconfigFlag = 1;
    }
}

void CLumoraM48Menu::Load() {
    LoadMenu(s_pszMenuResource);
    SetTitle("Lumora&M48");
}

void CLumoraM48Menu::DeclareMessageMap(afx::MessageMap& map) {
    // The base map is declared first and this class adds its own entries to it. The handlers
    // capture this, so the map must not be used after the menu is gone.
    CCommandMenu::DeclareMessageMap(map);
    map.OnCommand(ID_LUMORA_WETPRIME, [this] { OnWetPrime(); });
    map.OnCommand(ID_LUMORA_WASHNEEDLE, [this] { OnWashNeedle(); });
    map.OnCommand(ID_LUMORA_REFRESHSYRINGE, [this] { OnRefreshSyringe(); });
    map.OnCommand(ID_LUMORA_SYSTEMPREP, [this] { OnSystemPrep(); });
    map.OnCommand(ID_LUMORA_EQUILIBRATE, [this] { OnEquilibrate(); });
    map.OnCommand(ID_LUMORA_CONDITIONCOLUMN, [this] { OnConditionColumn(); });
    map.OnCommand(ID_LUMORA_CHANGEMODE, [this] { OnChangeMode(); });
    map.OnCommand(ID_LUMORA_BEDLAYOUT, [this] { OnRackLayout(); });
    map.OnCommand(ID_LUMORA_WELLMAPPER, [this] { OnWellMapper(); });
    map.OnCommand(ID_LUMORA_COLUMNS, [this] { OnColumns(); });
    map.OnCommand(ID_LUMORA_CONFIGURATION, [this] { OnConfiguration(); });
    map.OnCommand(ID_LUMORA_MULTIDIMENSION, [this] { OnMultiDimension(); });
    map.OnCommand(ID_LUMORA_SYNOPSIS, [this] { OnSynopsis(); });

    // These six routines share one condition. The bed layout, well mapper, columns and
    // multi-dimension items get no enabling rule here.
    for (int id : {ID_LUMORA_WETPRIME, ID_LUMORA_WASHNEEDLE, ID_LUMORA_REFRESHSYRINGE,
                   ID_LUMORA_SYSTEMPREP, ID_LUMORA_EQUILIBRATE, ID_LUMORA_CONDITIONCOLUMN}) {
        map.OnUpdateCommand(id, [this](afx::CCmdUI& ui) { ui.Enable(CanRunRoutine()); });
    }
    map.OnUpdateCommand(ID_LUMORA_CHANGEMODE,
                        [this](afx::CCmdUI& ui) { ui.Enable(CanChangeMode()); });
    map.OnUpdateCommand(ID_LUMORA_CONFIGURATION,
                        [this](afx::CCmdUI& ui) { ui.Enable(CanConfigure()); });
    map.OnUpdateCommand(ID_LUMORA_SYNOPSIS,
                        [](afx::CCmdUI& ui) { ui.Enable(GetLastMethodTypeInEditor() != 0); });
}

bool CLumoraM48Menu::CanRunRoutine() const {
    // Both conditions are needed: item 52 must be 0 and item 2 exactly 1. If the status cannot be
    // read, item 2 counts as 0 and the routines stay disabled.
    return SharedStatus(52) == 0 && SharedStatus(2) == 1;
}

bool CLumoraM48Menu::CanChangeMode() const {
    // Both items are compared with 0, so unlike the routines this command is enabled when the
    // status cannot be read.
    return SharedStatus(52) == 0 && SharedStatus(51) == 0;
}

bool CLumoraM48Menu::CanConfigure() const {
    // Configuration needs an idle instrument: a run, an injector cycle, a sequence or an active
    // command is each enough to block it.
    return m_Status.GetRunning() == 0 && m_Status.GetInjectorCycle() == 0 &&
           m_Status.GetSequenceRunning() == 0 && m_Status.GetCommandActive() == 0;
}

std::string CLumoraM48Menu::GetMethodFileName() const {
    afx::CView* view = GetActiveView();
    auto* document =
        view != nullptr ? afx::DynamicDowncast<CGenericDoc>(view->GetDocument()) : nullptr;
    return document != nullptr ? document->GetPathName() : std::string();
}

win::ATOM CLumoraM48Menu::GetMethodFileAtom() const {
    const std::string path = GetMethodFileName();
    // Zero stands for no file name, so an empty path never reaches the atom table.
    return path.empty() ? 0 : win::GlobalAddAtom(path);
}

int CLumoraM48Menu::ValidateMethod(int reason) {
    // The frame is checked before the active view is asked for, so without a frame the method
    // counts as not valid and no message is shown.
    afx::CView* view = GetFrame() != nullptr ? GetActiveView() : nullptr;
    auto* document =
        view != nullptr ? afx::DynamicDowncast<CGenericDoc>(view->GetDocument()) : nullptr;
    if (document == nullptr) {
        return 0;
    }
    // The view reads its controls into the data, checking them.
    if (auto* editor = dynamic_cast<CDocDataEditor*>(view)) {
        if (!editor->StoreActivePage()) {
            return 0;
        }
    } else if (!view->UpdateData(true)) {
        return 0;
    }
    if (document->IsModified()) {
        // The reason changes only the wording: 1 names priming the pumps, and other values give
        // the general text.
        afx::AfxMessageBox(reason == 1 ? "Changes have been made. Please save the method to disk "
                                         "before priming the pumps."
                                       : "Changes have been made. Please save the method to disk "
                                         "before going on.",
                           win::MB_OK);
        return 0;
    }
    // Upper case makes the comparison independent of letter case, and the dot is part of it:
    // "Untitled.abc" is refused, while "Untitled2.abc" passes.
    if (base::ToUpperAscii(document->GetTitle()).starts_with("UNTITLED.")) {
        afx::AfxMessageBox("The method has not been saved to disk.\nUnable to proceed",
                           win::MB_ICONERROR);
        return 0;
    }
    return 1;
}

std::string CLumoraM48Menu::WetPrimeParameters(float flow, float time, float a, float b, float c,
                                               float d) {
    // The fields have no labels, so their order carries the meaning. A flow of 1.5 for 5 with four
    // solvents at 25 gives "1.50,5.00,25.00,25.00,25.00,25.00".
    return Fixed(flow, 2) + "," + Fixed(time, 2) + "," + Fixed(a, 2) + "," + Fixed(b, 2) + "," +
           Fixed(c, 2) + "," + Fixed(d, 2);
}

std::string CLumoraM48Menu::WashNeedleParameters(int cycles, float volume, float injectPort,
                                                 float needleExterior) {
    // The two wash times go with six decimals, as the instrument expects.
    return std::to_string(cycles) + "," + Fixed(volume, 1) + "," + Fixed(injectPort, 6) + "," +
           Fixed(needleExterior, 6);
}

void CLumoraM48Menu::SendGenericRequest(win::UINT message, const std::string& parameters,
                                        const std::string& missingKernelText) {
    // The window is looked up for each request, since the kernel can start or stop while the menu
    // exists. Without it the user is told and no atom is created.
    const win::HWND kernel = win::FindWindow(GetInletKernelClass());
    if (!kernel) {
        afx::AfxMessageBox(missingKernelText, win::MB_OK);
        return;
    }
    // The text travels as a global atom because a pointer to it would mean nothing in another
    // process. A request without parameters sends 0 instead.
    const win::ATOM atom = parameters.empty() ? 0 : win::GlobalAddAtom(parameters);
    // The low word carries the request and the high word is 1. SendMessage returns only after the
    // kernel window has handled the message, so the menu waits for that long.
    win::SendMessage(kernel, WM_INLETKERNEL_GENERICREQUEST,
                     win::MakeWParam(static_cast<std::uint16_t>(message), 1), atom);
}

void CLumoraM48Menu::OnWetPrime() {
    CLumoraM41WetPrime& dialog = GetWetPrimeDialog();
    // Leaving the dialog in any way other than OK sends nothing; the other routines with a dialog
    // follow the same pattern.
    if (dialog.DoModal() != win::IDOK) {
        return;
    }
    SendGenericRequest(GetLumoraMessages().prime,
                       WetPrimeParameters(dialog.m_fFlow, dialog.m_fTime, dialog.m_fSolventA,
                                          dialog.m_fSolventB, dialog.m_fSolventC,
                                          dialog.m_fSolventD),
                       std::string(kNoKernel) + "Unable to perform the wet prime.");
}

void CLumoraM48Menu::OnWashNeedle() {
    CWashNeedleDlg& dialog = GetWashNeedleDialog();
    if (dialog.DoModal() != win::IDOK) {
        return;
    }
    SendGenericRequest(GetLumoraMessages().washNeedle,
                       WashNeedleParameters(dialog.m_nWashCycles, dialog.m_fReplacementVolume,
                                            dialog.m_fInjectPort, dialog.m_fNeedleExterior),
                       std::string(kNoKernel) + "Unable to initiate wash needle.");
}

void CLumoraM48Menu::OnRefreshSyringe() {
    CMethodTypeB& dialog = GetRefreshSyringeDialog();
    // The dialog class has a general form, so the title tells the user which command is being set
    // up.
    dialog.SetTitle("Refresh Syringe");
    if (dialog.DoModal() != win::IDOK) {
        return;
    }
    SendGenericRequest(GetLumoraMessages().refreshSyringe,
                       std::to_string(dialog.m_nStrokes) + "," +
                           Fixed(dialog.m_fReplacementVolume, 1),
                       std::string(kNoKernel) + "Unable to initiate refresh syringe.");
}

void CLumoraM48Menu::OnSystemPrep() {
    CSystemPreparationDlg& dialog = GetSystemPreparationDialog();
    if (dialog.DoModal() != win::IDOK) {
        return;
    }
    // The chosen mode is the only parameter and goes as a plain whole number.
    SendGenericRequest(GetLumoraMessages().systemPrep, std::to_string(dialog.GetMode()),
                       std::string(kNoKernel) + "Unable to initiate system preparation.");
}

void CLumoraM48Menu::OnEquilibrate() {
    CMethodTypeA& dialog = GetEquilibrateDialog();
    dialog.SetTitle("Equilibrate");
    if (dialog.DoModal() != win::IDOK) {
        return;
    }
    SendGenericRequest(GetLumoraMessages().equilibrate, Fixed(dialog.m_fTime, 1),
                       std::string(kNoKernel) + "Unable to initiate equilibration.");
}

void CLumoraM48Menu::OnConditionColumn() {
    CMethodTypeA& dialog = GetConditionColumnDialog();
    // Equilibrate uses the same dialog class, so the title is what tells the two apart. Both send
    // only a time with one decimal, so 5 becomes "5.0", and differ in the message they send.
    dialog.SetTitle("Condition Column");
    if (dialog.DoModal() != win::IDOK) {
        return;
    }
    SendGenericRequest(GetLumoraMessages().conditionColumn, Fixed(dialog.m_fTime, 1),
                       std::string(kNoKernel) + "Unable to initiate condition column.");
}

void CLumoraM48Menu::OnChangeMode() {
    // There is nothing to ask, so no dialog opens and the empty parameters become atom 0.
    SendGenericRequest(GetLumoraMessages().changeMode, {},
                       std::string(kNoKernel) + "Unable to change mode.");
}

void CLumoraM48Menu::OnRackLayout() {
    CBedLayoutEdit edit;
    edit.LoadBedLayoutDB();
    BedLayoutDlg sheet("Bed Layout", nullptr, 0);
    sheet.SetApplyButton(false);
    // The sheet gets the loaded layouts and the plate names before it opens. Its result is read
    // into a separate object, and only after OK.
    sheet.Initialise(edit.GetBedLayoutDB(), edit.GetPlateNames());
    base::Status stored;
    if (sheet.DoModal() == win::IDOK) {
        BedLayoutDB edited;
        sheet.Status(edited);
        stored = edit.SaveBedLayoutDB(edited); // ends with the change notice to the host
    } else {
        stored = edit.CancelBedLayoutEdit(); // the current bed as it was
    }
    // Saving and cancelling both give a status, so a failure to restore the current bed is shown
    // just like a failure to save.
    if (!stored.IsOk()) {
        afx::AfxMessageBox(stored.Message(), win::MB_ICONWARNING);
    }
}

void CLumoraM48Menu::OnWellMapper() {
    win::ProcessRequest request;
    request.program = "WellMapper.exe"; // found on the program search path
    request.windowX = 0;
    request.windowY = 0;
    win::StartProcess(request); // a tool that does not start is not reported
}

void CLumoraM48Menu::OnColumns() {
    RunColumnConfiguration();
}

void CLumoraM48Menu::OnConfiguration() {
    const bool before = IsMDP84Present();
    CPeripheralConfiguration dialog;
    dialog.DoModal();
    // The dialog's own answer is not used; what counts is whether the presence of the device
    // changed. Going from absent to present, or back, sets up the pump pages again, while other
    // changes leave them alone.
    if (IsMDP84Present() != before) {
        OnMultiDimension();
    }
}

void CLumoraM48Menu::OnMultiDimension() {
    // Without a pump view there are no pages to set up, and the command does nothing.
    if (CPumpViewHooks* pump = FindPumpViewHooks()) {
        pump->ConfigurePages();
    }
}

void CLumoraM48Menu::OnSynopsis() {
    afx::CView* pump = FindPumpView();
    // Each step may give null: no pump view, a document of another class, or a document without
    // data. In each case the command ends quietly and no synopsis is built.
    auto* document =
        pump != nullptr ? afx::DynamicDowncast<CLumoraM41ViewsDoc>(pump->GetDocument()) : nullptr;
    if (CLumoraM48ViewsData* data = document != nullptr ? document->GetViewsData() : nullptr) {
        data->BuildSynopsisFile();
    }
}
