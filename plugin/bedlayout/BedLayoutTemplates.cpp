// Dialog templates of the bed layout dialogs, registered when the library
// loads.
#include "plugin/bedlayout/BedLayoutResource.h"
#include "plugin/bedlayout/CBedLayout.h"

#include "platform/afx/DialogTemplate.h"
#include "platform/win/Messages.h"
#include "platform/win/Styles.h"

namespace {

using namespace afx::tpl;

// Builds three dialog templates and hands them to a registration object whose constructor runs
// during static initialization, so no function here has to be called and nothing in the code below
// refers to s_templates again. Control rectangles are left, top, right, bottom rather than
// position and size: the name edit {7, 114, 130, 126} is 123 wide and 12 high. The two lists and
// the combo sort their entries, so an entry's index need not match the order in which it was
// added. The rack area is created by window class name, kBedLayoutRackClass, not as a standard
// control.
const afx::TemplateRegistration s_templates({
    afx::DialogTemplate{
        IDD_BEDLAYOUT_SELECT_M48,
        "Select/Create Bed Layout",
        {0, 0, 260, 140},
        0,
        {
            Label("Bed Layouts:", {7, 7, 130, 17}),
            List(IDC_BEDLAYOUT_LIST, {7, 19, 130, 110}, win::LBS_SORT | win::WS_VSCROLL),
            Edit(IDC_BEDLAYOUT_NAME, {7, 114, 130, 126}),
            Bitmap(IDC_BEDLAYOUT_RENAME, "U", {136, 112, 156, 128}),
            Bitmap(IDC_BEDLAYOUT_ADD, "A", {160, 112, 180, 128}),
            Bitmap(IDC_BEDLAYOUT_DELETE, "D", {184, 112, 204, 128}),
            Label("Current Layout:", {140, 7, 253, 17}),
            Combo(IDC_BEDLAYOUT_CURRENT, {140, 19, 253, 90}, win::CBS_SORT),
        }},
    afx::DialogTemplate{IDD_BEDLAYOUT_EDIT_M48,
                        "Modify Bed Layout",
                        {0, 0, 260, 140},
                        0,
                        {
                            Label("Layout", {7, 7, 253, 17}, IDC_BEDLAYOUT_EDIT_NAME),
                            Custom(kBedLayoutRackClass, IDC_BEDLAYOUT_RACK, "", {7, 21, 253, 133}),
                        }},
    afx::DialogTemplate{
        IDD_PLATEDESC_M48,
        "Plate Position and Type",
        {0, 0, 180, 150},
        0,
        {
            Label("Plates:", {7, 7, 173, 17}),
            List(IDC_PLATEDESC_PLATES, {7, 19, 173, 100}, win::LBS_SORT | win::WS_VSCROLL),
            Check(IDC_PLATEDESC_LOGIN, "Pellion plate login", {7, 106, 173, 116}),
            DefPush(win::IDOK, "OK", {35, 128, 85, 142}),
            Push(win::IDCANCEL, "Cancel", {95, 128, 145, 142}),
        }},
});

} // namespace
