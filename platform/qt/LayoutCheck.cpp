/*
 * Checks a page's layout and returns one line of text per problem, so an empty list means nothing
 * was found. CheckPageLayout compares the rectangles of neighbouring controls in layout units, and
 * CheckCaptionsFit measures captions in pixels against the scaled controls. Both descend into
 * child panels and take their controls from ShownChildren, so they agree on what counts as
 * visible. CheckControlsReachable works on the live Qt widgets instead and needs the page to be on
 * the screen. The checks share no state and can run in any order.
 */
#include "platform/qt/LayoutCheck.h"

#include "platform/qt/QtBackend.h"

#include "platform/win/Window.h"
#include "platform/win/controls/Button.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace qtui {
namespace {

// Drops the mnemonic marks, which take no room on the screen, and turns a doubled '&' into one:
// "&Save && Exit" becomes "Save & Exit".
std::string Stripped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && !(i + 1 < text.size() && text[i + 1] == '&')) {
            continue;
        }
        out += text[i];
        if (text[i] == '&') {
            ++i;
        }
    }
    return out;
}

std::string Name(win::HWND hwnd) {
    std::string name = "#" + std::to_string(win::GetDlgCtrlID(hwnd));
    const std::string text = Stripped(win::GetWindowText(hwnd));
    if (!text.empty()) {
        // A caption of 40 bytes or more is cut to 36 and three dots, so it never takes more than
        // 39.
        name += " \"" + (text.size() < 40 ? text : text.substr(0, 36) + "...") + "\"";
    }
    return name + " (" + win::GetClassName(hwnd) + ")";
}

bool IsGroup(win::HWND hwnd) {
    const auto* button = win::GetControlAs<win::Button>(hwnd);
    return button != nullptr && button->Kind() == win::ButtonKind::GroupBox;
}

win::Rect SeenRect(win::HWND hwnd) {
    win::Rect rect = win::GetWindowRect(hwnd);
    if (win::GetClassName(hwnd) == win::kComboBoxClass) {
        // Caps the height of a combo box, so a rectangle that also spans its drop-down list does
        // not seem to cover the controls below.
        rect.bottom = std::min(rect.bottom, rect.top + LayoutScale::s_nComboBoxHeight);
    }
    return rect;
}

bool Intersects(const win::Rect& a, const win::Rect& b) {
    // The comparisons are strict, so controls that merely touch do not overlap: one ending at 50
    // and one starting at 50 pass.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Contains(const win::Rect& outer, const win::Rect& inner) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

// The children a person can see: shown, and not moved wholly out of the
// container's view (pages hide some values so).
std::vector<win::HWND> ShownChildren(win::HWND container) {
    const win::Rect own = win::GetWindowRect(container);
    // Child rectangles are relative to their container, so only its size matters here and its own
    // position is dropped.
    const win::Rect inside{0, 0, own.Width(), own.Height()};
    std::vector<win::HWND> shown;
    for (const win::HWND child : win::GetChildren(container)) {
        if (win::GetVisibleFlag(child) && win::GetClassName(child) != win::kToolTipClass &&
            Intersects(inside, SeenRect(child))) {
            shown.push_back(child);
        }
    }
    return shown;
}

// Compares each pair of shown children once, and each child with the container's edges. A panel
// counts as one box among its siblings; its own children are then checked in the panel's
// coordinates.
void CheckContainer(win::HWND container, const std::string& where,
                    std::vector<std::string>& problems) {
    const win::Rect own = win::GetWindowRect(container);
    const win::Rect inside{0, 0, own.Width(), own.Height()};
    const std::vector<win::HWND> shown = ShownChildren(container);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const win::Rect a = SeenRect(shown[i]);
        if (!Contains(inside, a)) {
            problems.push_back(Name(shown[i]) + " leaves " + where);
        }
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const win::Rect b = SeenRect(shown[j]);
            if (!Intersects(a, b)) {
                continue;
            }
            // A group box is a sibling of the controls it frames, so a control wholly inside it is
            // no overlap. One that crosses the frame is still reported: a box from 10 to 100 does
            // not hold a control from 90 to 110.
            const bool grouped =
                (IsGroup(shown[i]) && Contains(a, b)) || (IsGroup(shown[j]) && Contains(b, a));
            if (!grouped) {
                problems.push_back(Name(shown[i]) + " overlaps " + Name(shown[j]));
            }
        }
        if (win::GetClassName(shown[i]) == win::kDialogClass) {
            CheckContainer(shown[i], "its panel " + Name(shown[i]), problems);
        }
    }
}

