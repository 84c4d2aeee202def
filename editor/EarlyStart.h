// The editor's start-up work that needs no display, done on a thread of its
// own while the application connects to the display: the instrument plug-in
// is loaded (the session's own load then finds it loaded, or reports why it
// cannot be) and the font configuration is read.
#pragma once

#include <thread>

namespace editor {

class EarlyStart {
public:
    EarlyStart();
    // Waits for the work: nothing of it runs beside the editor's window.
    ~EarlyStart();
    EarlyStart(const EarlyStart&) = delete;
    EarlyStart& operator=(const EarlyStart&) = delete;

    // Waits for the work; the editor's own set-up starts after it.
    void Join();

private:
    std::thread m_thread;
};

} // namespace editor
