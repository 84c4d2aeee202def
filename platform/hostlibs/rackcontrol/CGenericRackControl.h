// CGenericRackControl: the base of an instrument's rack control, which
// ties together the current bed layout, the stored layouts and the plate
// descriptions of the installation. The instrument's plug-in derives from
// it and implements the operations; the host calls them. Numbers of layouts
// and plates count from 1.
#pragma once

#include "platform/afx/RuntimeClass.h"

#include <string>

class CGenericRackControl : public afx::CObject {
    LUMORA_DECLARE_DYNAMIC(CGenericRackControl)
public:
    CGenericRackControl() = default;
    CGenericRackControl(const CGenericRackControl&) = default;
    CGenericRackControl& operator=(const CGenericRackControl&) = default;

    // Reads the name of the current bed layout and positions on it;
    // nonzero when the name could be read.
    virtual int LoadCurrentBed() = 0;
    // The current bed's name; nonzero when it could be read.
    virtual int GetCurrentBed(std::string& name) = 0;
    // Makes the named layout the current bed; nonzero when written.
    [[nodiscard]] virtual int SetCurrentBed(const std::string& name) = 0;

    // The number of plates that can be loaded, and the one loaded last.
    virtual int GetPlateCount() const = 0;
    virtual void SetPlateCount(int count) = 0;
    virtual int GetCurrentPlate() const = 0;
    virtual void SetCurrentPlate(int plate) = 0;

    // The number of stored layouts.
    virtual int GetLayoutCount() = 0;
    // Positions on the layout at that place of the layout index; nonzero on
    // success. The base selects nothing and answers 0.
    virtual int SelectLayout(int index);

    // Load the plate after, before or at the start of the current one
    // (wrapping around); the result of LoadPlate.
    virtual int NextPlate() = 0;
    virtual int PreviousPlate() = 0;
    virtual int FirstPlate() = 0;
    // Loads plate n; nonzero on success.
    virtual int LoadPlate(int plate) = 0;
    // Reads the number of plates of the installation into the plate count.
    virtual int ReadPlateCount() = 0;
    // Rebuilds the index of the plates from the plate files present.
    virtual void RebuildPlateIndex() = 0;
};
