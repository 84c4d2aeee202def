// The window system on a desktop: every window of a built-in class gets a
// Qt widget, placed by its layout rectangle scaled to the font, and every
// change of a window's state is copied to its widget. What a person does
// with a widget goes back through the same entry points the simulated user
// uses (Edit::Type, Button::Click, ItemListControl::Choose, ...), so the
// notifications are those of the window system and nothing above it
// changes. Updates the backend makes to widgets never come back as a
// person's action.
#pragma once

#include "platform/qt/LayoutScale.h"
#include "platform/win/Backend.h"

#include <QPointer>
#include <QString>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QEvent;
class QKeyEvent;
class QObject;
class QScrollArea;
class QWidget;

namespace qtui {

class HelpWindow;

enum class WidgetKind {
    Plain,     // a window of a class of its own (frames, views)
    Panel,     // a child dialog: a page or a panel inside one
    TopDialog, // a dialog of its own on the screen
    Static,
    Edit,
    MultiEdit,
    Push,
    Radio,
    Check,
    Group,
    Combo,
    List,
    Report,
    Tabs,
    Lamp,
    Value,
};

class QtBackend final : public win::Backend {
public:
    explicit QtBackend(LayoutScale scale);
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

    void OnWindowEvent(const win::WindowEvent& event) override;
    void OnMessageBox(const win::MessageBoxRequest&, int) override {}

    // The widget of a window; null when the window has none.
    QWidget* WidgetFor(win::HWND hwnd) const;
    // The window of a widget, or of the nearest widget around it that has
    // one; the null handle for anything else.
    win::HWND WindowFor(const QObject* object) const;
    const LayoutScale& Scale() const { return m_scale; }

    // What runs after each thing a person did and each tick of the clock:
    // posted messages are delivered, help asked for is shown, and the
    // observer hears of it (the editor refreshes its title and menus).
    void Settle();
    void SetSettledObserver(std::function<void()> observer) { m_settled = std::move(observer); }
    // Hears of every window event after the widget followed it.
    void SetEventObserver(std::function<void(const win::WindowEvent&)> observer) {
        m_eventObserver = std::move(observer);
    }

    // Puts the widget focus where the window system has it, once the
    // events being delivered are through.
    void QueueFocusSync();

    // Message boxes and modal runs shown so far. A click whose press came
    // before one of them was interrupted by it and does not land.
    void NoteInterruption() { ++m_interruptions; }
    std::size_t Interruptions() const { return m_interruptions; }

    // The help window, made when first asked for.
    HelpWindow& Help();
    // The folders the help window looks up its topics in, given to it
    // when it is made (the window itself is not made for this).
    void SetHelpFolders(std::vector<std::filesystem::path> folders);

    // The room of a tabbed view: its pages sit in a scroll area between
    // the view's tab strip and its edges, so a page larger than the room
    // the window gives scrolls. The view's windows follow the size of the
    // Qt window they are in (a view fills its frame, the tab strip its
    // view); the pages keep their template size.
    //
    // PageRoom is the widget a page is placed in (the scroll area's
    // content, in the page's own coordinates: the page at 0,0); a widget
    // shown beside the page (a plot) goes there too, and the content grows
    // to hold it. PageViewport is the part of the room that is seen; its
    // width is the room a widget beside the page can use. Both are null
    // for a window that is no page of a tabbed view.
    QWidget* PageRoom(win::HWND page) const;
    QScrollArea* PageViewport(win::HWND page) const;
    // Hears when the seen part of a view's room changes size (the window
    // was resized, maximised, or the room was first made).
    void SetRoomObserver(std::function<void(win::HWND view)> observer) {
        m_roomObserver = std::move(observer);
    }

private:
    class InputFilter;
    friend class InputFilter;
    struct Entry {
        QPointer<QWidget> widget;
        WidgetKind kind = WidgetKind::Plain;
    };

    void Create(win::HWND hwnd);
    void Destroy(win::HWND hwnd);
    void SyncAll(win::HWND hwnd);
    void SyncText(win::HWND hwnd, const Entry& entry);
    void SyncGeometry(win::HWND hwnd, const Entry& entry);
    void SyncVisibility(win::HWND hwnd, const Entry& entry);
    void SyncContent(win::HWND hwnd, const Entry& entry);
    void SyncFocus(win::HWND hwnd);
    void ApplyToolTips(win::HWND toolTip);
    void LinkBuddy(win::HWND hwnd);
    const Entry* Find(win::HWND hwnd) const;

    // Input: the handlers connect each widget's signals to its window.
    void Connect(win::HWND hwnd, const Entry& entry);
    // Runs a person's action unless the backend is updating widgets, then
    // brings the widget back in line with its window and settles.
    void Act(win::HWND hwnd, const std::function<void()>& action);
    bool FilterEvent(QObject* watched, QEvent* event);
    bool HandleKey(QObject* watched, int key);
    void ClickTabAt(win::HWND hwnd, int index);

    // Keys of a dialog or page (QtBackendKeys.cpp): Tab along the reading
    // order, the arrows in a group of radio buttons, Alt+letter to the
    // control whose caption has that mnemonic, Ctrl+Tab and Ctrl+PgDn to
    // the next page. `act` false only asks whether the key is taken.
    bool HandleNavigationKey(win::HWND from, const QKeyEvent& key, bool act);
    bool TakesFocus(win::HWND hwnd) const;
    std::vector<win::HWND> FocusChainFor(win::HWND from) const;
    void MoveFocusAlongChain(win::HWND from, bool backwards);
    bool MoveInRadioGroup(win::HWND from, bool backwards);
    bool Mnemonic(win::HWND from, QChar letter, bool act);
    bool TurnPage(win::HWND from, int step);
    void FocusByKey(win::HWND target, bool click);
    void PrepareReportFocus(QWidget* widget);

    // The rooms of tabbed views (QtBackendRoom.cpp).
    struct Room {
        QPointer<QScrollArea> scroller;
        QPointer<QWidget> content;
        win::Rect origin; // the pages' place in the view, layout units
    };
    bool IsViewPage(win::HWND hwnd) const;
    QWidget* MakeRoom(win::HWND view);
    void FitRoom(win::HWND view);
    void OnGeometryEvent(QObject* watched, QEvent* event);
    int FillMargin(win::HWND hwnd) const;
    void EnsureVisibleInRoom(QWidget* widget);

    LayoutScale m_scale;
    std::unordered_map<win::HWND, Entry> m_widgets;
    std::unordered_map<win::HWND, Room> m_rooms; // by view
    // The rooms' parts and the widgets whose size windows follow, by
    // address: the backend hears of every widget's moves and looks here.
    std::unordered_map<const QObject*, win::HWND> m_roomViewports;
    std::unordered_map<const QObject*, win::HWND> m_roomContents;
    std::unordered_map<const QObject*, win::HWND> m_followed;
    bool m_tabFocus = false;
    int m_syncing = 0;
    int m_acting = 0;
    std::size_t m_interruptions = 0;
    std::size_t m_pressInterruptions = 0;
    bool m_pressPending = false;
    bool m_pressDropped = false;
    bool m_focusSyncQueued = false;
    QPointer<QWidget> m_focusShown; // the control the room last scrolled to
    win::HWND m_dropClickOn;
    std::size_t m_helpSeen = 0;
    std::unique_ptr<InputFilter> m_filter;
    std::unique_ptr<HelpWindow> m_help;
    std::vector<std::filesystem::path> m_helpFolders;
    std::function<void()> m_settled;
    std::function<void(const win::WindowEvent&)> m_eventObserver;
    std::function<void(win::HWND)> m_roomObserver;
};

} // namespace qtui
