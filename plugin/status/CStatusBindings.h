// CStatusBindings: how a status page shows its values. Each lamp, value
// label and caption of the page is bound once to the page value it shows;
// every refresh (the page's field exchange) binds the controls of the
// page's dialog, then puts the captions' texts, the lamps' states and the
// labels' texts into the controls, each group in the order it was bound.
//
// The bound values live in the page, which owns its bindings.
#pragma once

#include "plugin/status/CIndicator.h"
#include "plugin/status/StatusPageControls.h"

#include "platform/afx/DataExchange.h"
#include "platform/afx/Wnd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CStatusBindings {
public:
    // Whether a lamp's lit colour stays the one its dialog gave it, or is
    // taken from the lamp colour table by its state at every refresh.
    enum class Colouring { Fixed, ByState };

    CStatusBindings() = default;
    CStatusBindings(const CStatusBindings&) = delete;
    CStatusBindings& operator=(const CStatusBindings&) = delete;

    // The lamp `id`, lit while the state is nonzero.
    void AddLamp(int id, const std::int32_t& state, LampLook look, Colouring colouring);
    // The value label `id`, showing the text made at each refresh.
    void AddLabel(int id, std::function<std::string()> text);
    // The value label `id`, showing the value as "%<width>.<decimals>f".
    void AddLabel(int id, const float& value, int width, int decimals);
    // The static text `id`, showing the text the page holds.
    void AddCaption(int id, const std::string& text);

    // When the page's dialog is made, before its first refresh: each lamp
    // and label as the dialog shows it first.
    void SetAppearance(const afx::CWnd& page) const;
    // The refresh: binds the controls, then shows the captions, the lamps
    // and the labels. Captions need the page's window; a missing control
    // leaves the rest of the refresh going.
    void Exchange(afx::CDataExchange* pDX);

private:
    struct Lamp {
        int id;
        const std::int32_t* state;
        LampLook look;
        Colouring colouring;
        std::unique_ptr<CIndicator> control;
    };
    struct Label {
        int id;
        std::function<std::string()> text;
        std::unique_ptr<CStaticTextEx> control;
    };
    struct Caption {
        int id;
        const std::string* text;
    };

    std::vector<Lamp> m_Lamps;
    std::vector<Label> m_Labels;
    std::vector<Caption> m_Captions;
};
