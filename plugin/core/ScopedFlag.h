// Sets a flag for as long as it lives and puts back what was there, also
// when a failed check ends the scope early. Pages use it to mark an
// exchange as running, so that the focus moves of its own checks start no
// second check.
#pragma once

class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
    ~ScopedFlag() { m_flag = m_previous; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};
