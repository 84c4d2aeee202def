// Menu resources: the items of a named menu (command id, caption and status
// prompt, in menu order), registered when a library loads, as dialog
// templates are. A command menu (CCommandMenu) loads its items by name.
#pragma once

#include <string>
#include <vector>

// One item of a menu. A separator has the id 0 and no caption.
struct CCommandMenuItem {
    int nID = 0;
    std::string strCaption; // with '&' before the mnemonic
    std::string strPrompt;  // the status bar text; may be empty

    bool IsSeparator() const { return nID == 0; }
    friend bool operator==(const CCommandMenuItem&, const CCommandMenuItem&) = default;
};

struct MenuResource {
    std::string name; // compared exactly
    std::vector<CCommandMenuItem> items;
};

// The process-wide registry of menus. Registering a menu under a name that
// exists replaces it.
class MenuRegistry {
public:
    static void Register(MenuResource menu);
    static const MenuResource* Find(const std::string& name);
    static void Unregister(const std::string& name);
};

// Registers menus when a library loads: one static object per file of
// menus.
struct MenuRegistration {
    explicit MenuRegistration(std::vector<MenuResource> menus);
};
