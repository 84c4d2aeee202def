// The plug-in's registered window messages, registered by name once when
// the library loads and kept for the life of the library.
#pragma once

#include "platform/win/Types.h"

#include <array>
#include <string_view>

struct LumoraMessages {
    win::UINT prime = 0;                  // "Orvanta_LumoraM48Prime"
    win::UINT equilibrate = 0;            // "Orvanta_LumoraM48Equilibrate"
    win::UINT conditionColumn = 0;        // "Orvanta_LumoraM48ConditionColumn"
    win::UINT washNeedle = 0;             // "Orvanta_LumoraM48WashNeedle"
    win::UINT refreshSyringe = 0;         // "Orvanta_LumoraM48RefreshSyringe"
    win::UINT changeMode = 0;             // "Orvanta_LumoraM48ChangeMode"
    win::UINT systemPrep = 0;             // "Orvanta_LumoraM48SystemPrep"
    win::UINT mulDimStatusDirect = 0;     // "Orvanta_LumoraMulDimStatusDirect"
    win::UINT mulDimStatusPageUpdate = 0; // "Orvanta_LumoraMulDimStatusDirectPageUpdate"
    win::UINT mulDimStatusResetComms = 0; // "Orvanta_LumoraMulDimStatusDirectResetComms"
    win::UINT mulDimStatus2DOnly = 0;     // "Orvanta_LumoraMulDimStatusDirect2DOnly"
    win::UINT update2DGradList = 0;       // "Orvanta_LumoraP84_Update2DGradList"
    win::UINT updateView = 0;             // "Orvanta_LumoraP84_UpdateView"
};

// The thirteen names, in the order of the members above.
extern const std::array<std::string_view, 13> kLumoraMessageNames;

// The identifiers registered at load.
const LumoraMessages& GetLumoraMessages();
