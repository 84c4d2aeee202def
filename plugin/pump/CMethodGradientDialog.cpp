/*
 * Binds the base panel to its own template and adds no fields or defaults.
 */
#include "plugin/pump/CMethodGradientDialog.h"

#include "plugin/pump/MethodTypeResource.h"

CMethodGradientDialog::CMethodGradientDialog(afx::CWnd* parent, CPumpMethodType* methodType)
    : CMethodTypeDialog(IDD_RUNTYPE_NORMAL_PANEL, parent, methodType) {}
