// The panel of a "Refresh Syringe" method: the replacement volume of
// degassed solvent and the number of strokes.
#pragma once

#include "plugin/pump/CMethodTypeDialog.h"

class CMethodTypeBDialog : public CMethodTypeDialog {
public:
    CMethodTypeBDialog(afx::CWnd* parent, CPumpMethodType* methodType);

    // Replacement volume 600.0 µL, 6 strokes.
    void SetDefaults() override;

protected:
    void ExchangeFields(afx::CDataExchange* pDX, CPumpMethodType& methodType) override;
};
