// The backend's half that follows the windows: widgets made, updated and
// destroyed as the window system reports. Input is in QtBackendInput.cpp.
#include "platform/qt/QtBackend.h"

#include "platform/qt/HelpWindow.h"
#include "platform/qt/LampWidget.h"
#include "platform/win/Help.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Styles.h"
#include "platform/win/UserInterface.h"
#include "platform/win/Window.h"
#include "platform/win/controls/Button.h"
#include "platform/win/controls/ComboBox.h"
#include "platform/win/controls/Edit.h"
#include "platform/win/controls/Lamp.h"
#include "platform/win/controls/ListView.h"
#include "platform/win/controls/TabControl.h"
#include "platform/win/controls/ToolTip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>

namespace qtui {

namespace {

// The property that ties a widget to its window.
constexpr const char* kWindowProperty = "lumoraWindow";

// Rows of a report list and the strip of a tab control, in layout units.
constexpr int kTabStripHeight = 14;

// The size is passed along, so the conversion does not stop at a zero byte inside the text.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A caption as a widget without mnemonics shows it: "&&" is one '&', any
// other '&' is not shown.
QString WithoutMnemonic(const std::string& text) {
    // Works byte by byte on the UTF-8 text, which cannot split a letter: the byte of '&' does not
    // occur inside a multi-byte sequence. "&Save && E&xit" becomes "Save & Exit", and a single '&'
    // at the very end is dropped.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                out += '&';
                // Steps over the second '&' of the pair; otherwise it would be read as the start
                // of another mark.
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return FromUtf8(out);
}

// Soft and hard line ends of the window system to a text widget's '\n'.
QString FromWindowLines(const std::string& text) {
    QString out = FromUtf8(text);
    // The soft ends must go first. Were "\r\n" replaced before them, "\r\r\n" would turn into
    // "\r\n" and stay in the text as a stray break. "a\r\r\nb\r\nc" gives "ab\nc".
    out.replace("\r\r\n", "");
    out.replace("\r\n", "\n");
    return out;
}

QColor ToQColor(win::Colour colour) {
    return {colour.red, colour.green, colour.blue};
}

// A bitmap button shows its bitmap's meaning: arrows for the stepping
// buttons, words for the others. `name` is the button's caption, which
// names its bitmaps (name + "U", "D", "F", "X" for up, down, focused and
// disabled) and does not change with the button's state.
QString BitmapCaption(const std::string& name) {
    if (name == "U") {
        return QString::fromUtf8("\u25B2");
    }
    if (name == "D") {
        return QString::fromUtf8("\u25BC");
    }
    // An empty name has to leave here, because the code below writes to the first character.
    if (name.empty()) {
        return {};
    }
    // Lowers the whole name, then raises its first letter: "CLEAR" is shown as "Clear".
    QString caption = FromUtf8(name).toLower();
    caption[0] = caption[0].toUpper();
    return caption;
}

// The widget of a top window of a class of its own (a frame): as large as
// its window at the start, and as small as the window it is put in lets it
// be; what does not fit scrolls inside its views.
class FrameWidget final : public QWidget {
public:
    using QWidget::QWidget;
    void SetHint(QSize hint) {
        if (hint != m_hint) {
            m_hint = hint;
            updateGeometry();
        }
    }
    QSize sizeHint() const override { return m_hint.isValid() ? m_hint : QWidget::sizeHint(); }
    QSize minimumSizeHint() const override { return {200, 120}; }

private:
    QSize m_hint;
};

// Picks the widget kind from the window's class, and for edits and buttons from the style or the
// control as well. The kind is stored once in the Entry, and the static_casts in the Sync methods
// and in Connect rely on it matching what MakeWidget built. A new kind therefore needs a branch in
// each of those switches.
WidgetKind KindOf(win::HWND hwnd) {
    const std::string cls = win::GetClassName(hwnd);
    if (cls == win::kDialogClass) {
        // The same class serves two roles: with a parent the dialog is embedded in the parent's
        // widget, without one it becomes a QDialog on the screen.
        return win::GetParent(hwnd) ? WidgetKind::Panel : WidgetKind::TopDialog;
    }
    if (cls == win::kStaticClass) {
        return WidgetKind::Static;
    }
    if (cls == win::kEditClass) {
        return win::HasStyle(hwnd, win::ES_MULTILINE) ? WidgetKind::MultiEdit : WidgetKind::Edit;
    }
    if (cls == win::kButtonClass) {
        const auto* button = win::GetControlAs<win::Button>(hwnd);
        // A button window without a Button object behind it is treated as an ordinary push button.
        switch (button != nullptr ? button->Kind() : win::ButtonKind::Push) {
        case win::ButtonKind::Radio:
            return WidgetKind::Radio;
        case win::ButtonKind::Check:
            return WidgetKind::Check;
        case win::ButtonKind::GroupBox:
            return WidgetKind::Group;
        case win::ButtonKind::Push:
        case win::ButtonKind::DefaultPush:
            break;
        }
        return WidgetKind::Push;
    }
    if (cls == win::kComboBoxClass) {
        return WidgetKind::Combo;
    }
    if (cls == win::kListBoxClass) {
        return WidgetKind::List;
    }
    if (cls == win::kListViewClass) {
        return WidgetKind::Report;
    }
    if (cls == win::kTabControlClass) {
        return WidgetKind::Tabs;
    }
    if (cls == win::kLampClass) {
        return WidgetKind::Lamp;
    }
    if (cls == win::kValueLabelClass) {
        return WidgetKind::Value;
    }
    // Any class not listed above gets a bare QWidget, which can still hold the widgets of its
    // child windows.
    return WidgetKind::Plain;
}

QWidget* MakeWidget(win::HWND hwnd, WidgetKind kind, QWidget* parent) {
    switch (kind) {
    case WidgetKind::TopDialog: {
        auto* dialog = new QDialog(parent);
        dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        return dialog;
    }
    case WidgetKind::Static: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return label;
    }
    case WidgetKind::Edit:
        return new QLineEdit(parent);
    case WidgetKind::MultiEdit: {
        auto* edit = new QPlainTextEdit(parent);
        edit->setTabChangesFocus(true);
        return edit;
    }
    case WidgetKind::Push: {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(false);
        const auto* control = win::GetControlAs<win::Button>(hwnd);
        button->setDefault(control != nullptr && control->Kind() == win::ButtonKind::DefaultPush);
        return button;
    }
    case WidgetKind::Radio: {
        auto* radio = new QRadioButton(parent);
        radio->setAutoExclusive(false); // the window system keeps the group
        return radio;
    }
    case WidgetKind::Check:
        return new QCheckBox(parent);
    case WidgetKind::Group:
        return new QGroupBox(parent);
    case WidgetKind::Combo:
        return new QComboBox(parent);
    case WidgetKind::List:
        return new QListWidget(parent);
    case WidgetKind::Report: {
        auto* tree = new QTreeWidget(parent);
        tree->setRootIsDecorated(false);
        tree->setUniformRowHeights(true);
        tree->setItemsExpandable(false);
        tree->setAllColumnsShowFocus(true);
        tree->setAlternatingRowColors(true);
        tree->setSelectionMode(QAbstractItemView::SingleSelection);
        tree->header()->setSectionsClickable(false);
        tree->header()->setSectionsMovable(false);
        tree->header()->setStretchLastSection(true);
        return tree;
    }
    case WidgetKind::Tabs: {
        // The strip and the frame around the pages; the pages are the
        // view's own windows, laid over the frame.
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::StyledPanel);
        auto* bar = new QTabBar(frame);
        bar->setObjectName("lumoraTabBar");
        bar->setDrawBase(false);
        bar->setExpanding(false);
        bar->setUsesScrollButtons(true);
        return frame;
    }
    case WidgetKind::Lamp:
        return new LampWidget(parent);
    case WidgetKind::Value: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setAutoFillBackground(true);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        return label;
    }
    case WidgetKind::Plain:
        if (parent == nullptr) {
            return new FrameWidget;
        }
        break;
    case WidgetKind::Panel:
        break;
    }
    return new QWidget(parent);
}

