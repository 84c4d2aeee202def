/*
 * Moves values between a dialog's controls and program variables, in the direction
 * m_bSaveAndValidate selects, and checks them when saving. Apart from DDX_Control, the DDX
 * functions look up their control through PrepareCtrl, which records it in the CDataExchange. A
 * DDV check relies on that record, so call it straight after the DDX call of the same field. When
 * saving, a bad entry shows a message and then throws from Fail, which ends the exchange;
 * variables stored by earlier calls keep their new values.
 */
#include "platform/afx/DataExchange.h"

#include "platform/afx/MessageBox.h"
#include "platform/afx/Wnd.h"
#include "platform/base/Utf8.h"
#include "platform/text/NumberText.h"
#include "platform/win/controls/Button.h"
#include "platform/win/controls/ComboBox.h"
#include "platform/win/controls/Edit.h"

namespace afx {
namespace {

std::string ReadText(win::HWND hwnd) {
    if (auto* edit = win::GetControlAs<win::Edit>(hwnd)) {
        return edit->GetText();
    }
    return win::GetWindowText(hwnd);
}

// Casts to the shared item-list base rather than to one control class, which lets list boxes and
// combo boxes use the same code; null when the control is of another kind.
win::ItemListControl* ItemsOf(win::HWND hwnd) {
    return dynamic_cast<win::ItemListControl*>(win::GetControl(hwnd));
}

// A negative decimals means no fixed precision: the value is neither padded when shown nor rounded
// when read.
template <class Float> void ExchangeFloat(CDataExchange* pDX, int id, Float& value, int decimals) {
    const win::HWND hwnd = pDX->PrepareEditCtrl(id);
    if (!pDX->m_bSaveAndValidate) {
        const double v = static_cast<double>(value);
        // A float has its own formatter because widening exposes its binary error: 0.1f becomes
        // 0.10000000149 as a double.
        win::SetWindowText(hwnd, decimals < 0
                                     ? (sizeof(Float) == sizeof(float) ? text::FormatFloat(value)
                                                                       : text::FormatDouble(v))
                                     : text::FormatFixed(v, decimals));
        return;
    }
    const auto parsed = text::ParseDouble(ReadText(hwnd));
    if (!parsed) {
        ShowFieldMessage(NumberExpectedMessage());
        // Fail throws, so the dereference of parsed below is reached only with a number, and value
        // stays unchanged on bad input.
        pDX->Fail();
    }
    // Rounding keeps the stored value in step with the precision shown: with 2 decimals, 2.345678
    // is stored as 2.35.
    const double read = decimals < 0 ? *parsed : text::RoundToDecimals(*parsed, decimals);
    value = static_cast<Float>(read);
}

} // namespace

CDataExchange::CDataExchange(CWnd* dialog, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

// Without a dialog the recorded handle is kNoWindow, which also replaces the handle of the
// previous field.
win::HWND CDataExchange::PrepareCtrl(int id) {
    m_hWndLastControl = m_pDlgWnd != nullptr ? m_pDlgWnd->GetDlgItemHandle(id) : win::kNoWindow;
    m_bEditLastControl = false;
    return m_hWndLastControl;
}

win::HWND CDataExchange::PrepareEditCtrl(int id) {
    const win::HWND hwnd = PrepareCtrl(id);
    // Must follow PrepareCtrl, which clears this flag.
    m_bEditLastControl = true;
    return hwnd;
}

// Never returns normally. Show the message before calling this, since nothing after the call runs.
void CDataExchange::Fail() {
    if (win::IsWindow(m_hWndLastControl)) {
        win::SetFocus(m_hWndLastControl);
    }
    throw CExchangeFailure();
}

void DDX_Text(CDataExchange* pDX, int id, std::string& value) {
    const win::HWND hwnd = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        value = ReadText(hwnd);
    } else {
        win::SetWindowText(hwnd, value);
    }
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
    const win::HWND hwnd = pDX->PrepareEditCtrl(id);
    if (!pDX->m_bSaveAndValidate) {
        win::SetWindowText(hwnd, text::FormatInt(value));
        return;
    }
    const auto parsed = text::ParseInt(ReadText(hwnd));
    if (!parsed) {
        ShowFieldMessage(IntegerExpectedMessage());
        pDX->Fail();
    }
    // Assigned only after a successful parse, so the caller keeps the old number when the text is
    // rejected.
    value = *parsed;
}

void DDX_Text(CDataExchange* pDX, int id, unsigned int& value) {
    const win::HWND hwnd = pDX->PrepareEditCtrl(id);
    if (!pDX->m_bSaveAndValidate) {
        win::SetWindowText(hwnd, text::FormatInt(value));
        return;
    }
    const auto parsed = text::ParseUInt(ReadText(hwnd));
    if (!parsed) {
        ShowFieldMessage(IntegerExpectedMessage());
        pDX->Fail();
    }
    value = *parsed;
}

void DDX_Text(CDataExchange* pDX, int id, float& value) {
    ExchangeFloat(pDX, id, value, -1);
}

void DDX_Text(CDataExchange* pDX, int id, double& value) {
    ExchangeFloat(pDX, id, value, -1);
}

// Negative decimals are raised to 0 because ExchangeFloat would take them as a request for
// unrounded text.
void DDX_TextFixed(CDataExchange* pDX, int id, float& value, int decimals) {
    ExchangeFloat(pDX, id, value, decimals < 0 ? 0 : decimals);
}

void DDX_TextFixed(CDataExchange* pDX, int id, double& value, int decimals) {
    ExchangeFloat(pDX, id, value, decimals < 0 ? 0 : decimals);
}

void DDX_Radio(CDataExchange* pDX, int firstId, int& index) {
    const win::HWND first = pDX->PrepareCtrl(firstId);
    auto* button = win::GetControlAs<win::Button>(first);
    if (button == nullptr) {
        return;
    }
    const std::vector<win::HWND> group = button->RadioGroup();
    if (pDX->m_bSaveAndValidate) {
        // Stays -1 when no button is checked; otherwise the index is the position in the group, so
        // the second button gives 1.
        index = -1;
        for (std::size_t i = 0; i < group.size(); ++i) {
            auto* radio = win::GetControlAs<win::Button>(group[i]);
            if (radio != nullptr && radio->GetCheck() == win::BST_CHECKED) {
                index = static_cast<int>(i);
                break;
            }
        }
        return;
    }
    // Every button is set, not just the chosen one, so the old choice is cleared; an index of -1
    // unchecks the whole group.
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (auto* radio = win::GetControlAs<win::Button>(group[i])) {
            radio->SetCheck(static_cast<int>(i) == index ? win::BST_CHECKED : win::BST_UNCHECKED);
        }
    }
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    auto* button = win::GetControlAs<win::Button>(pDX->PrepareCtrl(id));
    if (button == nullptr) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        // Stores the check state as an int, not reduced to true or false.
        value = button->GetCheck();
    } else {
        button->SetCheck(value);
    }
}

