/*
 * Registers the window messages in one pass during static initialisation and hands out the
 * resulting identifiers by reference. The name array and the slot list in RegisterAll are matched
 * by index alone, so both must keep the same order and length.
 */
#include "plugin/core/RegisteredMessages.h"

#include "platform/win/MessageQueue.h"

#include <string>

// The identifier depends on the exact string, so a changed spelling no longer reaches code that
// registers the old one.
const std::array<std::string_view, 13> kLumoraMessageNames{
    "Orvanta_LumoraM48Prime",
    "Orvanta_LumoraM48Equilibrate",
    "Orvanta_LumoraM48ConditionColumn",
    "Orvanta_LumoraM48WashNeedle",
    "Orvanta_LumoraM48RefreshSyringe",
    "Orvanta_LumoraM48ChangeMode",
    "Orvanta_LumoraM48SystemPrep",
    "Orvanta_LumoraMulDimStatusDirect",
    "Orvanta_LumoraMulDimStatusDirectPageUpdate",
    "Orvanta_LumoraMulDimStatusDirectResetComms",
    "Orvanta_LumoraMulDimStatusDirect2DOnly",
    "Orvanta_LumoraP84_Update2DGradList",
    "Orvanta_LumoraP84_UpdateView",
};

namespace {

win::UINT Register(std::size_t index) {
    return win::RegisterWindowMessage(std::string(kLumoraMessageNames[index]));
}

LumoraMessages RegisterAll() {
    LumoraMessages m;
    win::UINT* slots[] = {&m.prime,
                          &m.equilibrate,
                          &m.conditionColumn,
                          &m.washNeedle,
                          &m.refreshSyringe,
                          &m.changeMode,
                          &m.systemPrep,
                          &m.mulDimStatusDirect,
                          &m.mulDimStatusPageUpdate,
                          &m.mulDimStatusResetComms,
                          &m.mulDimStatus2DOnly,
                          &m.update2DGradList,
                          &m.updateView};
    // The loop is bounded by the names, not by the slots: a name added without its slot would
    // write past the slot list. Index 0 fills prime and index 12 fills updateView.
    for (std::size_t i = 0; i < kLumoraMessageNames.size(); ++i) {
        *slots[i] = Register(i);
    }
    return m;
}

// Registered while the library loads.
const LumoraMessages s_messages = RegisterAll();

} // namespace

// The reference stays good while the library is loaded. Static initialisers of other source files
// may run before the registration and would then read zeros.
const LumoraMessages& GetLumoraMessages() {
    return s_messages;
}
