// What a report list shows, read as a person reads it: the cells of one
// column from the top, and the item data its rows carry.
#pragma once

#include "platform/simuser/SimulatedUser.h"
#include "platform/win/Window.h"
#include "platform/win/controls/ListView.h"

#include <string>
#include <vector>

namespace testsupport {

inline std::vector<std::string> ListColumn(simuser::SimulatedUser& user, const std::string& list,
                                           int column) {
    std::vector<std::string> cells;
    for (int row = 0; row < user.RowCount(list); ++row) {
        cells.push_back(user.Cell(list, row, column));
    }
    return cells;
}

inline std::vector<win::LPARAM> ListItemData(simuser::SimulatedUser& user,
                                             const std::string& list) {
    auto* view = win::GetControlAs<win::ListView>(user.Find(list));
    std::vector<win::LPARAM> data;
    for (int row = 0; view != nullptr && row < view->GetItemCount(); ++row) {
        data.push_back(view->GetItemData(row));
    }
    return data;
}

} // namespace testsupport
