// The panel of a "System Preparation" method: a standard preparation
// (mode 1) or a solvent change (mode 2).
#pragma once

#include "plugin/pump/CMethodTypeDialog.h"

class CSystemPreparationDialog : public CMethodTypeDialog {
public:
    CSystemPreparationDialog(afx::CWnd* parent, CPumpMethodType* methodType);

protected:
    // "Solvent Change" shows for mode 2 and "Standard" for any other mode;
    // anything but "Solvent Change" stores 1.
    void ExchangeFields(afx::CDataExchange* pDX, CPumpMethodType& methodType) override;
};
