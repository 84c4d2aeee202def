// What the simulated user saw of one message box, and what it answered.
#pragma once

#include "platform/win/UserInterface.h"

#include <string>
#include <vector>

namespace simuser {

struct ShownBox {
    win::HWND owner; // the window the box was shown for
    std::string text;
    std::string caption;
    win::MessageBoxIcon icon = win::MessageBoxIcon::None;
    std::vector<int> buttons; // answer ids in screen order
    int defaultButton = 0;
    int answer = 0;
    bool expected = false; // an expectation or the box fallback took it
};

} // namespace simuser
