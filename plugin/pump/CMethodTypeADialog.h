// The panel of an "Equilibrate" or "Condition Column" method: the time of
// the routine. The page has no type button for these types; it shows this
// panel only for a method that already carries one of them.
#pragma once

#include "plugin/pump/CMethodTypeDialog.h"

class CMethodTypeADialog : public CMethodTypeDialog {
public:
    CMethodTypeADialog(afx::CWnd* parent, CPumpMethodType* methodType);

    // Time 1.0.
    void SetDefaults() override;

protected:
    void ExchangeFields(afx::CDataExchange* pDX, CPumpMethodType& methodType) override;
};
