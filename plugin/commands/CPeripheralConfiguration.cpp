/*
 * Shows the stored peripheral settings as tick boxes and writes them back on OK. The opening step
 * fills the boxes from the configuration calls and words the captions by the last method type in
 * the editor. While the dialog is open, a click on the pump box only refreshes the primary flow
 * box. Nothing is stored until OK, which writes the values one by one and closes only if each
 * write succeeds. No answers are held in members: the controls themselves carry them, reached by
 * id.
 */
#include "plugin/commands/CPeripheralConfiguration.h"

#include "plugin/commands/CommandsResource.h"

#include "plugin/core/ConfigurationStore.h"

#include "platform/afx/MessageBox.h"
#include "platform/afx/controls/Controls.h"
#include "platform/methodlib/MDMethodTypes.h"

#include <functional>
#include <utility>

namespace {

// Explains the star in the captions, so it is shown only when OnInitDialog has put stars there.
constexpr const char* kFootnote = "* Required for this method type.";

} // namespace

CPeripheralConfiguration::CPeripheralConfiguration(afx::CWnd* parent)
    : CDialog(IDD_PERIPHERAL_CONFIGURATION, parent) {}

// Falls back to the bare number when the library has no name for the type. If 42 had no name, the
// line would end in "Unknown (42)".
std::string CPeripheralConfiguration::TypeLine(int methodType) {
    std::string name = LumoraM41MDMethodTypes::MDMethodTypeToString(
        static_cast<LumoraM41MDMethodTypes::MD_METHOD_TYPE>(methodType));
    if (name.empty()) {
        name = "Unknown (" + std::to_string(methodType) + ")";
    }
    return "Type of method being edited: " + name;
}

// A control that is not found counts as not ticked, so OnOK would store false for it. The third,
// undetermined button state counts as not ticked too.
bool CPeripheralConfiguration::IsTicked(int id) const {
    const auto* box = win::GetControlAs<win::Button>(GetDlgItemHandle(id));
    return box != nullptr && box->GetCheck() == win::BST_CHECKED;
}

void CPeripheralConfiguration::Tick(int id, bool ticked) {
    if (auto* box = win::GetControlAs<win::Button>(GetDlgItemHandle(id))) {
        box->SetCheck(ticked ? win::BST_CHECKED : win::BST_UNCHECKED);
    }
}

bool CPeripheralConfiguration::OnInitDialog() {
    const bool result = CDialog::OnInitDialog();
    const int type = GetLastMethodTypeInEditor();
    SetDlgItemText(IDC_PERIPHERAL_TYPE_LINE, TypeLine(type));
    // Type 0 gives the plain captions and a blank footnote. Any other value counts as marked, even
    // one that TypeLine can only show as unknown.
    const bool marked = type != 0;
    SetDlgItemText(IDC_P84_PRESENT, marked ? "Present *" : "Present");
    SetDlgItemText(IDC_AUX_VALVE_1,
                   marked ? "Auxiliary Valve 1 (Column Switching) *" : "Auxiliary Valve 1");
    SetDlgItemText(IDC_AUX_VALVE_2,
                   marked ? "Auxiliary Valve 2 (Salt Divert)" : "Auxiliary Valve 2");
    SetDlgItemText(IDC_PERIPHERAL_FOOTNOTE, marked ? kFootnote : "");

    const bool present = IsMDP84Present();
    Tick(IDC_P84_PRESENT, present);
    Tick(IDC_P84_PRIMARY_FLOW, present && IsP84FlowPrimary()); // read only with the pump
    // Greyed without the pump, so that primary flow cannot be ticked for a pump that is not there.
    // OnPresent keeps the same rule after each click.
    if (afx::CWnd* primary = GetDlgItem(IDC_P84_PRIMARY_FLOW)) {
        primary->EnableWindow(present);
    }
    Tick(IDC_AUX_VALVE_1, IsAuxValvePresent(1));
    Tick(IDC_AUX_VALVE_2, IsAuxValvePresent(2));
    Tick(IDC_AUX_VALVE_3, IsAuxValvePresent(3));
    return result;
}

void CPeripheralConfiguration::DeclareMessageMap(afx::MessageMap& map) {
    CDialog::DeclareMessageMap(map);
    map.OnCommand(IDC_P84_PRESENT, [this] { OnPresent(); });
}

void CPeripheralConfiguration::OnPresent() {
    const bool present = IsTicked(IDC_P84_PRESENT);
    // Goes back to the stored setting, not to what the box showed before. With primary flow stored
    // as true, unticking the pump clears this box and ticking the pump again brings the tick back;
    // a change made here but not yet saved is dropped.
    Tick(IDC_P84_PRIMARY_FLOW, present && IsP84FlowPrimary());
    if (afx::CWnd* primary = GetDlgItem(IDC_P84_PRIMARY_FLOW)) {
        primary->EnableWindow(present);
    }
}

void CPeripheralConfiguration::OnOK() {
    // Read once, so that the first two entries below go by the same answer. Without the pump the
    // second entry reports success and writes nothing, which leaves the stored primary flow
    // setting as it was.
    const bool present = IsTicked(IDC_P84_PRESENT);
    // In this order, stopping at the first value that cannot be written:
    // the person is told which, and the dialog stays open, so that OK tries
    // again and Cancel leaves the rest as it is.
    const std::pair<const char*, std::function<bool()>> values[] = {
        {"MD P84 Present", [&] { return StoreMDP84Present(present); }},
        {"P84 Flow Primary",
         [&] { return !present || StoreP84FlowPrimary(IsTicked(IDC_P84_PRIMARY_FLOW)); }},
        {"Auxiliary Valve 1 Present",
         [&] { return StoreAuxValvePresent(1, IsTicked(IDC_AUX_VALVE_1)); }},
        {"Auxiliary Valve 2 Present",
         [&] { return StoreAuxValvePresent(2, IsTicked(IDC_AUX_VALVE_2)); }},
        {"Auxiliary Valve 3 Present",
         [&] { return StoreAuxValvePresent(3, IsTicked(IDC_AUX_VALVE_3)); }},
    };
    // The writes are not undone on failure. If valve 1 fails, the pump settings are already stored
    // while valves 2 and 3 have not been tried.
    for (const auto& [name, store] : values) {
        if (!store()) {
            afx::AfxMessageBox(std::string("Failed to save peripheral configuration: ") + name,
                               win::MB_ICONWARNING);
            return;
        }
    }
    EndDialog(win::IDOK);
}
