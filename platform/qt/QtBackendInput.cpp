// The backend's half that takes a person's input: each widget's signals
// and the keys, clicks and focus changes Qt delivers become the window
// system's own actions, exactly those the simulated user takes.
#include "platform/qt/HelpWindow.h"
#include "platform/qt/KeyScope.h"
#include "platform/qt/LampWidget.h"
#include "platform/qt/QtBackend.h"
#include "platform/win/Help.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Styles.h"
#include "platform/win/Window.h"
#include "platform/win/controls/Button.h"
#include "platform/win/controls/ComboBox.h"
#include "platform/win/controls/Edit.h"
#include "platform/win/controls/Lamp.h"
#include "platform/win/controls/ListView.h"
#include "platform/win/controls/TabControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

namespace qtui {

class QtBackend::InputFilter final : public QObject {
public:
    explicit InputFilter(QtBackend& backend) : m_backend(backend) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        return m_backend.FilterEvent(watched, event);
    }

private:
    QtBackend& m_backend;
};

namespace {

std::string ToUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

// Help asked for before the backend was there was not asked of it.
QtBackend::QtBackend(LayoutScale scale)
    : m_scale(scale), m_helpSeen(win::HelpRequests().size()),
      m_filter(std::make_unique<InputFilter>(*this)) {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installEventFilter(m_filter.get());
    }
}

QtBackend::~QtBackend() {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->removeEventFilter(m_filter.get());
    }
    for (auto& [hwnd, entry] : m_widgets) {
        if (entry.widget && entry.widget->parentWidget() == nullptr) {
            delete entry.widget.data();
        }
    }
}

void QtBackend::Act(win::HWND hwnd, const std::function<void()>& action) {
    if (m_syncing > 0) {
        return; // the backend's own update of a widget, not a person
    }
    ++m_acting;
    action();
    --m_acting;
    if (win::IsWindow(hwnd)) {
        SyncAll(hwnd);
    }
    Settle();
}

