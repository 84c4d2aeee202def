// The backend's keyboard inside dialogs and pages: the keys a desktop user
// moves around a form with. Every move goes through the window system
// (SetFocus, Button::Click, TabControl::ClickTab), so a field that refuses
// to be left, a radio button's notification and a page that refuses to be
// changed behave as they do for a click.
#include "platform/qt/FocusChain.h"
#include "platform/qt/KeyScope.h"
#include "platform/qt/QtBackend.h"
#include "platform/win/Styles.h"
#include "platform/win/Window.h"
#include "platform/win/controls/Button.h"
#include "platform/win/controls/TabControl.h"

#include <QKeyEvent>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>

namespace qtui {
namespace {

bool IsDialog(win::HWND hwnd) {
    return win::GetClassName(hwnd) == win::kDialogClass;
}

// The tab control among the children of `parent`, shown.
win::HWND TabStripIn(win::HWND parent) {
    for (const win::HWND child : win::GetChildren(parent)) {
        if (win::GetClassName(child) == win::kTabControlClass && win::IsWindowVisible(child)) {
            return child;
        }
    }
    return {};
}

// The shown page of a view.
win::HWND ShownPageOf(win::HWND view) {
    for (const win::HWND child : win::GetChildren(view)) {
        if (IsDialog(child) && win::IsWindowVisible(child)) {
            return child;
        }
    }
    return {};
}

bool IsKind(win::HWND hwnd, win::ButtonKind kind) {
    const auto* button = win::GetControlAs<win::Button>(hwnd);
    return button != nullptr && button->Kind() == kind;
}

// The letter after a single '&' of a caption, upper case; null when none.
QChar MnemonicOf(const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') {
            continue;
        }
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return QString::fromUtf8(caption.substr(i + 1)).front().toUpper();
    }
    return {};
}

} // namespace

bool QtBackend::TakesFocus(win::HWND hwnd) const {
    const Entry* entry = Find(hwnd);
    if (entry == nullptr || !win::IsWindowVisible(hwnd) || !win::IsWindowEnabled(hwnd)) {
        return false;
    }
    switch (entry->kind) {
    case WidgetKind::Edit:
    case WidgetKind::MultiEdit:
    case WidgetKind::Push:
    case WidgetKind::Radio:
    case WidgetKind::Check:
    case WidgetKind::Combo:
    case WidgetKind::List:
    case WidgetKind::Report:
    case WidgetKind::Tabs:
        return true;
    default:
        return false;
    }
}

// A page's chain starts at its view's tab strip; a dialog's is its own.
std::vector<win::HWND> QtBackend::FocusChainFor(win::HWND from) const {
    win::HWND scope = KeyScopeOf(from);
    win::HWND strip;
    if (!scope && win::GetClassName(from) == win::kTabControlClass) {
        strip = from;
        scope = ShownPageOf(win::GetParent(from));
    } else if (scope && win::HasStyle(scope, win::DS_CHILD_PANEL)) {
        strip = TabStripIn(win::GetParent(scope));
    }
    std::vector<win::HWND> chain;
    if (strip && TakesFocus(strip)) {
        chain.push_back(strip);
    }
    if (scope) {
        const auto stops = TabChain(scope, [this](win::HWND hwnd) { return TakesFocus(hwnd); });
        chain.insert(chain.end(), stops.begin(), stops.end());
    }
    return chain;
}

void QtBackend::FocusByKey(win::HWND target, bool click) {
    m_tabFocus = !click;
    Act(target, [target, click] {
        win::SetFocus(target);
        if (click && win::IsWindow(target) && win::GetFocus() == target) {
            if (auto* button = win::GetControlAs<win::Button>(target)) {
                button->Click();
            }
        }
    });
    m_tabFocus = false;
    if (QWidget* widget = WidgetFor(win::GetFocus())) {
        m_focusShown = widget;
        EnsureVisibleInRoom(widget);
    }
}

void QtBackend::MoveFocusAlongChain(win::HWND from, bool backwards) {
    const std::vector<win::HWND> chain = FocusChainFor(from);
    if (chain.empty()) {
        return;
    }
    const auto n = static_cast<std::ptrdiff_t>(chain.size());
    std::ptrdiff_t at = std::find(chain.begin(), chain.end(), from) - chain.begin();
    if (at == n && IsKind(from, win::ButtonKind::Radio)) {
        // Another button of the group holds the stop.
        const std::vector<win::HWND> group = ReachableRadioGroup(from);
        at = std::find_if(chain.begin(), chain.end(),
                          [&](win::HWND h) {
                              return std::find(group.begin(), group.end(), h) != group.end();
                          }) -
             chain.begin();
    }
    std::ptrdiff_t next = 0;
    if (at == n) {
        next = backwards ? n - 1 : 0;
    } else {
        next = (at + (backwards ? n - 1 : 1)) % n;
    }
    FocusByKey(chain[static_cast<std::size_t>(next)], false);
}

bool QtBackend::MoveInRadioGroup(win::HWND from, bool backwards) {
    const std::vector<win::HWND> group = ReachableRadioGroup(from);
    const auto at = std::find(group.begin(), group.end(), from);
    if (group.size() < 2 || at == group.end()) {
        return false;
    }
    const auto n = static_cast<std::ptrdiff_t>(group.size());
    const std::ptrdiff_t next = ((at - group.begin()) + (backwards ? n - 1 : 1)) % n;
    FocusByKey(group[static_cast<std::size_t>(next)], true);
    return true;
}

