#include "editor/PageGallery.h"

#include "editor/EditorWindow.h"
#include "platform/qt/QtBackend.h"
#include "platform/win/Window.h"
#include "platform/win/controls/TabControl.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <cctype>
#include <system_error>

namespace editor {
namespace {

// "Rapid Equil" -> "rapid-equil", "I/O" -> "i-o".
std::string FileWord(const std::string& caption) {
    std::string out;
    for (const char c : caption) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) != 0) {
            out += static_cast<char>(std::tolower(u));
        } else if (c != '&' && !out.empty() && out.back() != '-') {
            out += '-';
        }
    }
    while (!out.empty() && out.back() == '-') {
        out.pop_back();
    }
    return out;
}

win::HWND TabStripOf(win::HWND view) {
    for (const win::HWND child : win::GetChildren(view)) {
        if (win::GetClassName(child) == win::kTabControlClass) {
            return child;
        }
    }
    return {};
}

} // namespace

base::Result<std::vector<std::filesystem::path>>
RenderPages(EditorWindow& window, const std::string& type, const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> written;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::optional<hostapp::MethodType> kind = hostapp::MethodTypeFromName(type);
    if (!kind) {
        return base::Status::Failure("unknown method type \"" + type +
                                     "\" (single, custom, step or sampling)");
    }
    if (const base::Status made = window.NewMethodOfType(*kind); !made.IsOk()) {
        return made;
    }
    for (const EditorWindow::ViewChoice& choice : EditorWindow::ViewChoices()) {
        if (!window.ShowView(choice.name)) {
            continue;
        }
        const win::HWND tabs = TabStripOf(window.Session().ActiveView());
        auto* strip = win::GetControlAs<win::TabControl>(tabs);
        const int count = strip != nullptr ? strip->GetItemCount() : 0;
        for (int i = 0; i < count; ++i) {
            strip = win::GetControlAs<win::TabControl>(tabs);
            if (strip == nullptr || (strip->GetCurSel() != i && !strip->ClickTab(i))) {
                continue; // a page that cannot be left is shown as it is
            }
            window.RefreshState();
            QApplication::processEvents();
            const std::filesystem::path file =
                dir / (type + "-" + choice.name + "-" +
                       FileWord(strip->GetItemText(i).value_or("page")) + ".png");
            if (!window.grab().save(QString::fromStdString(file.string()), "PNG")) {
                return base::Status::Failure("cannot write " + file.string());
            }
            written.push_back(file);
        }
    }
    return written;
}

} // namespace editor