QTabBar* TabBarOf(QWidget* widget) {
    // Looks at direct children only, so the strip of another tab control nested deeper inside the
    // frame cannot be taken for this one.
    return widget->findChild<QTabBar*>("lumoraTabBar", Qt::FindDirectChildrenOnly);
}

// Holds back a widget's signals for the length of a scope and then restores the former state
// instead of simply switching them on, so nested blocks work. Only signals sent by the widget
// itself are held; those of its model or document still arrive, and the display keeps up with the
// changes.
template <class Widget> class Blocker {
public:
    explicit Blocker(Widget* widget) : m_widget(widget), m_old(widget->blockSignals(true)) {}
    ~Blocker() { m_widget->blockSignals(m_old); }
    Blocker(const Blocker&) = delete;
    Blocker& operator=(const Blocker&) = delete;

private:
    Widget* m_widget;
    bool m_old;
};

} // namespace

HelpWindow& QtBackend::Help() {
    if (!m_help) {
        m_help = std::make_unique<HelpWindow>();
        m_help->SetFolders(m_helpFolders);
    }
    return *m_help;
}

void QtBackend::SetHelpFolders(std::vector<std::filesystem::path> folders) {
    m_helpFolders = std::move(folders);
    if (m_help) {
        m_help->SetFolders(m_helpFolders);
    }
}

