/*
 * Shows message boxes under one process-wide caption, kept in a function-local static so that it
 * exists whenever it is first asked for.
 */
#include "platform/afx/MessageBox.h"

namespace afx {
namespace {
std::string& Caption() {
    static std::string caption = "Lumora";
    return caption;
}
} // namespace

int AfxMessageBox(const std::string& text, win::UINT type) {
    return win::MessageBox(win::ActiveModalDialog(), text, Caption(), type);
}

void SetMessageBoxCaption(const std::string& caption) {
    Caption() = caption;
}

const std::string& GetMessageBoxCaption() {
    return Caption();
}

} // namespace afx
