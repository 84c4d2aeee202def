// The "Method Type " prompt: four radio buttons and OK, no Cancel. Its one
// datum, the selected radio, survives from one run to the next.
#pragma once

#include "platform/afx/Dialog.h"
#include "platform/methodlib/MDMethodTypes.h"

class CMethodTypeDlg : public afx::CDialog {
public:
    CMethodTypeDlg();

    int GetSelection() const { return m_nSelection; }
    void SetSelection(int index) { m_nSelection = index; }
    // The multi-dimensional type the selection stands for: Single Dimension
    // and Custom Two Dimension 0, Step 1, Sampling 2; any other index 0.
    LumoraM41MDMethodTypes::MD_METHOD_TYPE GetMDMethodType() const;
    static LumoraM41MDMethodTypes::MD_METHOD_TYPE TypeForSelection(int index);

protected:
    void DoDataExchange(afx::CDataExchange* pDX) override;

private:
    int m_nSelection = 0;
};
