// Everything the window system needs to be on a desktop, installed for the
// life of the object: the backend (widgets), the user interface (boxes and
// modal runs) and the clock. Needs a QApplication; the previous backend and
// user interface come back when it ends.
#pragma once

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtUserInterface.h"

namespace qtui {

class QtFrontEnd {
public:
    // The scale follows the application's font.
    QtFrontEnd();
    ~QtFrontEnd();
    QtFrontEnd(const QtFrontEnd&) = delete;
    QtFrontEnd& operator=(const QtFrontEnd&) = delete;

    QtBackend& Backend() { return m_backend; }
    QtUserInterface& UserInterface() { return m_ui; }
    QtClock& Clock() { return m_clock; }
    // Puts the user interface back in place (after something else, such as
    // a simulated user made for a host session, installed itself).
    void Reinstall();

private:
    QtBackend m_backend;
    QtUserInterface m_ui;
    QtClock m_clock;
    win::Backend* m_previousBackend;
    win::UserInterface* m_previousUi;
};

} // namespace qtui
