/*
 * Takes over a page's push buttons and derives each one's bitmap names from its caption, which can
 * be read only once the button is bound: "ADD" loads "ADDU", "ADDD" and "ADDX".
 */
#include "plugin/core/BitmapButtons.h"

#include <string>

void AttachBitmapButtons(afx::CWnd& page,
                         std::initializer_list<std::pair<afx::CBitmapButton*, int>> buttons) {
    for (const auto& [button, id] : buttons) {
        if (button->SubclassDlgItem(id, &page)) {
            const std::string name = button->GetWindowText();
            button->LoadBitmaps(name + "U", name + "D", {}, name + "X");
        }
    }
}