QWidget* QtBackend::WidgetFor(win::HWND hwnd) const {
    const Entry* entry = Find(hwnd);
    return entry != nullptr ? entry->widget.data() : nullptr;
}

win::HWND QtBackend::WindowFor(const QObject* object) const {
    // Climbs the parents because events often arrive at inner parts that carry no property, such
    // as the viewport of a list or the QTabBar inside a tab frame.
    for (; object != nullptr; object = object->parent()) {
        const QVariant value = object->property(kWindowProperty);
        if (value.isValid()) {
            const win::HWND hwnd(value.toUInt());
            // A property alone does not settle it: if the handle has no live entry, the climb goes
            // on to the parent.
            if (Find(hwnd) != nullptr) {
                return hwnd;
            }
        }
    }
    return {};
}

const QtBackend::Entry* QtBackend::Find(win::HWND hwnd) const {
    const auto it = m_widgets.find(hwnd);
    // An entry whose widget Qt has already deleted, for example along with its parent, counts as
    // absent, because the QPointer is then null. The pointer returned is into the map and is valid
    // only until that entry is erased.
    return it != m_widgets.end() && it->second.widget ? &it->second : nullptr;
}

void QtBackend::OnWindowEvent(const win::WindowEvent& event) {
    // While this is above zero, Act drops whatever signals the updates set off, so they are not
    // taken for a person's input. It is a counter and not a flag because SyncAll and LinkBuddy
    // raise it again inside an event.
    ++m_syncing;
    switch (event.kind) {
    case win::WindowEventKind::Created:
        Create(event.hwnd);
        break;
    case win::WindowEventKind::Destroyed:
        Destroy(event.hwnd);
        break;
    case win::WindowEventKind::FocusChanged:
        SyncFocus(event.hwnd);
        break;
    case win::WindowEventKind::Repaint:
        if (QWidget* widget = WidgetFor(event.hwnd)) {
            widget->update();
        }
        break;
    case win::WindowEventKind::TextChanged:
    case win::WindowEventKind::Moved:
    case win::WindowEventKind::VisibilityChanged:
    case win::WindowEventKind::EnabledChanged:
    case win::WindowEventKind::ContentChanged:
        if (const Entry* entry = Find(event.hwnd)) {
            // A copy, so the syncing does not depend on the map entry staying in place. Its
            // QPointer still turns null if the widget is deleted.
            const Entry copy = *entry;
            if (event.kind == win::WindowEventKind::TextChanged) {
                SyncText(event.hwnd, copy);
            } else if (event.kind == win::WindowEventKind::Moved) {
                SyncGeometry(event.hwnd, copy);
            } else if (event.kind == win::WindowEventKind::VisibilityChanged) {
                SyncVisibility(event.hwnd, copy);
            } else if (event.kind == win::WindowEventKind::EnabledChanged) {
                copy.widget->setEnabled(win::IsWindowEnabled(event.hwnd));
            } else {
                SyncContent(event.hwnd, copy);
            }
        } else if (event.kind == win::WindowEventKind::ContentChanged &&
                   win::GetClassName(event.hwnd) == win::kToolTipClass) {
            // Tooltip windows have no entry in the map, so their content changes arrive in this
            // branch.
            ApplyToolTips(event.hwnd);
        }
        break;
    }
    // Lowered before the observer is called, so at the outermost event a widget action the
    // observer sets off is not swallowed by Act.
    --m_syncing;
    if (m_eventObserver) {
        m_eventObserver(event);
    }
}

