/*
 * Stores menus by name in one map shared by the whole process.
 */
#include "platform/hostlibs/frame/MenuResource.h"

#include <map>

namespace {

std::map<std::string, MenuResource>& Menus() {
    // Built on first use, so static MenuRegistration objects can register in any initialisation
    // order.
    static std::map<std::string, MenuResource> menus;
    return menus;
}

} // namespace

void MenuRegistry::Register(MenuResource menu) {
    // Copied first, because the menu is moved from in the same call.
    std::string name = menu.name;
    Menus().insert_or_assign(std::move(name), std::move(menu));
}

const MenuResource* MenuRegistry::Find(const std::string& name) {
    const auto it = Menus().find(name);
    return it == Menus().end() ? nullptr : &it->second;
}

void MenuRegistry::Unregister(const std::string& name) {
    Menus().erase(name);
}

MenuRegistration::MenuRegistration(std::vector<MenuResource> menus) {
    for (MenuResource& menu : menus) {
        MenuRegistry::Register(std::move(menu));
    }
}
