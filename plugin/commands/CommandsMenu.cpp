// The menu resource of the instrument command menu, registered when the
// library loads.
#include "plugin/commands/CLumoraM48Menu.h"

#include "platform/hostlibs/frame/MenuResource.h"

namespace {

// Constructing this object at load time does the registration, so no code has to call it by name.
// The key is the menu class's own resource string. The empty entry separates the maintenance
// commands from the editors and tools. In a prompt, the text before "\n" is the status line and
// the text after it the tooltip.
const MenuRegistration s_menus({MenuResource{
    CLumoraM48Menu::s_pszMenuResource,
    {
        {ID_LUMORA_WETPRIME, "Wet &Prime", "Performs a Wet Prime"},
        {ID_LUMORA_WASHNEEDLE, "&Wash Needle", "Initiates a needle wash sequence"},
        {ID_LUMORA_REFRESHSYRINGE, "&Refresh Syringe", "Initiates a refresh syringe sequence"},
        {ID_LUMORA_SYSTEMPREP, "&System Preparation", "Initiates system preparation"},
        {},
        {ID_LUMORA_BEDLAYOUT, "&Bed Layout", "Edit bed layouts."},
        {ID_LUMORA_WELLMAPPER, "Well &Mapper", "Launch the Well Mapper application."},
        {ID_LUMORA_COLUMNS, "&Column Configuration", "Column Configuration"},
        {ID_LUMORA_CHANGEMODE, "Change &Mode", "Switch to local/remote.\nChange Mode"},
        {ID_LUMORA_CONFIGURATION, "Con&figuration", ""},
        {ID_LUMORA_SYNOPSIS, "Method S&ynopsis", ""},
    },
}});

} // namespace
