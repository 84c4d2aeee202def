/*
 * Holds the process's dialog templates in one list and provides short builders for the controls in
 * them. TemplateRegistration objects pass their templates to Register as they are constructed, and
 * dialogs later fetch them by id through Find. The control builders share Make and add the style
 * bits their kind needs, such as the tab stop that makes a control a candidate for the first
 * focus.
 */
#include "platform/afx/DialogTemplate.h"

#include "platform/win/Styles.h"

#include <map>

namespace afx {
namespace {

// A function-local static is built on first use, so static registration objects in other files can
// call Register whatever their initialization order.
std::vector<DialogTemplate>& Templates() {
    static std::vector<DialogTemplate> templates;
    return templates;
}

ControlTemplate Make(int id, ControlKind kind, const std::string& caption, win::Rect rect,
                     std::uint32_t style) {
    ControlTemplate control;
    control.id = id;
    control.kind = kind;
    control.caption = caption;
    control.rect = rect;
    control.style = style;
    return control;
}

} // namespace

// Removing the old entry first keeps ids unique, so Find has at most one match.
void TemplateRegistry::Register(DialogTemplate dialogTemplate) {
    Unregister(dialogTemplate.id);
    Templates().push_back(std::move(dialogTemplate));
}

// The pointer leads into the vector, so use it before the next Register or Unregister, which may
// move or remove the entry. Name "100" and number 100 are different ids.
const DialogTemplate* TemplateRegistry::Find(const TemplateId& id) {
    for (const auto& t : Templates()) {
        if (t.id == id) {
            return &t;
        }
    }
    return nullptr;
}

void TemplateRegistry::Unregister(const TemplateId& id) {
    std::erase_if(Templates(), [&](const DialogTemplate& t) { return t.id == id; });
}

// If two templates in the list share an id, the later one stays.
TemplateRegistration::TemplateRegistration(std::vector<DialogTemplate> templates) {
    for (auto& t : templates) {
        TemplateRegistry::Register(std::move(t));
    }
}

namespace tpl {

ControlTemplate Label(const std::string& caption, win::Rect rect, int id) {
    return Make(id, ControlKind::Static, caption, rect, 0);
}
ControlTemplate Edit(int id, win::Rect rect, std::uint32_t style) {
    return Make(id, ControlKind::Edit, {}, rect, style | win::WS_TABSTOP | win::WS_BORDER);
}
ControlTemplate Push(int id, const std::string& caption, win::Rect rect, std::uint32_t style) {
    return Make(id, ControlKind::PushButton, caption, rect, style | win::WS_TABSTOP);
}
ControlTemplate DefPush(int id, const std::string& caption, win::Rect rect) {
    return Make(id, ControlKind::DefPushButton, caption, rect, win::WS_TABSTOP);
}
// The bitmap name travels in the caption, from which the dialog derives the names for the button's
// states.
ControlTemplate Bitmap(int id, const std::string& bitmapName, win::Rect rect) {
    return Make(id, ControlKind::BitmapButton, bitmapName, rect, win::WS_TABSTOP);
}
// Unlike the other buttons, a radio button gets no tab stop by itself; pass WS_TABSTOP in style
// for one that should have it.
ControlTemplate Radio(int id, const std::string& caption, win::Rect rect, std::uint32_t style) {
    return Make(id, ControlKind::RadioButton, caption, rect, style);
}
ControlTemplate Check(int id, const std::string& caption, win::Rect rect, std::uint32_t style) {
    return Make(id, ControlKind::CheckBox, caption, rect, style | win::WS_TABSTOP);
}
ControlTemplate Group(const std::string& caption, win::Rect rect, int id) {
    return Make(id, ControlKind::GroupBox, caption, rect, 0);
}
ControlTemplate Combo(int id, win::Rect rect, std::uint32_t style) {
    return Make(id, ControlKind::ComboBox, {}, rect, style | win::WS_TABSTOP);
}
ControlTemplate List(int id, win::Rect rect, std::uint32_t style) {
    return Make(id, ControlKind::ListBox, {}, rect, style | win::WS_TABSTOP);
}
ControlTemplate Grid(int id, win::Rect rect, std::uint32_t style) {
    return Make(id, ControlKind::ListView, {}, rect, style | win::WS_TABSTOP);
}
ControlTemplate Tabs(int id, win::Rect rect, std::uint32_t style) {
    return Make(id, ControlKind::TabControl, {}, rect, style | win::WS_TABSTOP);
}
// The style is taken as given, so a custom control that should take the focus by Tab needs
// WS_TABSTOP from the caller.
ControlTemplate Custom(const std::string& className, int id, const std::string& caption,
                       win::Rect rect, std::uint32_t style) {
    ControlTemplate control = Make(id, ControlKind::Custom, caption, rect, style);
    control.className = className;
    return control;
}
// Works on its own copy, so it can wrap another builder, as in Hidden(Edit(id, rect)).
ControlTemplate Hidden(ControlTemplate control) {
    control.visible = false;
    return control;
}

} // namespace tpl
} // namespace afx