// Estimates the width each caption needs by control class and reports at most one problem per
// control. Classes without a rule here are skipped.
void CheckCaptions(win::HWND container, const QFontMetrics& metrics, const LayoutScale& scale,
                   std::vector<std::string>& problems) {
    const QStyle* style = QApplication::style();
    // The room a check box takes before its text, with 2 px to spare; radio buttons are measured
    // with the same figure.
    const int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth) +
                          style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + 2;
    for (const win::HWND child : ShownChildren(container)) {
        const std::string cls = win::GetClassName(child);
        if (cls == win::kDialogClass) {
            CheckCaptions(child, metrics, scale, problems);
            continue;
        }
        const QRect pixels = scale.ToPixels(SeenRect(child));
        const QString text = QString::fromStdString(Stripped(win::GetWindowText(child))).trimmed();
        int needed = 0;
        bool wraps = false;
        if (cls == win::kStaticClass || cls == win::kValueLabelClass) {
            // A static control at least two text lines high is taken to wrap: with 16 px lines,
            // that starts at 32 px. Value labels are always measured as one line.
            wraps = cls == win::kStaticClass && pixels.height() >= 2 * metrics.height();
            needed = metrics.horizontalAdvance(text) + (cls == win::kValueLabelClass ? 4 : 0);
        } else if (cls == win::kButtonClass) {
            const auto* button = win::GetControlAs<win::Button>(child);
            if (button == nullptr || button->IsBitmap()) {
                continue;
            }
            switch (button->Kind()) {
            case win::ButtonKind::Radio:
            case win::ButtonKind::Check:
                needed = indicator + metrics.horizontalAdvance(text);
                break;
            case win::ButtonKind::GroupBox:
                needed = metrics.horizontalAdvance(text) + 12;
                break;
            case win::ButtonKind::Push:
            case win::ButtonKind::DefaultPush:
                needed = metrics.horizontalAdvance(text) + 8;
                break;
            }
        } else if (cls == win::kLampClass) {
            // Reckons the light as wide as the control is high, then a gap of 4 px: a lamp 20 px
            // high with a 50 px label needs 74 px.
            needed = pixels.height() + 4 + metrics.horizontalAdvance(text);
        } else {
            continue;
        }
        if (wraps) {
            // The height of 10000 leaves the text free to grow downwards, so the result shows how
            // tall it gets when wrapped at the control's width. The width can still be exceeded by
            // a single word longer than a line.
            const QRect bound =
                metrics.boundingRect(QRect(0, 0, pixels.width(), 10000), Qt::TextWordWrap, text);
            if (bound.height() > pixels.height() || bound.width() > pixels.width()) {
                problems.push_back(Name(child) + ": the text does not fit in " +
                                   std::to_string(pixels.width()) + "x" +
                                   std::to_string(pixels.height()) + " px");
            }
        } else if (!text.isEmpty() && needed > pixels.width()) {
            problems.push_back(Name(child) + ": the text needs " + std::to_string(needed) +
                               " px, the control is " + std::to_string(pixels.width()) +
                               " px wide");
        } else if (!text.isEmpty() && cls != win::kButtonClass &&
                   metrics.height() > pixels.height() + 2) {
            // Reached only when the width is sufficient. An excess of 2 px is tolerated: text 18
            // px high passes in a control of 16 px but not in one of 15.
            problems.push_back(Name(child) + ": the text is " + std::to_string(metrics.height()) +
                               " px high, the control " + std::to_string(pixels.height()) + " px");
        }
    }
}

std::string Size(const QSize& size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// The second widget must be an ancestor of the first, as mapTo requires.
QRect RectIn(const QWidget* widget, const QWidget* ancestor) {
    return {widget->mapTo(ancestor, QPoint(0, 0)), widget->size()};
}

} // namespace

