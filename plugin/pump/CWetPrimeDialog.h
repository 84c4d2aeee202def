// The panel of a "Wet Prime" method: time, flow and the composition of the
// prime. Solvent A is shown only, as what B, C and D leave of 100 %; it is
// shown afresh whenever the focus leaves B, C or D.
#pragma once

#include "plugin/pump/CMethodTypeDialog.h"

class CWetPrimeDialog : public CMethodTypeDialog {
public:
    CWetPrimeDialog(afx::CWnd* parent, CPumpMethodType* methodType);

    // Time 1.0, flow 1.0, B, C and D 0.0.
    void SetDefaults() override;

    // 100 - B - C - D, 0.0 when that is negative.
    static float SolventA(const CPumpMethodType& methodType);

protected:
    void ExchangeFields(afx::CDataExchange* pDX, CPumpMethodType& methodType) override;
    void DeclareMessageMap(afx::MessageMap& map) override;

private:
    // The focus left B, C or D: reads the three (no range checks) into the
    // section and shows Solvent A; a text that is not a number is reported
    // and changes nothing.
    void OnKillfocusComposition();
    void ShowSolventA(const CPumpMethodType& methodType);

    bool m_bReading = false; // a failed read's own focus move starts no other
};
