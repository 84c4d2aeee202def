#include "plugin/pump/SharedValidators.h"

#include "platform/afx/MessageBox.h"
#include "platform/text/NumberText.h"

const char* const kCompositionSumMessage = "Composition percentages exceed 100";

namespace {

std::string TwoDecimals(float value) {
    return text::FormatFixed(value, 2);
}

void Refuse(afx::CDataExchange* pDX, const std::string& message) {
    afx::AfxMessageBox(message, win::MB_ICONWARNING);
    pDX->Fail();
}

} // namespace

void DDV_CompositionSum(afx::CDataExchange* pDX, const float* values, int count, float maximum) {
    // Percentages are typed with at most two decimals, but each reaches here
    // as the nearest float (0.3 is 0.300000012): a float sum of such values
    // can land above a maximum that their decimal sum meets exactly. The sum
    // is therefore taken in double and allowed the error of the floats,
    // which stays far below the smallest step a person can type.
    constexpr double kTolerance = 0.0005;
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        sum += static_cast<double>(values[i]);
    }
    if (sum <= static_cast<double>(maximum) + kTolerance || !pDX->m_bSaveAndValidate) {
        return;
    }
    std::string message = kCompositionSumMessage;
    if (const auto at = message.find("%1"); at != std::string::npos) {
        message.replace(at, 2, text::FormatGeneral(maximum, 6));
    }
    Refuse(pDX, message);
}

std::string TwoRangesMessage(float low1, float high1, float low2, float high2) {
    std::string message = low1 == high1 ? "The number must be " + TwoDecimals(low1) + " or "
                                        : "Please enter a number between " + TwoDecimals(low1) +
                                              " and " + TwoDecimals(high1) + " or ";
    if (low2 == high2) {
        message += TwoDecimals(high2);
    } else {
        message += "between " + TwoDecimals(low2) + " and " + TwoDecimals(high2);
    }
    return message;
}

void DDV_MinMaxTwoRanges(afx::CDataExchange* pDX, float value, float low1, float high1, float low2,
                         float high2) {
    if ((value >= low1 && value <= high1) || (value >= low2 && value <= high2)) {
        return;
    }
    Refuse(pDX, TwoRangesMessage(low1, high1, low2, high2));
}

std::string EventTimeMessage(float limit) {
    return "The time requested has exceeded the method run time.\n\nPlease enter a number "
           "between 0.00 and " +
           TwoDecimals(limit);
}

void DDV_EventTime(afx::CDataExchange* pDX, float time, float limit) {
    if (pDX->m_bSaveAndValidate && time > limit) {
        Refuse(pDX, EventTimeMessage(limit));
    }
}