void QtBackend::Create(win::HWND hwnd) {
    if (win::GetClassName(hwnd) == win::kToolTipClass) {
        return; // no widget: its texts become the tools' tooltips
    }
    const win::HWND parent = win::GetParent(hwnd);
    QWidget* parentWidget = nullptr;
    if (parent) {
        parentWidget = WidgetFor(parent);
        if (parentWidget == nullptr) {
            return; // inside a window that is not on the screen
        }
    }
    const WidgetKind kind = KindOf(hwnd);
    if (IsViewPage(hwnd)) {
        parentWidget = MakeRoom(parent);
    }
    QWidget* widget = MakeWidget(hwnd, kind, parentWidget);
    widget->setProperty(kWindowProperty, hwnd.Value());
    widget->setObjectName(QString("window%1").arg(hwnd.Value()));
    if (kind == WidgetKind::Group) {
        widget->lower(); // a group box is behind the controls it holds
    }
    if (kind == WidgetKind::Static || kind == WidgetKind::Group || kind == WidgetKind::Value ||
        kind == WidgetKind::Panel || kind == WidgetKind::Plain || kind == WidgetKind::Lamp) {
        widget->setFocusPolicy(Qt::NoFocus);
    }
    m_widgets[hwnd] = Entry{widget, kind};
    if (kind == WidgetKind::Plain || kind == WidgetKind::Tabs) {
        m_followed[widget] = hwnd;
    }
    Connect(hwnd, m_widgets[hwnd]);
    SyncAll(hwnd);
    LinkBuddy(hwnd);
}

void QtBackend::Destroy(win::HWND hwnd) {
    const auto it = m_widgets.find(hwnd);
    if (it == m_widgets.end()) {
        return;
    }
    QPointer<QWidget> widget = it->second.widget;
    m_widgets.erase(it);
    m_followed.erase(widget.data());
    if (const auto room = m_rooms.find(hwnd); room != m_rooms.end()) {
        // Its widgets go with the view's.
        std::erase_if(m_roomViewports, [hwnd](const auto& part) { return part.second == hwnd; });
        std::erase_if(m_roomContents, [hwnd](const auto& part) { return part.second == hwnd; });
        m_rooms.erase(room);
    }
    if (widget) {
        widget->setProperty(kWindowProperty, QVariant());
        widget->disconnect();
        widget->hide();
        // Later: the widget may be the one whose signal is being handled.
        widget->deleteLater();
    }
}

// A label that names the field after it becomes the field's buddy, so its
// mnemonic moves the focus there.
void QtBackend::LinkBuddy(win::HWND hwnd) {
    // Called for the window just created, which plays the part of the field; the label is the
    // sibling directly before it. With siblings {label, edit}, creating the edit makes the link,
    // and creating the label does nothing, as it has no sibling in front.
    const win::HWND parent = win::GetParent(hwnd);
    if (!parent) {
        return;
    }
    const std::vector<win::HWND> siblings = win::GetChildren(parent);
    const auto it = std::find(siblings.begin(), siblings.end(), hwnd);
    if (it == siblings.begin() || it == siblings.end()) {
        return;
    }
    const Entry* label = Find(*(it - 1));
    const Entry* field = Find(hwnd);
    if (label == nullptr || field == nullptr || label->kind != WidgetKind::Static) {
        return;
    }
    // Only kinds that take input can be buddies; a label followed by a button or another label
    // stays unlinked.
    const WidgetKind k = field->kind;
    if (k != WidgetKind::Edit && k != WidgetKind::MultiEdit && k != WidgetKind::Combo &&
        k != WidgetKind::List && k != WidgetKind::Report) {
        return;
    }
    auto* qlabel = static_cast<QLabel*>(label->widget.data());
    // The buddy is set before the text is synced again, because SyncText looks at it to decide
    // about the '&'. A label "&Name" was first shown as "Name"; now the raw text is set and Qt
    // makes Alt+N move to the field.
    qlabel->setBuddy(field->widget);
    ++m_syncing;
    SyncText(*(it - 1), *label);
    --m_syncing;
}

