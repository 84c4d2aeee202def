/*
 * Sorts windows into control kinds and translates the kinds to and from words. KindOf goes by the
 * window's class name, with a second step for buttons, because one class covers push buttons,
 * radio buttons, check boxes and group boxes. KindName and KindFromName read the same table, so a
 * name printed for a listed kind can be read back as that kind.
 */
#include "platform/simuser/ControlKind.h"

#include "platform/win/Window.h"
#include "platform/win/controls/Button.h"

#include <array>
#include <utility>

namespace simuser {
namespace {

// Panel and Other are left out on purpose: KindName still has words for them, but
// KindFromName("panel") gives nullopt. The size must match the entries, since a missing one would
// leave an empty name paired with the first kind, Edit, and an empty string would then match it.
constexpr std::array<std::pair<ControlKind, std::string_view>, 12> kAddressable = {{
    {ControlKind::Edit, "edit"},
    {ControlKind::Combo, "combo"},
    {ControlKind::List, "list"},
    {ControlKind::Grid, "grid"},
    {ControlKind::Button, "button"},
    {ControlKind::Radio, "radio"},
    {ControlKind::Check, "check"},
    {ControlKind::Group, "group"},
    {ControlKind::Static, "static"},
    {ControlKind::Tab, "tab"},
    {ControlKind::Lamp, "lamp"},
    {ControlKind::Value, "value"},
}};

// The handle alone does not tell the button kinds apart, so the control object is asked. A window
// of the button class without a win::Button behind it becomes Other.
ControlKind ButtonKindOf(win::HWND hwnd) {
    const auto* button = win::GetControlAs<win::Button>(hwnd);
    if (button == nullptr) {
        return ControlKind::Other;
    }
    switch (button->Kind()) {
    case win::ButtonKind::Radio:
        return ControlKind::Radio;
    case win::ButtonKind::Check:
        return ControlKind::Check;
    case win::ButtonKind::GroupBox:
        return ControlKind::Group;
    // Default and ordinary push buttons are not told apart; both end up as Button.
    case win::ButtonKind::Push:
    case win::ButtonKind::DefaultPush:
        break;
    }
    return ControlKind::Button;
}

} // namespace

ControlKind KindOf(win::HWND hwnd) {
    const std::string className = win::GetClassName(hwnd);
    if (className == win::kEditClass) {
        return ControlKind::Edit;
    }
    if (className == win::kComboBoxClass) {
        return ControlKind::Combo;
    }
    if (className == win::kListBoxClass) {
        return ControlKind::List;
    }
    if (className == win::kListViewClass) {
        return ControlKind::Grid;
    }
    if (className == win::kButtonClass) {
        return ButtonKindOf(hwnd);
    }
    if (className == win::kStaticClass) {
        return ControlKind::Static;
    }
    if (className == win::kTabControlClass) {
        return ControlKind::Tab;
    }
    if (className == win::kLampClass) {
        return ControlKind::Lamp;
    }
    if (className == win::kValueLabelClass) {
        return ControlKind::Value;
    }
    // The class alone decides, so a top-level dialog is also a Panel.
    if (className == win::kDialogClass) {
        return ControlKind::Panel;
    }
    return ControlKind::Other;
}

std::string_view KindName(ControlKind kind) {
    for (const auto& [k, name] : kAddressable) {
        if (k == kind) {
            return name;
        }
    }
    return kind == ControlKind::Panel ? "panel" : "window";
}

// The switch has no default, so compilers that warn about unhandled enumerators will point here
// when a kind is added.
std::string_view KindPhrase(ControlKind kind) {
    switch (kind) {
    case ControlKind::Edit:
        return "an edit";
    case ControlKind::Combo:
        return "a combo box";
    case ControlKind::List:
        return "a list box";
    case ControlKind::Grid:
        return "a report list";
    case ControlKind::Button:
        return "a push button";
    case ControlKind::Radio:
        return "a radio button";
    case ControlKind::Check:
        return "a check box";
    case ControlKind::Group:
        return "a group box";
    case ControlKind::Static:
        return "a static text";
    case ControlKind::Tab:
        return "a tab strip";
    case ControlKind::Lamp:
        return "a lamp";
    case ControlKind::Value:
        return "a value label";
    case ControlKind::Panel:
        return "a panel";
    case ControlKind::Other:
        break;
    }
    return "a window";
}

std::optional<ControlKind> KindFromName(std::string_view name) {
    for (const auto& [kind, kindName] : kAddressable) {
        if (kindName == name) {
            return kind;
        }
    }
    return std::nullopt;
}

} // namespace simuser
