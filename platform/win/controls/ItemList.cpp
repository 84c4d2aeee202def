/*
 * Keeps the items and the selected index in step: insertions and removals shift the selection so
 * that it stays on the same item, and it falls to -1 when that item goes. Searches go round the
 * list once. Nothing here notifies a parent; that is left to the owner of the list.
 */
#include "platform/win/controls/ComboBox.h"

#include "platform/base/AsciiCase.h"

namespace win {

int ItemList::Add(const std::string& text) {
    if (!m_sorted) {
        m_items.push_back({text});
        return Count() - 1;
    }
    // Passing equal items keeps them in the order they were added: "b" put into "a", "B", "c"
    // lands at index 2.
    std::size_t at = 0;
    while (at < m_items.size() && base::CompareIgnoreCase(m_items[at].text, text) <= 0) {
        ++at;
    }
    return Insert(static_cast<int>(at), text);
}

int ItemList::Insert(int index, const std::string& text) {
    if (index < 0 || index > Count()) {
        index = Count();
    }
    m_items.insert(m_items.begin() + index, Item{text});
    // With item 2 selected, inserting at 2 pushes it to 3. No selection (-1) is below any valid
    // index and stays.
    if (m_selection >= index) {
        ++m_selection;
    }
    return index;
}

int ItemList::Delete(int index) {
    if (index < 0 || index >= Count()) {
        return -1;
    }
    m_items.erase(m_items.begin() + index);
    if (m_selection == index) {
        m_selection = -1;
    } else if (m_selection > index) {
        --m_selection;
    }
    return Count();
}

void ItemList::Clear() {
    m_items.clear();
    m_selection = -1;
}

std::optional<std::string> ItemList::Text(int index) const {
    if (index < 0 || index >= Count()) {
        return std::nullopt;
    }
    return m_items[static_cast<std::size_t>(index)].text;
}

std::vector<std::string> ItemList::Texts() const {
    std::vector<std::string> out;
    for (const auto& item : m_items) {
        out.push_back(item.text);
    }
    return out;
}

bool ItemList::SetData(int index, LPARAM data) {
    if (index < 0 || index >= Count()) {
        return false;
    }
    m_items[static_cast<std::size_t>(index)].data = data;
    return true;
}

LPARAM ItemList::Data(int index) const {
    if (index < 0 || index >= Count()) {
        return -1;
    }
    return m_items[static_cast<std::size_t>(index)].data;
}

int ItemList::Find(int start, const std::string& text, bool wholeText) const {
    const int count = Count();
    if (count == 0) {
        return -1;
    }
    // The start item is tried last: with 4 items and start 1 the order is 2, 3, 0, 1. Start 3
    // gives first = 4, which the modulo turns into 0.
    const int first = (start < -1 || start >= count) ? 0 : start + 1;
    for (int n = 0; n < count; ++n) {
        const int i = (first + n) % count;
        const std::string_view item = m_items[static_cast<std::size_t>(i)].text;
        // An empty prefix matches the first item tried.
        if (base::EqualsIgnoreCase(wholeText ? item : item.substr(0, text.size()), text)) {
            return i;
        }
    }
    return -1;
}

int ItemList::FindPrefix(int start, const std::string& prefix) const {
    return Find(start, prefix, false);
}

int ItemList::FindExact(int start, const std::string& text) const {
    return Find(start, text, true);
}

bool ItemList::Select(int index) {
    // A bad index also clears the old selection; it is not merely refused.
    if (index < -1 || index >= Count()) {
        m_selection = -1;
        return false;
    }
    m_selection = index;
    return true;
}

} // namespace win