void QtBackend::SyncAll(win::HWND hwnd) {
    const Entry* entry = Find(hwnd);
    if (entry == nullptr) {
        return;
    }
    const Entry copy = *entry;
    ++m_syncing;
    // Geometry comes before text because a label's word wrap depends on its height. Visibility
    // comes last, so a widget appears with its place and content already set. Act also calls this
    // after a person's action, which takes back any change the window did not accept.
    SyncGeometry(hwnd, copy);
    SyncText(hwnd, copy);
    SyncContent(hwnd, copy);
    copy.widget->setEnabled(win::IsWindowEnabled(hwnd));
    SyncVisibility(hwnd, copy);
    --m_syncing;
}

void QtBackend::SyncText(win::HWND hwnd, const Entry& entry) {
    const std::string text = win::GetWindowText(hwnd);
    QWidget* w = entry.widget;
    switch (entry.kind) {
    case WidgetKind::TopDialog:
        w->setWindowTitle(WithoutMnemonic(text));
        break;
    case WidgetKind::Static: {
        auto* label = static_cast<QLabel*>(w);
        // With a buddy the '&' marks the mnemonic; without one it is not
        // shown.
        label->setText(label->buddy() != nullptr ? FromUtf8(text) : WithoutMnemonic(text));
        label->setAccessibleName(WithoutMnemonic(text));
        if (label->buddy() != nullptr) {
            // A field is named by the label that names it on the page.
            label->buddy()->setAccessibleName(WithoutMnemonic(text).trimmed());
        }
        label->setWordWrap(label->height() >= 2 * label->fontMetrics().height());
        break;
    }
    case WidgetKind::Edit: {
        auto* edit = static_cast<QLineEdit*>(w);
        const QString now = FromUtf8(text);
        if (edit->text() != now) {
            const int cursor = edit->cursorPosition();
            edit->setText(now);
            edit->setCursorPosition(std::min(cursor, static_cast<int>(now.size())));
        }
        break;
    }
    case WidgetKind::MultiEdit: {
        auto* edit = static_cast<QPlainTextEdit*>(w);
        const QString now = FromWindowLines(text);
        if (edit->toPlainText() != now) {
            Blocker block(edit);
            edit->setPlainText(now);
            edit->moveCursor(QTextCursor::End);
        }
        break;
    }
    case WidgetKind::Push: {
        const auto* button = win::GetControlAs<win::Button>(hwnd);
        QString caption = FromUtf8(text);
        if (button != nullptr && button->IsBitmap()) {
            std::string name = text;
            if (name.empty() && !button->BitmapNames().empty()) {
                name = button->BitmapNames().front(); // the up bitmap: name + "U"
                name.pop_back();
            }
            caption = BitmapCaption(name);
        }
        static_cast<QPushButton*>(w)->setText(caption);
        if (w->toolTip().isEmpty()) {
            w->setAccessibleName(QString(caption).remove(QRegularExpression("&(?!&)")));
        }
        break;
    }
    case WidgetKind::Radio:
    case WidgetKind::Check:
        static_cast<QAbstractButton*>(w)->setText(FromUtf8(text));
        w->setAccessibleName(WithoutMnemonic(text));
        break;
    case WidgetKind::Group:
        static_cast<QGroupBox*>(w)->setTitle(FromUtf8(text));
        w->setAccessibleName(WithoutMnemonic(text));
        break;
    case WidgetKind::Lamp:
        static_cast<LampWidget*>(w)->SetLabel(WithoutMnemonic(text));
        w->setAccessibleName(WithoutMnemonic(text));
        break;
    case WidgetKind::Value:
        static_cast<QLabel*>(w)->setText(FromUtf8(text).trimmed());
        break;
    case WidgetKind::Combo:
    case WidgetKind::List:
    case WidgetKind::Report:
    case WidgetKind::Tabs:
    case WidgetKind::Panel:
    case WidgetKind::Plain:
        break;
    }
}

