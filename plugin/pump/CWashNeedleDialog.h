// The panel of a "Wash Needle" method: the replacement volume of degassed
// solvent, the wash cycles and the inject port and needle exterior wash
// times (seconds).
#pragma once

#include "plugin/pump/CMethodTypeDialog.h"

class CWashNeedleDialog : public CMethodTypeDialog {
public:
    CWashNeedleDialog(afx::CWnd* parent, CPumpMethodType* methodType);

    // Replacement volume 600.0 µL, 1 wash cycle, inject port 6.0 s, needle
    // exterior 15.0 s.
    void SetDefaults() override;

protected:
    void ExchangeFields(afx::CDataExchange* pDX, CPumpMethodType& methodType) override;
};
