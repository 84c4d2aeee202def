/*
 * Swaps the Qt backend and user interface in through the member initialisers, which also capture
 * the pointers to put back.
 */
#include "platform/qt/QtFrontEnd.h"

#include <QApplication>
#include <QFont>

namespace qtui {

QtFrontEnd::QtFrontEnd()
    : m_backend(LayoutScale::ForFont(QApplication::font())), m_ui(m_backend), m_clock(m_backend),
      m_previousBackend(win::SetBackend(&m_backend)), m_previousUi(win::SetUserInterface(&m_ui)) {}

QtFrontEnd::~QtFrontEnd() {
    m_clock.Stop();
    // A user interface installed later by something else stays in place.
    if (&win::CurrentUserInterface() == &m_ui) {
        win::SetUserInterface(m_previousUi);
    }
    win::SetBackend(m_previousBackend);
}

void QtFrontEnd::Reinstall() {
    win::SetUserInterface(&m_ui);
}

} // namespace qtui
