// The kinds of control a person tells apart on screen, and the names that
// targets ("edit:2") and the widget dump use for them.
#pragma once

#include "platform/win/Types.h"

#include <optional>
#include <string_view>

namespace simuser {

enum class ControlKind {
    Edit,
    Combo,  // drop-down list combo box
    List,   // list box
    Grid,   // report-view list control
    Button, // push button, also one drawn from bitmaps
    Radio,
    Check,
    Group, // group box
    Static,
    Tab,
    Lamp,  // an indicator lamp
    Value, // a value label
    Panel, // a dialog window inside another window
    Other,
};

ControlKind KindOf(win::HWND hwnd);

// "edit", "combo", ...; "panel" and "window" for the kinds no target names.
std::string_view KindName(ControlKind kind);

// How a message names the kind: "an edit", "a combo box", ...
std::string_view KindPhrase(ControlKind kind);

// The kind a target's "KIND:N" form names (exact lower-case name), or
// nullopt; panels and other windows are not addressed this way.
std::optional<ControlKind> KindFromName(std::string_view name);

} // namespace simuser