void QtBackend::SyncGeometry(win::HWND hwnd, const Entry& entry) {
    const win::Rect rect = win::GetWindowRect(hwnd);
    QWidget* w = entry.widget;
    if (w->isWindow()) {
        // A window of its own keeps its size; the screen places it.
        const QRect pixels = m_scale.ToPixels({0, 0, rect.Width(), rect.Height()});
        if (entry.kind == WidgetKind::TopDialog) {
            w->setFixedSize(pixels.size());
        } else {
            if (auto* frame = dynamic_cast<FrameWidget*>(w)) {
                frame->SetHint(pixels.size());
            }
            w->resize(pixels.size());
        }
        return;
    }
    QRect pixels = m_scale.ToPixels(rect);
    if (const int margin = FillMargin(hwnd); margin >= 0 && w->parentWidget() != nullptr) {
        // Follows the Qt window's size: see OnGeometryEvent.
        const int mx = m_scale.ToPixelsX(margin);
        const int my = m_scale.ToPixelsY(margin);
        pixels = w->parentWidget()->rect().adjusted(mx, my, -mx, -my);
    }
    if (IsViewPage(hwnd)) {
        // In its view's room, at the room's corner.
        const win::HWND view = win::GetParent(hwnd);
        m_rooms[view].origin = rect;
        pixels.moveTopLeft({0, 0});
        w->setGeometry(pixels);
        FitRoom(view);
        return;
    }
    if (entry.kind == WidgetKind::Combo) {
        pixels.setHeight(
            std::min(pixels.height(), m_scale.ToPixelsY(LayoutScale::s_nComboBoxHeight)));
    }
    w->setGeometry(pixels);
    if (entry.kind == WidgetKind::Tabs) {
        if (QTabBar* bar = TabBarOf(w)) {
            bar->setGeometry(0, 0, pixels.width(), m_scale.ToPixelsY(kTabStripHeight));
        }
    }
    if (entry.kind == WidgetKind::Static) {
        auto* label = static_cast<QLabel*>(w);
        label->setWordWrap(pixels.height() >= 2 * label->fontMetrics().height());
    }
}

void QtBackend::SyncVisibility(win::HWND hwnd, const Entry& entry) {
    const bool visible = win::GetVisibleFlag(hwnd);
    QWidget* w = entry.widget;
    if (w->isWindow()) {
        // The frame is shown where the program puts it; a dialog shows
        // itself, a modal one once its run starts.
        if (entry.kind == WidgetKind::TopDialog && !visible) {
            // Hiding does not wait for the modal test: a dialog hidden while its modal run is on
            // disappears at once.
            w->hide();
        } else if (entry.kind == WidgetKind::TopDialog && !win::IsInModalLoop(hwnd)) {
            w->show();
        }
        return;
    }
    // Under a hidden parent Qt only notes this, and the widget appears together with the parent.
    w->setVisible(visible);
}

void QtBackend::SyncFocus(win::HWND hwnd) {
    QWidget* w = WidgetFor(hwnd);
    if (const Entry* entry = Find(hwnd); entry != nullptr && entry->kind == WidgetKind::Tabs) {
        w = TabBarOf(w); // the strip takes the focus, not its frame
    }
    // The room scrolls to a control the focus moved to; given back to the
    // same control (the window active again, a box closed), the focus
    // leaves the room where the person scrolled it.
    if (w != nullptr && w->hasFocus()) {
        m_focusShown = w; // a person's click put it there
    }
    if (w == nullptr || w->hasFocus() || w->focusPolicy() == Qt::NoFocus) {
        return;
    }
    if (w->isVisible()) {
        PrepareReportFocus(w);
        w->setFocus(m_tabFocus ? Qt::TabFocusReason : Qt::OtherFocusReason);
        if (w != m_focusShown) {
            m_focusShown = w;
            EnsureVisibleInRoom(w);
        }
    }
}

