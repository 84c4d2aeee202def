// Dialog templates: the static description of a dialog or page (its title,
// size and controls in order), and the registry where libraries put theirs
// when they load. Controls are created in template order, so a label that
// comes just before a field names that field.
#pragma once

#include "platform/win/Types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace afx {

enum class ControlKind {
    Static,
    Edit,
    PushButton,
    DefPushButton,
    BitmapButton, // a push button drawn from the bitmaps named by its caption
    RadioButton,
    CheckBox,
    GroupBox,
    ComboBox, // drop-down list
    ListBox,
    ListView, // report view
    TabControl,
    Custom, // a window of the class named in className
};

inline constexpr int IDC_STATIC = -1;

struct ControlTemplate {
    int id = IDC_STATIC;
    ControlKind kind = ControlKind::Static;
    std::string caption;
    win::Rect rect;
    std::uint32_t style = 0; // win:: style flags added to the kind's own
    bool visible = true;
    std::string className; // Custom only
};

// A template is known by a name or by a number.
class TemplateId {
public:
    TemplateId() = default;
    TemplateId(const char* name) : m_id(std::string(name)) {}
    TemplateId(std::string name) : m_id(std::move(name)) {}
    TemplateId(int number) : m_id(number) {}

    bool IsNumber() const { return std::holds_alternative<int>(m_id); }
    bool IsEmpty() const { return IsNumber() ? Number() == 0 : Name().empty(); }
    std::string Name() const { return IsNumber() ? std::string() : std::get<std::string>(m_id); }
    int Number() const { return IsNumber() ? std::get<int>(m_id) : 0; }
    std::string ToString() const { return IsNumber() ? std::to_string(Number()) : Name(); }
    friend bool operator==(const TemplateId&, const TemplateId&) = default;

private:
    std::variant<std::string, int> m_id{0};
};

struct DialogTemplate {
    TemplateId id;
    std::string title;
    win::Rect rect;
    std::uint32_t style = 0;
    std::vector<ControlTemplate> controls;
};

// The process-wide registry of templates. Registering a template under an
// id that exists replaces it.
class TemplateRegistry {
public:
    static void Register(DialogTemplate dialogTemplate);
    static const DialogTemplate* Find(const TemplateId& id);
    static void Unregister(const TemplateId& id);
};

// Registers templates when a library loads: one static object per file of
// templates.
struct TemplateRegistration {
    explicit TemplateRegistration(std::vector<DialogTemplate> templates);
};

// Short forms for writing templates.
namespace tpl {
ControlTemplate Label(const std::string& caption, win::Rect rect, int id = IDC_STATIC);
ControlTemplate Edit(int id, win::Rect rect, std::uint32_t style = 0);
ControlTemplate Push(int id, const std::string& caption, win::Rect rect, std::uint32_t style = 0);
ControlTemplate DefPush(int id, const std::string& caption, win::Rect rect);
ControlTemplate Bitmap(int id, const std::string& bitmapName, win::Rect rect);
ControlTemplate Radio(int id, const std::string& caption, win::Rect rect, std::uint32_t style = 0);
ControlTemplate Check(int id, const std::string& caption, win::Rect rect, std::uint32_t style = 0);
ControlTemplate Group(const std::string& caption, win::Rect rect, int id = IDC_STATIC);
ControlTemplate Combo(int id, win::Rect rect, std::uint32_t style = 0);
ControlTemplate List(int id, win::Rect rect, std::uint32_t style = 0);
ControlTemplate Grid(int id, win::Rect rect, std::uint32_t style = 0);
ControlTemplate Tabs(int id, win::Rect rect, std::uint32_t style = 0);
ControlTemplate Custom(const std::string& className, int id, const std::string& caption,
                       win::Rect rect, std::uint32_t style = 0);
ControlTemplate Hidden(ControlTemplate control);
} // namespace tpl

} // namespace afx
