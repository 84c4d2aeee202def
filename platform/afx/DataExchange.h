// Field exchange: moving values between a window's controls and its
// members, in one direction at a time, with the standard checks. A failed
// read or check shows its message, puts the focus on the control and ends
// the whole exchange by throwing CExchangeFailure, which UpdateData catches;
// it is the one exception that crosses from a component into the framework.
#pragma once

#include "platform/win/Types.h"

#include <cstdint>
#include <string>

namespace afx {

class CWnd;

class CExchangeFailure {};

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, bool saveAndValidate);

    // Save and validate: controls to members; otherwise members to controls.
    bool m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    // The control of that id, remembered as the one a failure points at.
    win::HWND PrepareCtrl(int id);
    win::HWND PrepareEditCtrl(int id);
    // Focuses the last prepared control and ends the exchange.
    [[noreturn]] void Fail();

    win::HWND m_hWndLastControl;
    bool m_bEditLastControl = false;
};

// Texts of edits and other windows.
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, unsigned int& value);
// Floats show with up to 6 significant digits, doubles with up to 15.
void DDX_Text(CDataExchange* pDX, int id, float& value);
void DDX_Text(CDataExchange* pDX, int id, double& value);
// Fixed number of decimals: shown with exactly that many, read as any
// number and rounded to that many.
void DDX_TextFixed(CDataExchange* pDX, int id, float& value, int decimals);
void DDX_TextFixed(CDataExchange* pDX, int id, double& value, int decimals);

// The index of the checked radio button in the group that starts with the
// button `firstId`; -1 for none.
void DDX_Radio(CDataExchange* pDX, int firstId, int& index);
void DDX_Check(CDataExchange* pDX, int id, int& value);
// Selected position of a combo box or list box; -1 for none.
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
void DDX_LBIndex(CDataExchange* pDX, int id, int& index);
// Selected text of a combo box; loading selects the item with that text.
void DDX_CBString(CDataExchange* pDX, int id, std::string& value);
// Binds a framework control object to the dialog's control the first time.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

// Standard checks; they act when saving only.
void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int count);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue);
void DDV_MinMaxUInt(CDataExchange* pDX, unsigned int value, unsigned int minValue,
                    unsigned int maxValue);
// A float is compared with bounds of its own type, so that a bound a person
// would type (0.01, 99.9) admits the same typed value.
void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minValue, float maxValue);
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minValue, double maxValue);

// The standard messages.
std::string IntegerExpectedMessage();
std::string NumberExpectedMessage();
std::string IntegerRangeMessage(long long minValue, long long maxValue);
std::string NumberRangeMessage(const std::string& minText, const std::string& maxText);
std::string MaxCharsMessage(int count);

// Shows a standard warning box for a failed field.
void ShowFieldMessage(const std::string& text);

} // namespace afx
