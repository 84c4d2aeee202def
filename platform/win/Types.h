// Basic value types of the window system: handles, message parameters and
// geometry. Handles are opaque numbers that are never reused, so a stale
// handle is simply invalid rather than naming some other window.
#pragma once

#include <cstdint>
#include <functional>

namespace win {

using UINT = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using ATOM = std::uint16_t;

// A window handle. The null handle converts to false.
class HWND {
public:
    constexpr HWND() = default;
    constexpr explicit HWND(std::uint32_t value) : m_value(value) {}

    constexpr std::uint32_t Value() const { return m_value; }
    constexpr explicit operator bool() const { return m_value != 0; }
    friend constexpr bool operator==(HWND, HWND) = default;

private:
    std::uint32_t m_value = 0;
};

inline constexpr HWND kNoWindow{};

constexpr WPARAM MakeWParam(std::uint16_t low, std::uint16_t high) {
    return static_cast<WPARAM>(low) | (static_cast<WPARAM>(high) << 16);
}
constexpr std::uint16_t LoWord(std::uintptr_t value) {
    return static_cast<std::uint16_t>(value & 0xFFFF);
}
constexpr std::uint16_t HiWord(std::uintptr_t value) {
    return static_cast<std::uint16_t>((value >> 16) & 0xFFFF);
}

// Passing a window handle through a message parameter and back.
inline LPARAM HandleToParam(HWND hwnd) {
    return static_cast<LPARAM>(hwnd.Value());
}
inline HWND ParamToHandle(LPARAM value) {
    return HWND(static_cast<std::uint32_t>(value));
}

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A rectangle in the layout units of its parent (dialog units for dialogs
// built from templates). right and bottom are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace win

template <> struct std::hash<win::HWND> {
    std::size_t operator()(win::HWND h) const noexcept {
        return std::hash<std::uint32_t>()(h.Value());
    }
};