void QtBackend::SyncContent(win::HWND hwnd, const Entry& entry) {
    QWidget* w = entry.widget;
    switch (entry.kind) {
    case WidgetKind::Edit:
        if (const auto* edit = win::GetControlAs<win::Edit>(hwnd)) {
            static_cast<QLineEdit*>(w)->setReadOnly(edit->IsReadOnly());
        }
        break;
    case WidgetKind::MultiEdit:
        if (const auto* edit = win::GetControlAs<win::Edit>(hwnd)) {
            static_cast<QPlainTextEdit*>(w)->setReadOnly(edit->IsReadOnly());
        }
        break;
    case WidgetKind::Radio:
    case WidgetKind::Check:
        if (const auto* button = win::GetControlAs<win::Button>(hwnd)) {
            static_cast<QAbstractButton*>(w)->setChecked(button->GetCheck() == win::BST_CHECKED);
        }
        break;
    case WidgetKind::Combo:
        if (const auto* list = win::GetControlAs<win::ItemListControl>(hwnd)) {
            auto* combo = static_cast<QComboBox*>(w);
            Blocker block(combo);
            const std::vector<std::string> texts = list->Items().Texts();
            bool same = combo->count() == static_cast<int>(texts.size());
            for (int i = 0; same && i < combo->count(); ++i) {
                same = combo->itemText(i) == FromUtf8(texts[static_cast<std::size_t>(i)]);
            }
            if (!same) {
                combo->clear();
                for (const std::string& text : texts) {
                    combo->addItem(FromUtf8(text));
                }
            }
            combo->setCurrentIndex(list->GetCurSel());
        }
        break;
    case WidgetKind::List:
        if (const auto* list = win::GetControlAs<win::ItemListControl>(hwnd)) {
            auto* box = static_cast<QListWidget*>(w);
            Blocker block(box);
            const std::vector<std::string> texts = list->Items().Texts();
            bool same = box->count() == static_cast<int>(texts.size());
            for (int i = 0; same && i < box->count(); ++i) {
                same = box->item(i)->text() == FromUtf8(texts[static_cast<std::size_t>(i)]);
            }
            if (!same) {
                box->clear();
                for (const std::string& text : texts) {
                    box->addItem(FromUtf8(text));
                }
            }
            box->setCurrentRow(list->GetCurSel());
            if (list->GetCurSel() < 0) {
                box->clearSelection();
            }
        }
        break;
    case WidgetKind::Report:
        if (const auto* grid = win::GetControlAs<win::ListView>(hwnd)) {
            auto* tree = static_cast<QTreeWidget*>(w);
            Blocker block(tree);
            const std::vector<std::string> headings = grid->ColumnHeadings();
            QStringList labels;
            for (const std::string& heading : headings) {
                labels << FromUtf8(heading);
            }
            bool newHeadings = false;
            if (tree->columnCount() != labels.size() ||
                tree->headerItem()->text(0) != (labels.isEmpty() ? QString() : labels[0])) {
                tree->setColumnCount(static_cast<int>(labels.size()));
                tree->setHeaderLabels(labels);
                newHeadings = true;
            }
            // The rows follow the list's: cells change in place, so a list
            // filled cell by cell costs no rebuild for each cell.
            const int rows = grid->GetItemCount();
            while (tree->topLevelItemCount() > rows) {
                delete tree->takeTopLevelItem(tree->topLevelItemCount() - 1);
            }
            QList<QTreeWidgetItem*> added;
            for (int r = tree->topLevelItemCount(); r < rows; ++r) {
                added << new QTreeWidgetItem;
            }
            tree->addTopLevelItems(added);
            std::vector<bool> widened(static_cast<std::size_t>(tree->columnCount()),
                                      newHeadings || !added.isEmpty());
            const std::vector<int> selected = grid->SelectedRows();
            for (int r = 0; r < rows; ++r) {
                QTreeWidgetItem* item = tree->topLevelItem(r);
                for (int c = 0; c < grid->ColumnCount() && c < tree->columnCount(); ++c) {
                    const QString text = FromUtf8(grid->GetItemText(r, c));
                    if (item->text(c) != text) {
                        item->setText(c, text);
                        widened[static_cast<std::size_t>(c)] = true;
                    }
                }
                const bool on = std::find(selected.begin(), selected.end(), r) != selected.end();
                if (item->isSelected() != on) {
                    item->setSelected(on);
                }
                if (on) {
                    tree->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
                }
            }
            // Each column as wide as its heading and cells; the last takes
            // the rest.
            for (int c = 0; c + 1 < tree->columnCount(); ++c) {
                if (widened[static_cast<std::size_t>(c)]) {
                    tree->resizeColumnToContents(c);
                }
            }
        }
        break;
    case WidgetKind::Tabs:
        if (const auto* tabs = win::GetControlAs<win::TabControl>(hwnd)) {
            QTabBar* bar = TabBarOf(w);
            Blocker block(bar);
            const std::vector<std::string> captions = tabs->Captions();
            while (bar->count() > static_cast<int>(captions.size())) {
                bar->removeTab(bar->count() - 1);
            }
            for (std::size_t i = 0; i < captions.size(); ++i) {
                const int index = static_cast<int>(i);
                const QString caption = WithoutMnemonic(captions[i]);
                // A tab whose caption stays is left alone: setting it lays
                // out the whole strip again and measures every caption anew.
                if (index < bar->count()) {
                    if (bar->tabText(index) != caption) {
                        bar->setTabText(index, caption);
                    }
                } else {
                    bar->addTab(caption);
                }
            }
            bar->setCurrentIndex(tabs->GetCurSel());
        }
        break;
    case WidgetKind::Lamp:
        if (const auto* lamp = win::GetControlAs<win::Lamp>(hwnd)) {
            auto* widget = static_cast<LampWidget*>(w);
            widget->SetLit(lamp->IsLit(), ToQColor(lamp->GetLitColour()));
            widget->SetBackground(ToQColor(lamp->GetBackColour()));
            widget->setToolTip(FromUtf8(lamp->GetToolTip()));
        }
        break;
    case WidgetKind::Value:
        if (const auto* value = win::GetControlAs<win::ValueLabel>(hwnd)) {
            QPalette palette = w->palette();
            palette.setColor(QPalette::WindowText, ToQColor(value->GetTextColour()));
            palette.setColor(QPalette::Window, ToQColor(value->GetBackColour()));
            w->setPalette(palette);
        }
        break;
    case WidgetKind::TopDialog:
    case WidgetKind::Panel:
    case WidgetKind::Plain:
    case WidgetKind::Static:
    case WidgetKind::Push:
    case WidgetKind::Group:
        break;
    }
}