void QtBackend::Connect(win::HWND hwnd, const Entry& entry) {
    QWidget* w = entry.widget;
    switch (entry.kind) {
    case WidgetKind::Edit:
        QObject::connect(static_cast<QLineEdit*>(w), &QLineEdit::textEdited, w,
                         [this, hwnd](const QString& text) {
                             Act(hwnd, [hwnd, &text] {
                                 if (auto* edit = win::GetControlAs<win::Edit>(hwnd)) {
                                     edit->Type(ToUtf8(text));
                                 }
                             });
                         });
        break;
    case WidgetKind::MultiEdit: {
        auto* edit = static_cast<QPlainTextEdit*>(w);
        QObject::connect(edit, &QPlainTextEdit::textChanged, w, [this, hwnd, edit] {
            QString text = edit->toPlainText();
            text.replace("\n", "\r\n");
            Act(hwnd, [hwnd, &text] {
                if (auto* control = win::GetControlAs<win::Edit>(hwnd)) {
                    control->Type(ToUtf8(text));
                }
            });
        });
        break;
    }
    case WidgetKind::Push:
    case WidgetKind::Radio:
    case WidgetKind::Check:
        QObject::connect(
            static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, w, [this, hwnd] {
                // A box that came up while the button took the
                // focus stopped the click.
                const bool interrupted =
                    m_pressDropped || (m_pressPending && m_pressInterruptions != m_interruptions);
                m_pressPending = false;
                m_pressDropped = false;
                if (interrupted) {
                    if (win::IsWindow(hwnd)) {
                        SyncAll(hwnd);
                    }
                    return;
                }
                Act(hwnd, [hwnd] {
                    if (auto* button = win::GetControlAs<win::Button>(hwnd)) {
                        button->Click();
                    }
                });
            });
        break;
    case WidgetKind::Combo:
        QObject::connect(static_cast<QComboBox*>(w), &QComboBox::activated, w,
                         [this, hwnd](int index) {
                             Act(hwnd, [hwnd, index] {
                                 if (auto* list = win::GetControlAs<win::ItemListControl>(hwnd)) {
                                     list->Choose(index);
                                 }
                             });
                         });
        break;
    case WidgetKind::List:
        QObject::connect(static_cast<QListWidget*>(w), &QListWidget::currentRowChanged, w,
                         [this, hwnd](int row) {
                             Act(hwnd, [hwnd, row] {
                                 auto* list = win::GetControlAs<win::ItemListControl>(hwnd);
                                 if (list != nullptr && row >= 0 && list->GetCurSel() != row) {
                                     list->Choose(row);
                                 }
                             });
                         });
        break;
    case WidgetKind::Report: {
        auto* tree = static_cast<QTreeWidget*>(w);
        const auto clickRow = [this, hwnd, tree](QTreeWidgetItem* item) {
            const int row = item != nullptr ? tree->indexOfTopLevelItem(item) : -1;
            Act(hwnd, [hwnd, row] {
                auto* grid = win::GetControlAs<win::ListView>(hwnd);
                if (grid == nullptr || row < 0) {
                    return;
                }
                const std::vector<int> selected = grid->SelectedRows();
                if (selected.size() != 1 || selected.front() != row) {
                    grid->ClickRow(row);
                }
            });
        };
        QObject::connect(tree, &QTreeWidget::itemPressed, w,
                         [clickRow](QTreeWidgetItem* item, int) { clickRow(item); });
        QObject::connect(tree, &QTreeWidget::currentItemChanged, w,
                         [clickRow](QTreeWidgetItem* item, QTreeWidgetItem*) { clickRow(item); });
        break;
    }
    case WidgetKind::Lamp:
        static_cast<LampWidget*>(w)->SetOnClick([this, hwnd] {
            Act(hwnd, [hwnd] {
                if (auto* lamp = win::GetControlAs<win::Lamp>(hwnd)) {
                    lamp->Click(); // a lamp takes no focus
                }
            });
        });
        break;
    case WidgetKind::Tabs: // clicks on the strip: FilterEvent
    case WidgetKind::TopDialog:
    case WidgetKind::Panel:
    case WidgetKind::Plain:
    case WidgetKind::Static:
    case WidgetKind::Group:
    case WidgetKind::Value:
        break;
    }
}

