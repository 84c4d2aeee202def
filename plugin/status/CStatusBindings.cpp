/*
 * Connects page values to dialog controls: the Add calls only record which value belongs to which
 * control id, and Exchange later reads the values and writes them out. Values are held by address
 * or by callback, so a refresh shows what they contain at that moment, and they must outlive this
 * object.
 */
#include "plugin/status/CStatusBindings.h"

#include "plugin/status/LampColours.h"
#include "plugin/status/StatusValueText.h"

#include <utility>

void CStatusBindings::AddLamp(int id, const std::int32_t& state, LampLook look,
                              Colouring colouring) {
    // The control has its own allocation, so its address stays the same when the vector grows and
    // moves its entries.
    m_Lamps.push_back({id, &state, look, colouring, std::make_unique<CIndicator>()});
}

void CStatusBindings::AddLabel(int id, std::function<std::string()> text) {
    m_Labels.push_back({id, std::move(text), std::make_unique<CStaticTextEx>()});
}

void CStatusBindings::AddLabel(int id, const float& value, int width, int decimals) {
    // The value is captured by reference, the width and decimals by copy; each refresh therefore
    // formats the current number.
    AddLabel(id, [&value, width, decimals] { return StatusFixedText(value, width, decimals); });
}

void CStatusBindings::AddCaption(int id, const std::string& text) {
    m_Captions.push_back({id, &text});
}

void CStatusBindings::SetAppearance(const afx::CWnd& page) const {
    for (const Lamp& lamp : m_Lamps) {
        SetLampAppearance(page, lamp.id, lamp.look.lit, lamp.look.toolTip);
    }
    for (const Label& label : m_Labels) {
        SetValueLabelAppearance(page, label.id);
    }
}

void CStatusBindings::Exchange(afx::CDataExchange* pDX) {
    for (Lamp& lamp : m_Lamps) {
        afx::DDX_Control(pDX, lamp.id, *lamp.control);
    }
    for (Label& label : m_Labels) {
        afx::DDX_Control(pDX, label.id, *label.control);
    }
    if (afx::CWnd* page = pDX->m_pDlgWnd; page != nullptr && page->HasWindow()) {
        for (const Caption& caption : m_Captions) {
            page->SetDlgItemText(caption.id, *caption.text);
        }
    }
    for (Lamp& lamp : m_Lamps) {
        if (lamp.colouring == Colouring::ByState) {
            lamp.control->SetLitColour(LampColour(*lamp.state));
        }
        lamp.control->SetState(LampState(*lamp.state));
    }
    for (Label& label : m_Labels) {
        label.control->SetCaption(label.text());
    }
}
