/*
 * Walks an open editor window through its views and tabs and saves a PNG of the whole window for
 * each page. Both entry points put a method into the window and then hand over to
 * RenderOpenMethod, which does the walking. The window is shared state, so after each page the
 * walk asks the session whether the method gained changes and stops if it did. Pictures saved
 * before a failure stay on disk, but their paths are not returned.
 */
#include "editor/PageGallery.h"

#include "editor/EditorWindow.h"
#include "platform/qt/QtBackend.h"
#include "platform/win/Window.h"
#include "platform/win/controls/TabControl.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cctype>
#include <system_error>

namespace editor {
namespace {

// The window's size in the pictures.
const QSize kPictureSize(1440, 900);

// "Rapid Equil" -> "rapid-equil", "I/O" -> "i-o".
std::string FileWord(const std::string& caption) {
    // A run of other characters becomes one dash, with none at either end, while "&" vanishes
    // without a dash because it only marks the shortcut letter in a caption. "&I/O (2)" gives
    // "i-o-2".
    std::string out;
    for (const char c : caption) {
        // isalnum and tolower are undefined for negative values, which a plain char can hold for
        // non-ASCII bytes.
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

// Looks at the view's direct children only and takes the first tab control; an empty handle means
// there is none.
win::HWND TabStripOf(win::HWND view) {
    for (const win::HWND child : win::GetChildren(view)) {
        if (win::GetClassName(child) == win::kTabControlClass) {
            return child;
        }
    }
    return {};
}

// Every page of every view of the open method, in order.
base::Result<std::vector<std::filesystem::path>>
RenderOpenMethod(EditorWindow& window, const std::string& name, const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> written;
    // Pictures of a roomy desktop window: each page with its plot beside it
    // whole, within what the screen has.
    if (const QScreen* screen = window.screen()) {
        // boundedTo takes the smaller value each way: a free area of 1280x1000 gives 1280x900.
        window.resize(kPictureSize.boundedTo(screen->availableGeometry().size()));
        QApplication::processEvents();
    }
    // Looking at a page changes nothing: the page left before the method
    // first had changes is named.
    std::string shownLast = "the first page";
    const auto unchanged = [&window, &shownLast]() -> base::Status {
        if (window.Session().HasChanges()) {
            return base::Status::Failure("the method has changes after showing " + shownLast +
                                         " (nothing was edited)");
        }
        return {};
    };
    for (const EditorWindow::ViewChoice& choice : EditorWindow::ViewChoices()) {
        // A view that cannot be shown is passed over, not treated as a failure.
        if (!window.ShowView(choice.name)) {
            continue;
        }
        const win::HWND tabs = TabStripOf(window.Session().ActiveView());
        auto* strip = win::GetControlAs<win::TabControl>(tabs);
        const int count = strip != nullptr ? strip->GetItemCount() : 0;
        for (int i = 0; i < count; ++i) {
            // Looked up again on each pass, so no control pointer is carried across the events
            // handled in the pass before.
            strip = win::GetControlAs<win::TabControl>(tabs);
            // The tab already selected is not clicked again. When a click is refused, no picture
            // is written for page i and the loop tries the next tab.
            if (strip == nullptr || (strip->GetCurSel() != i && !strip->ClickTab(i))) {
                continue; // a page that cannot be left is shown as it is
            }
            // The state refresh and the pending events come before the check and the grab, so both
            // see the page after it has settled.
            window.RefreshState();
            QApplication::processEvents();
            if (const base::Status same = unchanged(); !same.IsOk()) {
                return same;
            }
            const std::string caption = strip->GetItemText(i).value_or("page");
            // For the type "custom", a caption "Rapid Equil" gives
            // "custom-<view>-rapid-equil.png".
            const std::filesystem::path file =
                dir / (name + "-" + choice.name + "-" + FileWord(caption) + ".png");
            if (!window.grab().save(QString::fromStdString(file.string()), "PNG")) {
                return base::Status::Failure("cannot write " + file.string());
            }
            written.push_back(file);
            std::string plain = caption;
            std::erase(plain, '&');
            shownLast = "the " + std::string(choice.name) + " view's page \"" + plain + "\"";
        }
    }
    // No further click leaves the last page, so it is stored explicitly here; the check after it
    // then covers that page too.
    if (const base::Status stored = window.Session().StoreActivePage(); !stored.IsOk()) {
        return stored;
    }
    if (const base::Status same = unchanged(); !same.IsOk()) {
        return same;
    }
    return written;
}

} // namespace

base::Result<std::vector<std::filesystem::path>>
RenderPages(EditorWindow& window, const std::string& type, const std::filesystem::path& dir) {
    std::error_code ec;
    // An error here is not reported by itself; a directory that is missing shows up as "cannot
    // write" at the first save.
    std::filesystem::create_directories(dir, ec);
    const std::optional<hostapp::MethodType> kind = hostapp::MethodTypeFromName(type);
    if (!kind) {
        return base::Status::Failure("unknown method type \"" + type +
                                     "\" (single, custom, step or sampling)");
    }
    if (const base::Status made = window.NewMethodOfType(*kind); !made.IsOk()) {
        return made;
    }
    return RenderOpenMethod(window, type, dir);
}

base::Result<std::vector<std::filesystem::path>>
RenderMethodPages(EditorWindow& window, const std::filesystem::path& method, std::string name,
                  const std::filesystem::path& dir) {
    // The stem drops only the last extension: "runs/a.b.l48" gives "a.b".
    if (name.empty()) {
        name = method.stem().string();
    }
    // Opened before the directory is made, so a method that cannot be opened leaves no new
    // directory behind.
    if (const base::Status opened = window.OpenMethodFile(method.string()); !opened.IsOk()) {
        return opened;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return RenderOpenMethod(window, name, dir);
}

} // namespace editor