// Alt+letter: the control whose caption marks that letter, or the field a
// label marking it names. A button is pressed, a radio button or check
// box is focused and clicked, a field focused. Where several controls
// have the letter (the two pumps' "&High Limit"), each press goes to the
// next of them and presses nothing.
bool QtBackend::Mnemonic(win::HWND from, QChar letter, bool act) {
    const win::HWND scope = KeyScopeOf(from);
    if (!scope || letter.isNull()) {
        return false;
    }
    std::vector<win::HWND> targets;
    const std::vector<win::HWND> all = win::GetDescendants(scope);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const win::HWND hwnd = all[i];
        if (!win::IsWindowVisible(hwnd) || !win::IsWindowEnabled(hwnd) || Find(hwnd) == nullptr ||
            MnemonicOf(win::GetWindowText(hwnd)) != letter.toUpper()) {
            continue;
        }
        const WidgetKind kind = Find(hwnd)->kind;
        if (kind == WidgetKind::Push || kind == WidgetKind::Radio || kind == WidgetKind::Check) {
            targets.push_back(hwnd);
            continue;
        }
        if (kind != WidgetKind::Static && kind != WidgetKind::Group) {
            continue;
        }
        // A label names the next control that takes the focus.
        const win::HWND parent = win::GetParent(hwnd);
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            if (kind == WidgetKind::Static && win::GetParent(all[j]) != parent) {
                continue;
            }
            if (TakesFocus(all[j])) {
                targets.push_back(all[j]);
                break;
            }
        }
    }
    if (targets.empty() || !act) {
        return !targets.empty();
    }
    const auto at = std::find(targets.begin(), targets.end(), from);
    const win::HWND target =
        at == targets.end() || at + 1 == targets.end() ? targets.front() : *(at + 1);
    const WidgetKind kind = Find(target)->kind;
    if (targets.size() > 1) {
        FocusByKey(target, false);
    } else if (kind == WidgetKind::Push) {
        Act(target, [target] {
            if (auto* button = win::GetControlAs<win::Button>(target)) {
                button->Click();
            }
        });
    } else {
        FocusByKey(target, kind == WidgetKind::Radio || kind == WidgetKind::Check);
    }
    return true;
}

// Ctrl+Tab and Ctrl+PgDn: a click on the next tab of the nearest tab strip
// around the focus, without the strip taking the focus first; a page that
// refuses to be left keeps it.
bool QtBackend::TurnPage(win::HWND from, int step) {
    win::HWND strip;
    for (win::HWND w = from; w && !strip; w = win::GetParent(w)) {
        strip = win::GetClassName(w) == win::kTabControlClass ? w : TabStripIn(w);
    }
    const auto* tabs = win::GetControlAs<win::TabControl>(strip);
    if (tabs == nullptr || tabs->GetItemCount() < 2) {
        return false;
    }
    const int count = tabs->GetItemCount();
    const int index = ((std::max(tabs->GetCurSel(), 0) + step) % count + count) % count;
    Act(strip, [strip, index] {
        if (auto* control = win::GetControlAs<win::TabControl>(strip)) {
            control->ClickTab(index);
        }
    });
    QueueFocusSync();
    return true;
}

bool QtBackend::HandleNavigationKey(win::HWND from, const QKeyEvent& key, bool act) {
    if (!from) {
        return false;
    }
    const Qt::KeyboardModifiers mods = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                          Qt::AltModifier | Qt::MetaModifier);
    const int code = key.key();
    const bool tab = code == Qt::Key_Tab || code == Qt::Key_Backtab;
    const bool shifted = code == Qt::Key_Backtab || (mods & Qt::ShiftModifier) != 0;
    if (tab && (mods & Qt::ControlModifier) != 0 && (mods & Qt::AltModifier) == 0) {
        return act ? TurnPage(from, shifted ? -1 : 1) : true;
    }
    if ((code == Qt::Key_PageDown || code == Qt::Key_PageUp) && mods == Qt::ControlModifier) {
        return act ? TurnPage(from, code == Qt::Key_PageUp ? -1 : 1) : true;
    }
    if (mods == Qt::AltModifier || mods == (Qt::AltModifier | Qt::ShiftModifier)) {
        if (code >= Qt::Key_0 && code <= Qt::Key_Z) {
            return Mnemonic(from, QChar(code), act);
        }
        return false;
    }
    const bool inForm = KeyScopeOf(from) || win::GetClassName(from) == win::kTabControlClass;
    if (!inForm) {
        return false;
    }
    if (tab && (mods & ~Qt::ShiftModifier) == 0) {
        if (act) {
            MoveFocusAlongChain(from, shifted);
        }
        return true;
    }
    const bool arrow =
        code == Qt::Key_Up || code == Qt::Key_Down || code == Qt::Key_Left || code == Qt::Key_Right;
    if (!arrow || mods != Qt::NoModifier) {
        return false;
    }
    const bool back = code == Qt::Key_Up || code == Qt::Key_Left;
    if (IsKind(from, win::ButtonKind::Radio)) {
        return act ? MoveInRadioGroup(from, back) || true : true;
    }
    if (IsKind(from, win::ButtonKind::Push) || IsKind(from, win::ButtonKind::DefaultPush) ||
        IsKind(from, win::ButtonKind::Check)) {
        if (act) {
            MoveFocusAlongChain(from, back);
        }
        return true;
    }
    return false;
}

// A list control given the focus with no current row gets its first row
// as the current one, unselected: Qt would otherwise select it, and the
// page would load that row over what was typed in the form.
void QtBackend::PrepareReportFocus(QWidget* widget) {
    auto* tree = qobject_cast<QTreeWidget*>(widget);
    if (tree == nullptr || tree->topLevelItemCount() == 0 || tree->currentItem() != nullptr) {
        return;
    }
    const bool old = tree->blockSignals(true);
    tree->setCurrentItem(tree->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
    tree->blockSignals(old);
}

} // namespace qtui