// Works from the outside in: window against screen, room against window, scroll range against
// page, then each control against page and room. A page that is not visible ends the check at
// once, because its geometry would mean nothing.
std::vector<std::string> CheckControlsReachable(const QtBackend& backend, win::HWND page) {
    std::vector<std::string> problems;
    const QWidget* pageWidget = backend.WidgetFor(page);
    if (pageWidget == nullptr || !pageWidget->isVisible()) {
        return {"the page is not on the screen"};
    }
    const QWidget* window = pageWidget->window();
    if (const QScreen* screen = window->screen()) {
        const QRect free = screen->availableGeometry();
        // The frame geometry includes the title bar and borders, which have to fit as well.
        if (!free.contains(window->frameGeometry())) {
            problems.push_back("the window (" + Size(window->frameGeometry().size()) +
                               ") does not fit the screen (" + Size(free.size()) + ")");
        }
    }
    // The part a person sees: the room's viewport or the window.
    const QWidget* seen = window;
    // Without a scroll area the window serves as both the visible part and the room.
    const QWidget* room = window;
    if (const QScrollArea* scroller = backend.PageViewport(page)) {
        seen = scroller->viewport();
        room = backend.PageRoom(page);
        const QRect place = RectIn(seen, window);
        if (!window->rect().contains(place)) {
            problems.push_back("the page's room leaves the window");
        }
        const QSize needed(pageWidget->width(), pageWidget->height());
        const QScrollBar* across = scroller->horizontalScrollBar();
        const QScrollBar* down = scroller->verticalScrollBar();
        // A scroll bar's maximum is the distance the view can move. A viewport 300 px high with a
        // maximum of 200 reaches 500 px, too little for a page of 520.
        if (seen->width() + across->maximum() < needed.width() ||
            seen->height() + down->maximum() < needed.height()) {
            problems.push_back("the room (" + Size(seen->size()) + ") cannot scroll to all of " +
                               "the page (" + Size(needed) + ")");
        }
    }
    const int line = pageWidget->fontMetrics().height();
    // Both limits follow the line height: at 16 px, the room must be at least 160 px wide and 48
    // px high.
    if (seen->height() < 3 * line || seen->width() < 10 * line) {
        problems.push_back("the room (" + Size(seen->size()) + ") is too small to show a control");
    }
    const QRect roomRect = room->rect();
    for (const win::HWND hwnd : win::GetDescendants(page)) {
        const QWidget* widget = backend.WidgetFor(hwnd);
        const std::string cls = win::GetClassName(hwnd);
        // Panels are passed over as mere containers; their controls come up in this loop
        // themselves.
        if (widget == nullptr || !widget->isVisible() || cls == win::kDialogClass) {
            continue;
        }
        const QRect inPage = RectIn(widget, pageWidget);
        const QRect inRoom = RectIn(widget, room);
        if (!pageWidget->rect().intersects(inPage)) {
            continue; // moved out of view on purpose, as pages hide some values
        }
        // Partly cut off is enough to be reported: the control must lie wholly within the page and
        // within the room.
        if (!pageWidget->rect().contains(inPage) || !roomRect.contains(inRoom)) {
            problems.push_back(Name(hwnd) + " cannot be reached");
        }
    }
    return problems;
}

std::vector<std::string> CheckPageLayout(win::HWND page) {
    std::vector<std::string> problems;
    // A handle that is no longer a window also gives an empty list, so the caller cannot tell it
    // from a page without problems.
    if (win::IsWindow(page)) {
        CheckContainer(page, "the page", problems);
    }
    return problems;
}

// The font and scale have to match those the page is shown with, or the measured widths say
// nothing about the screen.
std::vector<std::string> CheckCaptionsFit(win::HWND page, const QFont& font,
                                          const LayoutScale& scale) {
    std::vector<std::string> problems;
    if (win::IsWindow(page)) {
        CheckCaptions(page, QFontMetrics(font), scale, problems);
    }
    return problems;
}

} // namespace qtui
