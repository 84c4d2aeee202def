// The captions of a tab strip's tabs, in tab order, as the program set them.
#pragma once

#include "platform/afx/controls/Controls.h"

#include <string>
#include <vector>

namespace testsupport {

inline std::vector<std::string> TabCaptions(const afx::CTabCtrl& tabs) {
    std::vector<std::string> captions;
    for (int i = 0; i < tabs.GetItemCount(); ++i) {
        captions.push_back(tabs.GetItemText(i));
    }
    return captions;
}

} // namespace testsupport