bool QtBackend::FilterEvent(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize || type == QEvent::Move || type == QEvent::Show ||
        type == QEvent::Hide) {
        OnGeometryEvent(watched, event);
        return false;
    }
    if (type != QEvent::FocusIn && type != QEvent::KeyPress && type != QEvent::MouseButtonPress &&
        type != QEvent::Close && type != QEvent::Wheel && type != QEvent::ShortcutOverride) {
        return false;
    }
    if (!watched->isWidgetType()) {
        return false;
    }
    const win::HWND hwnd = WindowFor(watched);
    const Entry* entry = Find(hwnd);
    if (entry == nullptr) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    // A popup of a widget (a combo's list) is not the widget.
    if (widget->window() != entry->widget->window()) {
        return false;
    }
    switch (type) {
    case QEvent::ShortcutOverride: {
        // A key the form takes itself goes to it before the window's
        // shortcuts: Alt+F reaches the page's "&Flow" rather than the
        // menu bar's "&File".
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == 0 ||
            !HandleNavigationKey(hwnd, *key, false)) {
            return false;
        }
        event->accept();
        return true;
    }
    case QEvent::FocusIn: {
        if (entry->kind == WidgetKind::Report) {
            PrepareReportFocus(entry->widget);
        }
        if (m_syncing > 0) {
            return false;
        }
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
            // Back from another window: the focus goes where the window
            // system has it.
            QueueFocusSync();
            return false;
        }
        if (win::GetFocus() != hwnd && entry->widget->focusPolicy() != Qt::NoFocus) {
            const std::size_t before = m_interruptions;
            Act(hwnd, [hwnd] { win::SetFocus(hwnd); });
            // Qt gives the focus before it delivers the press that caused
            // it: a box that came up on the way stops the click.
            m_dropClickOn = m_interruptions != before ? hwnd : win::HWND{};
            if (win::GetFocus() != hwnd) {
                QueueFocusSync(); // a check sent the focus elsewhere
            }
        }
        return false;
    }
    case QEvent::KeyPress: {
        m_pressDropped = false;
        if (HandleNavigationKey(hwnd, *static_cast<QKeyEvent*>(event), true)) {
            return true;
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (entry->kind == WidgetKind::Tabs && qobject_cast<QTabBar*>(widget) != nullptr &&
            (key == Qt::Key_Left || key == Qt::Key_Right)) {
            // The arrows on a tab strip are clicks on the next tab.
            if (const auto* tabs = win::GetControlAs<win::TabControl>(hwnd)) {
                ClickTabAt(hwnd, tabs->GetCurSel() + (key == Qt::Key_Left ? -1 : 1));
            }
            return true;
        }
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) {
            return false;
        }
        return HandleKey(watched, key);
    }
    case QEvent::MouseButtonPress: {
        m_pressPending = true;
        m_pressInterruptions = m_interruptions;
        m_pressDropped = m_dropClickOn == hwnd;
        m_dropClickOn = {};
        auto* bar = qobject_cast<QTabBar*>(widget);
        if (entry->kind != WidgetKind::Tabs || bar == nullptr) {
            return false;
        }
        ClickTabAt(hwnd, bar->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        return true;
    }
    case QEvent::Close:
        if (entry->kind != WidgetKind::TopDialog || watched != entry->widget) {
            return false;
        }
        // The window system decides whether the dialog goes.
        event->ignore();
        Act(hwnd, [hwnd] { win::SendMessage(hwnd, win::WM_CLOSE); });
        return true;
    case QEvent::Wheel:
        // Turning the wheel over a closed list or a tab strip would change
        // it unseen by the window system.
        return entry->kind == WidgetKind::Combo || entry->kind == WidgetKind::Tabs;
    default:
        break;
    }
    return false;
}

// Qt settles the focus of a window after the event that moved it (and
// gives a window back its own focus widget when a box closes), so the focus
// is put where the window system has it once the events are through.
void QtBackend::QueueFocusSync() {
    if (m_focusSyncQueued) {
        return;
    }
    m_focusSyncQueued = true;
    QTimer::singleShot(0, m_filter.get(), [this] {
        m_focusSyncQueued = false;
        ++m_syncing;
        SyncFocus(win::GetFocus());
        --m_syncing;
    });
}

// A person clicks a tab: the tab strip takes the focus first (which may
// bring up a box that stops the click), then the tab is asked for.
void QtBackend::ClickTabAt(win::HWND hwnd, int index) {
    const auto* tabs = win::GetControlAs<win::TabControl>(hwnd);
    if (tabs == nullptr || index < 0 || index >= tabs->GetItemCount() ||
        index == tabs->GetCurSel()) {
        return;
    }
    const std::size_t before = m_interruptions;
    Act(hwnd, [this, hwnd, index, before] {
        win::SetFocus(hwnd);
        if (m_interruptions == before && win::IsWindow(hwnd)) {
            if (auto* control = win::GetControlAs<win::TabControl>(hwnd)) {
                control->ClickTab(index);
            }
        }
    });
}

bool QtBackend::HandleKey(QObject* watched, int key) {
    win::HWND from = win::GetFocus();
    const win::HWND at = WindowFor(watched);
    if (!from) {
        from = at;
    }
    if (key != Qt::Key_Escape) {
        const auto* edit = win::GetControlAs<win::Edit>(from);
        if (edit != nullptr && edit->IsMultiLine() && win::HasStyle(from, win::ES_WANTRETURN)) {
            return false; // the edit takes the line break itself
        }
    }
    const win::HWND dialog = KeyScopeOf(from);
    if (!dialog) {
        return false;
    }
    const win::WPARAM vk = key == Qt::Key_Escape ? win::VK_ESCAPE : win::VK_RETURN;
    Act(dialog, [dialog, vk] { win::SendMessage(dialog, win::WM_KEYDOWN, vk); });
    return true;
}

} // namespace qtui
