#include "platform/qt/FocusChain.h"

#include "platform/win/Window.h"
#include "platform/win/controls/Button.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace qtui {
namespace {

// A window in the scope's coordinates; a group box or a panel holds the
// elements inside it.
struct Element {
    win::HWND hwnd;
    win::Rect rect;
    std::vector<std::unique_ptr<Element>> inside;
};

using Elements = std::vector<std::unique_ptr<Element>>;

bool IsContainer(win::HWND hwnd) {
    if (win::GetClassName(hwnd) == win::kDialogClass) {
        return true;
    }
    const auto* button = win::GetControlAs<win::Button>(hwnd);
    return button != nullptr && button->Kind() == win::ButtonKind::GroupBox;
}

bool Within(const win::Rect& outer, const win::Rect& inner) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

win::Rect Offset(win::Rect rect, int dx, int dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// The shown children of `parent`, at its offset; a group box takes the
// siblings inside it (the smallest one that holds them), a panel its own
// children.
Elements Collect(win::HWND parent, int dx, int dy) {
    Elements flat;
    for (const win::HWND child : win::GetChildren(parent)) {
        if (!win::GetVisibleFlag(child) || win::GetClassName(child) == win::kToolTipClass) {
            continue;
        }
        auto element = std::make_unique<Element>();
        element->hwnd = child;
        element->rect = Offset(win::GetWindowRect(child), dx, dy);
        if (win::GetClassName(child) == win::kDialogClass) {
            element->inside = Collect(child, element->rect.left, element->rect.top);
        }
        flat.push_back(std::move(element));
    }
    // A label and the field after it on its row read as one: the field
    // takes the label's place, so labels and fields never split into
    // columns of their own.
    for (std::size_t i = 0; i + 1 < flat.size(); ++i) {
        Element& label = *flat[i];
        Element& field = *flat[i + 1];
        if (win::GetClassName(label.hwnd) != win::kStaticClass ||
            win::GetClassName(field.hwnd) == win::kStaticClass || IsContainer(field.hwnd) ||
            label.rect.bottom <= field.rect.top || field.rect.bottom <= label.rect.top) {
            continue;
        }
        field.rect = {std::min(label.rect.left, field.rect.left),
                      std::min(label.rect.top, field.rect.top),
                      std::max(label.rect.right, field.rect.right),
                      std::max(label.rect.bottom, field.rect.bottom)};
        label.rect = field.rect;
        flat[i].swap(flat[i + 1]); // the field first: it is what is read
    }
    // Smallest group boxes first, so each element goes to the innermost.
    std::vector<Element*> groups;
    for (const auto& e : flat) {
        if (IsContainer(e->hwnd) && win::GetClassName(e->hwnd) != win::kDialogClass) {
            groups.push_back(e.get());
        }
    }
    std::sort(groups.begin(), groups.end(), [](const Element* a, const Element* b) {
        return a->rect.Width() * a->rect.Height() < b->rect.Width() * b->rect.Height();
    });
    Elements top;
    std::vector<std::unique_ptr<Element>*> slots;
    for (auto& e : flat) {
        slots.push_back(&e);
    }
    for (auto& slot : slots) {
        Element* holder = nullptr;
        for (Element* group : groups) {
            if (group != slot->get() && Within(group->rect, (*slot)->rect) &&
                !(IsContainer((*slot)->hwnd) && Within((*slot)->rect, group->rect))) {
                holder = group;
                break;
            }
        }
        if (holder == nullptr) {
            continue;
        }
        holder->inside.push_back(std::move(*slot));
    }
    for (auto& e : flat) {
        if (e) {
            top.push_back(std::move(e));
        }
    }
    return top;
}

// Splits the elements where a line across them (down when `columns`,
// across otherwise) meets none; empty when no such line exists.
std::vector<std::vector<Element*>> Split(std::vector<Element*> elements, bool columns) {
    const auto from = [columns](const Element* e) { return columns ? e->rect.left : e->rect.top; };
    const auto to = [columns](const Element* e) {
        return columns ? e->rect.right : e->rect.bottom;
    };
    std::stable_sort(elements.begin(), elements.end(),
                     [&](const Element* a, const Element* b) { return from(a) < from(b); });
    std::vector<std::vector<Element*>> parts;
    int reach = 0;
    for (Element* e : elements) {
        if (parts.empty() || from(e) >= reach) {
            parts.emplace_back();
        }
        parts.back().push_back(e);
        reach = parts.back().size() == 1 ? to(e) : std::max(reach, to(e));
    }
    if (parts.size() < 2) {
        parts.clear();
    }
    return parts;
}

// Whether columns are the columns of one grid, read row by row: each row
// of the column with fewest starts where a row of another column starts
// (fields under headings), or lies beside one row of another column (the
// buttons beside a table). Columns read one after the other have rows of
// their own.
bool IsGrid(const std::vector<std::vector<Element*>>& columns) {
    struct Band {
        int top;
        int bottom;
    };
    std::vector<std::vector<Band>> bands;
    for (const auto& column : columns) {
        std::vector<Band>& mine = bands.emplace_back();
        auto rows = Split(column, false);
        if (rows.empty()) {
            rows.push_back(column);
        }
        for (const auto& row : rows) {
            Band band{row.front()->rect.top, row.front()->rect.bottom};
            for (const Element* e : row) {
                band.top = std::min(band.top, e->rect.top);
                band.bottom = std::max(band.bottom, e->rect.bottom);
            }
            mine.push_back(band);
        }
    }
    std::size_t fewest = 0;
    for (std::size_t i = 1; i < bands.size(); ++i) {
        if (bands[i].size() < bands[fewest].size()) {
            fewest = i;
        }
    }
    std::size_t aligned = 0;
    for (const Band& band : bands[fewest]) {
        bool found = false;
        for (std::size_t i = 0; i < bands.size() && !found; ++i) {
            found = i != fewest &&
                    std::any_of(bands[i].begin(), bands[i].end(), [&band](const Band& other) {
                        return std::abs(other.top - band.top) <= 2 ||
                               (other.top <= band.top && band.bottom <= other.bottom);
                    });
        }
        aligned += found ? 1 : 0;
    }
    return 4 * aligned >= 3 * bands[fewest].size();
}

// Whether a row continues the columns of the rows above it: one of the
// columns of both holds elements of each.
bool RunsOn(const std::vector<Element*>& above, const std::vector<Element*>& row,
            const std::vector<std::vector<Element*>>& columns) {
    const auto in = [](const std::vector<Element*>& set, const Element* e) {
        return std::find(set.begin(), set.end(), e) != set.end();
    };
    for (const auto& column : columns) {
        const bool fromAbove =
            std::any_of(column.begin(), column.end(), [&](auto* e) { return in(above, e); });
        const bool fromRow =
            std::any_of(column.begin(), column.end(), [&](auto* e) { return in(row, e); });
        if (fromAbove && fromRow) {
            return true;
        }
    }
    return false;
}

void Read(std::vector<Element*> elements, std::vector<win::HWND>& out) {
    if (elements.empty()) {
        return;
    }
    if (elements.size() > 1) {
        // Neighbouring columns whose rows line up are one grid.
        const auto columns = Split(elements, true);
        std::vector<std::vector<Element*>> parts;
        for (const auto& column : columns) {
            if (!parts.empty() && IsGrid({parts.back(), column})) {
                parts.back().insert(parts.back().end(), column.begin(), column.end());
            } else {
                parts.push_back(column);
            }
        }
        if (parts.size() > 1) {
            for (const auto& part : parts) {
                Read(part, out);
            }
            return;
        }
        const bool grid = !columns.empty();
        // Rows, where rows that together still stand in columns read as
        // one: a column may run on below a shorter one beside it.
        if (const auto rows = Split(elements, false); !rows.empty()) {
            std::vector<Element*> run;
            for (const auto& row : rows) {
                std::vector<Element*> longer = run;
                longer.insert(longer.end(), row.begin(), row.end());
                if (!run.empty() && (grid || !RunsOn(run, row, Split(longer, true)))) {
                    Read(run, out);
                    run = row;
                } else {
                    run = std::move(longer);
                }
            }
            Read(run, out);
            return;
        }
        std::stable_sort(elements.begin(), elements.end(), [](const Element* a, const Element* b) {
            return a->rect.top != b->rect.top ? a->rect.top < b->rect.top
                                              : a->rect.left < b->rect.left;
        });
    }
    for (Element* e : elements) {
        out.push_back(e->hwnd);
        std::vector<Element*> inside;
        for (const auto& child : e->inside) {
            inside.push_back(child.get());
        }
        Read(inside, out);
    }
}

bool IsRadio(win::HWND hwnd) {
    const auto* button = win::GetControlAs<win::Button>(hwnd);
    return button != nullptr && button->Kind() == win::ButtonKind::Radio;
}

} // namespace

std::vector<win::HWND> ReachableRadioGroup(win::HWND radio) {
    std::vector<win::HWND> group;
    if (const auto* button = win::GetControlAs<win::Button>(radio)) {
        for (const win::HWND other : button->RadioGroup()) {
            if (win::IsWindowVisible(other) && win::IsWindowEnabled(other)) {
                group.push_back(other);
            }
        }
    }
    return group;
}

std::vector<win::HWND> TabChain(win::HWND scope, const std::function<bool(win::HWND)>& takesFocus) {
    const Elements elements = Collect(scope, 0, 0);
    std::vector<Element*> top;
    for (const auto& e : elements) {
        top.push_back(e.get());
    }
    std::vector<win::HWND> read;
    Read(top, read);
    std::vector<win::HWND> chain;
    std::vector<win::HWND> groupsSeen;
    for (const win::HWND hwnd : read) {
        if (!takesFocus(hwnd)) {
            continue;
        }
        if (!IsRadio(hwnd)) {
            chain.push_back(hwnd);
            continue;
        }
        const std::vector<win::HWND> group = ReachableRadioGroup(hwnd);
        if (group.empty() ||
            std::find(groupsSeen.begin(), groupsSeen.end(), group.front()) != groupsSeen.end()) {
            continue;
        }
        groupsSeen.push_back(group.front());
        win::HWND stop = group.front();
        for (const win::HWND member : group) {
            const auto* button = win::GetControlAs<win::Button>(member);
            if (button != nullptr && button->GetCheck() == win::BST_CHECKED) {
                stop = member;
            }
        }
        chain.push_back(stop);
    }
    return chain;
}

} // namespace qtui