// A control without an item list leaves index untouched in both directions.
void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
    auto* items = ItemsOf(pDX->PrepareCtrl(id));
    if (items == nullptr) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        index = items->GetCurSel();
    } else {
        items->SetCurSel(index);
    }
}

void DDX_LBIndex(CDataExchange* pDX, int id, int& index) {
    DDX_CBIndex(pDX, id, index);
}

void DDX_CBString(CDataExchange* pDX, int id, std::string& value) {
    auto* items = ItemsOf(pDX->PrepareCtrl(id));
    if (items == nullptr) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        // A selection that yields no text is saved as an empty string, replacing the old value.
        value = items->Items().Text(items->GetCurSel()).value_or(std::string());
    } else {
        items->SetCurSel(items->Items().FindExact(-1, value));
    }
}

// Attaches the window object once, in whichever direction runs first; later exchanges find a
// window and skip it. The recorded last control is not updated here.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (!control.HasWindow() && pDX->m_pDlgWnd != nullptr) {
        control.SubclassDlgItem(id, pDX->m_pDlgWnd);
    }
}

// When loading, this limits typing in the edit control recorded by the preceding DDX call; when
// saving, it checks the length itself.
void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int count) {
    if (!pDX->m_bSaveAndValidate) {
        if (auto* edit = win::GetControlAs<win::Edit>(pDX->m_hWndLastControl)) {
            edit->SetLimitText(static_cast<std::size_t>(count));
        }
        return;
    }
    // Compares the UTF-8 length, not the byte count; a text of exactly count characters passes.
    if (base::Utf8Length(value) > static_cast<std::size_t>(count)) {
        ShowFieldMessage(MaxCharsMessage(count));
        pDX->Fail();
    }
}

// Both bounds are allowed: with 1 to 10, 10 passes and 11 fails. The value has already been stored
// by the DDX call when this rejects it.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue) {
    if (pDX->m_bSaveAndValidate && (value < minValue || value > maxValue)) {
        ShowFieldMessage(IntegerRangeMessage(minValue, maxValue));
        pDX->Fail();
    }
}

void DDV_MinMaxUInt(CDataExchange* pDX, unsigned int value, unsigned int minValue,
                    unsigned int maxValue) {
    if (pDX->m_bSaveAndValidate && (value < minValue || value > maxValue)) {
        ShowFieldMessage(IntegerRangeMessage(minValue, maxValue));
        pDX->Fail();
    }
}

void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minValue, float maxValue) {
    if (pDX->m_bSaveAndValidate && (value < minValue || value > maxValue)) {
        // Bounds are formatted as floats, matching how DDX_Text shows a float field.
        ShowFieldMessage(
            NumberRangeMessage(text::FormatFloat(minValue), text::FormatFloat(maxValue)));
        pDX->Fail();
    }
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minValue, double maxValue) {
    if (pDX->m_bSaveAndValidate && (value < minValue || value > maxValue)) {
        ShowFieldMessage(
            NumberRangeMessage(text::FormatDouble(minValue), text::FormatDouble(maxValue)));
        pDX->Fail();
    }
}

std::string IntegerExpectedMessage() {
    return "Enter a whole number.";
}

std::string NumberExpectedMessage() {
    return "Enter a number.";
}

// Takes long long so that both int and unsigned bounds fit: 4294967295 prints as itself, not as
// -1.
std::string IntegerRangeMessage(long long minValue, long long maxValue) {
    return "Enter a whole number from " + std::to_string(minValue) + " to " +
           std::to_string(maxValue) + ".";
}

std::string NumberRangeMessage(const std::string& minText, const std::string& maxText) {
    return "Enter a number from " + minText + " to " + maxText + ".";
}

std::string MaxCharsMessage(int count) {
    return "Enter no more than " + std::to_string(count) + " characters.";
}

void ShowFieldMessage(const std::string& text) {
    AfxMessageBox(text, win::MB_ICONWARNING);
}

} // namespace afx
