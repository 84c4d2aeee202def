/*
 * Passes real time on to the virtual clock in steps, where a late tick makes one larger step, so
 * no time is lost.
 */
#include "platform/qt/QtClock.h"

#include "platform/qt/QtBackend.h"
#include "platform/win/Timers.h"

namespace qtui {

QtClock::QtClock(QtBackend& backend) : m_backend(backend) {
    m_timer.setInterval(s_nTickMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
}

void QtClock::Start() {
    m_elapsed.start();
    // m_last counts from the restart of m_elapsed, so the two reset together and time spent
    // stopped is not made up.
    m_last = 0;
    m_timer.start();
}

void QtClock::Stop() {
    m_timer.stop();
}

void QtClock::Tick() {
    const qint64 now = m_elapsed.elapsed();
    if (now > m_last) {
        win::AdvanceClock(static_cast<std::uint64_t>(now - m_last));
        m_last = now;
    }
    m_backend.Settle();
}

} // namespace qtui
