/*
 * Keeps the items in one map that is created on first use.
 */
#include "platform/hostlibs/status/SharedStatus.h"

#include <map>

namespace {

std::map<int, int>& Table() {
    static std::map<int, int> table;
    return table;
}

} // namespace

int QXStatusGetInt(int item, int& value) {
    // Uses find because operator[] would insert the missing item, and later reads would then
    // report it as present.
    const auto it = Table().find(item);
    if (it == Table().end()) {
        value = 0;
        return 0;
    }
    value = it->second;
    return 1;
}

void QXStatusSetInt(int item, int value) {
    Table()[item] = value;
}

void QXStatusRemove(int item) {
    Table().erase(item);
}

void QXStatusClear() {
    Table().clear();
}