// A tooltip window has no widget: each of its tools (a control of the
// window that owns the tooltip) gets its text as the widget's tooltip.
void QtBackend::ApplyToolTips(win::HWND toolTip) {
    const auto* tips = win::GetControlAs<win::ToolTip>(toolTip);
    const win::HWND owner = win::GetParent(toolTip);
    if (tips == nullptr || !owner) {
        return;
    }
    for (const win::HWND tool : win::GetDescendants(owner)) {
        if (QWidget* widget = WidgetFor(tool)) {
            const auto text = tips->GetToolText(tool);
            const QString tip = text && tips->IsActive() ? FromUtf8(*text) : QString();
            widget->setToolTip(tip);
            widget->setAccessibleDescription(tip);
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                // A button says what it does: two "Delete" buttons on a
                // page tell which is which.
                widget->setAccessibleName(
                    !tip.isEmpty() ? tip : button->text().remove(QRegularExpression("&(?!&)")));
            }
        }
    }
}

void QtBackend::Settle() {
    // Posted messages go first, because handling them may add help requests for the loop below to
    // show.
    win::PumpMessages();
    const auto& requests = win::HelpRequests();
    // The list is read from where the last call stopped. If 3 were seen and it now holds 1, it was
    // emptied in between, and reading starts again at 0.
    if (requests.size() < m_helpSeen) {
        m_helpSeen = 0; // the list was cleared
    }
    // The size is read anew on each turn, so a request added while another is being shown is still
    // picked up in this call.
    for (; m_helpSeen < requests.size(); ++m_helpSeen) {
        const win::HelpRequest& request = requests[m_helpSeen];
        Help().ShowRequest(request.file, request.command, request.topic);
    }
    // Runs last, so the observer sees the state after messages and help have been dealt with.
    if (m_settled) {
        m_settled();
    }
}

} // namespace qtui
