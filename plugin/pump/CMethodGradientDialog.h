// The panel of a "Normal" method: no parameters, only the text "Method
// Parameters"; the separation itself is edited on the other pages.
#pragma once

#include "plugin/pump/CMethodTypeDialog.h"

class CMethodGradientDialog : public CMethodTypeDialog {
public:
    CMethodGradientDialog(afx::CWnd* parent, CPumpMethodType* methodType);
};
