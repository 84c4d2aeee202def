// Outcome values of our own libraries. Nothing throws across a library's
// boundary: an operation answers a Status (success, or failure with a
// message a person can read) or a Result<T> (a value, or such a failure).
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace base {

class [[nodiscard]] Status {
public:
    // A default-constructed status is a success.
    Status() = default;

    static Status Failure(std::string message) {
        Status status;
        status.m_failed = true;
        status.m_message = message.empty() ? "unknown failure" : std::move(message);
        return status;
    }

    bool IsOk() const { return !m_failed; }
    // Empty for a success.
    const std::string& Message() const { return m_message; }

private:
    bool m_failed = false;
    std::string m_message;
};

template <typename T> class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    // A failure. A successful status passed here still makes a failure, since
    // there is no value to go with it.
    Result(Status failure)
        : m_status(failure.IsOk() ? Status::Failure("no value") : std::move(failure)) {}

    bool IsOk() const { return m_value.has_value(); }
    const Status& GetStatus() const { return m_status; }
    const std::string& Message() const { return m_status.Message(); }

    // Only valid when IsOk().
    const T& Value() const& {
        assert(m_value.has_value());
        return *m_value;
    }
    T& Value() & {
        assert(m_value.has_value());
        return *m_value;
    }
    T&& Value() && {
        assert(m_value.has_value());
        return std::move(*m_value);
    }

private:
    std::optional<T> m_value;
    Status m_status;
};

} // namespace base
