// Message boxes and modal runs on the screen: a box is a QMessageBox with
// the request's caption, icon, buttons and default; a modal run shows the
// dialog's widget application-modal and runs a nested event loop until the
// dialog ends (EndModalLoop) or goes away.
#pragma once

#include "platform/win/UserInterface.h"

namespace qtui {

class QtBackend;

class QtUserInterface final : public win::UserInterface {
public:
    explicit QtUserInterface(QtBackend& backend) : m_backend(backend) {}

    int ShowMessageBox(const win::MessageBoxRequest& request) override;
    void RunModal(win::HWND dialog) override;

private:
    QtBackend& m_backend;
};

} // namespace qtui
