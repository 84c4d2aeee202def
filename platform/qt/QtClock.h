// The window system's virtual clock moved by a real timer: every tick
// advances it by the real time gone by, so timers fire as they would on
// the instrument's screen, and posted messages are delivered.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace qtui {

class QtBackend;

class QtClock {
public:
    static constexpr int s_nTickMs = 50;

    explicit QtClock(QtBackend& backend);
    void Start();
    void Stop();
    bool IsRunning() const { return m_timer.isActive(); }

private:
    void Tick();

    QtBackend& m_backend;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    qint64 m_last = 0;
};

} // namespace qtui
