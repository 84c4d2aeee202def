// The backend's rooms: the windows of a frame follow the size of the Qt
// window they are in, and the pages of a tabbed view sit in a scroll area,
// so a page larger than its room scrolls and a widget placed beside it
// gets the width that is left.
#include "platform/qt/QtBackend.h"
#include "platform/win/Window.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

#include <algorithm>

namespace qtui {
namespace {

constexpr int kTabStripHeight = 14; // as in QtBackend.cpp

} // namespace

bool QtBackend::IsViewPage(win::HWND hwnd) const {
    const win::HWND parent = win::GetParent(hwnd);
    if (!parent || win::GetClassName(hwnd) != win::kDialogClass ||
        win::GetClassName(parent) == win::kDialogClass) {
        return false;
    }
    const Entry* view = Find(parent);
    return view != nullptr && view->kind == WidgetKind::Plain && !view->widget->isWindow();
}

QWidget* QtBackend::PageRoom(win::HWND page) const {
    const auto it = m_rooms.find(win::GetParent(page));
    return IsViewPage(page) && it != m_rooms.end() ? it->second.content.data() : nullptr;
}

QScrollArea* QtBackend::PageViewport(win::HWND page) const {
    const auto it = m_rooms.find(win::GetParent(page));
    return IsViewPage(page) && it != m_rooms.end() ? it->second.scroller.data() : nullptr;
}

QWidget* QtBackend::MakeRoom(win::HWND view) {
    Room& room = m_rooms[view];
    if (room.content) {
        return room.content;
    }
    QWidget* viewWidget = WidgetFor(view);
    auto* scroller = new QScrollArea(viewWidget);
    scroller->setObjectName("lumoraPageRoom");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(false);
    // A page alone in a room wider than itself sits in the middle of it.
    scroller->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroller->viewport()->setAutoFillBackground(false);
    m_roomViewports[scroller->viewport()] = view;
    auto* content = new QWidget;
    content->setObjectName("lumoraPageRoomContent");
    m_roomContents[content] = view;
    scroller->setWidget(content);
    scroller->show();
    room.scroller = scroller;
    room.content = content;
    return content;
}

// The room lies over the tab strip's frame, below its tabs, as far from
// the frame's edges as the pages are from its left edge.
void QtBackend::FitRoom(win::HWND view) {
    const auto it = m_rooms.find(view);
    QWidget* viewWidget = WidgetFor(view);
    if (it == m_rooms.end() || !it->second.scroller || viewWidget == nullptr) {
        return;
    }
    Room& room = it->second;
    QRect area = viewWidget->rect();
    int margin = 0;
    for (const win::HWND child : win::GetChildren(view)) {
        const Entry* tabs = Find(child);
        if (tabs != nullptr && tabs->kind == WidgetKind::Tabs) {
            const win::Rect strip = win::GetWindowRect(child);
            margin = std::max(0, m_scale.ToPixelsX(room.origin.left - strip.left));
            area = tabs->widget->geometry();
            break;
        }
    }
    const QPoint topLeft(m_scale.ToPixelsX(room.origin.left), m_scale.ToPixelsY(room.origin.top));
    const QRect place(topLeft, QPoint(std::max(topLeft.x(), area.right() - margin),
                                      std::max(topLeft.y(), area.bottom() - margin)));
    if (room.scroller->geometry() != place) {
        room.scroller->setGeometry(place);
    }
    room.scroller->raise();
    // As large as what it holds, and as the part seen: less a scroll bar's
    // breadth across where the other way scrolls, so a room that scrolls
    // one way only shows one bar. A page alone (no widget beside it) keeps
    // its own width, so the room centres it rather than leaving all the
    // room it does not use on one side.
    const QSize seen = room.scroller->maximumViewportSize();
    const QRect used = room.content->childrenRect();
    int held = 0;
    for (const QObject* child : room.content->children()) {
        if (child->isWidgetType() && !static_cast<const QWidget*>(child)->isHidden()) {
            ++held;
        }
    }
    const int bar = room.scroller->verticalScrollBar()->sizeHint().width();
    bool across = used.right() + 1 > seen.width();
    const bool down = used.bottom() + 1 > seen.height() - (across ? bar : 0);
    across = across || (down && used.right() + 1 > seen.width() - bar);
    const int fill = held == 1 ? 0 : seen.width() - (down ? bar : 0);
    const QSize size(std::max(fill, used.right() + 1),
                     std::max(seen.height() - (across ? bar : 0), used.bottom() + 1));
    if (room.content->size() != size) {
        room.content->resize(size);
    }
}

// A child window that covers its parent but for the same margin on every
// side (a view in its frame, a tab strip in its view) follows the parent's
// size; -1 for any other.
int QtBackend::FillMargin(win::HWND hwnd) const {
    const Entry* entry = Find(hwnd);
    const win::HWND parent = win::GetParent(hwnd);
    if (entry == nullptr || !parent ||
        (entry->kind != WidgetKind::Plain && entry->kind != WidgetKind::Tabs)) {
        return -1;
    }
    const win::Rect own = win::GetWindowRect(hwnd);
    const win::Rect outer = win::GetWindowRect(parent);
    const int m = own.left;
    const bool fills = own.top == m && outer.Width() - own.right == m &&
                       outer.Height() - own.bottom == m && m >= 0;
    return fills ? m : -1;
}

void QtBackend::OnGeometryEvent(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) {
        return;
    }
    auto* widget = static_cast<QWidget*>(watched);
    // A lookup by address: this hears of every widget's moves.
    if (const auto seen = m_roomViewports.find(widget); seen != m_roomViewports.end()) {
        const win::HWND view = seen->second;
        if (event->type() == QEvent::Resize) {
            FitRoom(view);
            if (m_roomObserver) {
                m_roomObserver(view);
            }
        }
        return;
    }
    if (QWidget* parent = widget->parentWidget()) {
        if (const auto room = m_roomContents.find(parent); room != m_roomContents.end()) {
            FitRoom(room->second); // a page or a widget beside it moved, came or went
            return;
        }
    }
    if (event->type() != QEvent::Resize) {
        return;
    }
    const auto follower = m_followed.find(widget);
    if (follower == m_followed.end()) {
        return;
    }
    const win::HWND hwnd = follower->second;
    const Entry* entry = Find(hwnd);
    if (entry == nullptr || entry->widget != widget ||
        (entry->kind != WidgetKind::Plain && entry->kind != WidgetKind::Tabs)) {
        return;
    }
    for (const win::HWND child : win::GetChildren(hwnd)) {
        if (const Entry* inner = Find(child); inner != nullptr && FillMargin(child) >= 0) {
            const Entry copy = *inner;
            ++m_syncing;
            SyncGeometry(child, copy);
            --m_syncing;
        }
    }
    if (entry->kind == WidgetKind::Tabs) {
        if (QTabBar* bar = widget->findChild<QTabBar*>("lumoraTabBar")) {
            bar->setGeometry(0, 0, widget->width(), m_scale.ToPixelsY(kTabStripHeight));
        }
        FitRoom(win::GetParent(hwnd));
    } else {
        FitRoom(hwnd);
    }
}

// Scrolls the room so the widget is in view; of a widget larger than the
// room, its start (Qt would centre it, hiding its first column).
void QtBackend::EnsureVisibleInRoom(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const auto room = m_roomContents.find(w);
        if (room == m_roomContents.end()) {
            continue;
        }
        const auto it = m_rooms.find(room->second);
        if (it == m_rooms.end() || !it->second.scroller) {
            return;
        }
        QScrollArea* scroller = it->second.scroller;
        const QRect place(widget->mapTo(w, QPoint(0, 0)), widget->size());
        const auto show = [](QScrollBar* bar, int start, int length, int seen) {
            constexpr int kMargin = 8;
            int value = bar->value();
            if (length + 2 * kMargin > seen || start - kMargin < value) {
                value = start - kMargin;
            } else if (start + length + kMargin > value + seen) {
                value = start + length + kMargin - seen;
            }
            bar->setValue(value);
        };
        show(scroller->horizontalScrollBar(), place.x(), place.width(),
             scroller->viewport()->width());
        show(scroller->verticalScrollBar(), place.y(), place.height(),
             scroller->viewport()->height());
        return;
    }
}

} // namespace qtui
