// What the pump view needs of the first-dimension step page ("1D
// Gradient"), which belongs to the multi-dimensional subsystem above it:
// the page is made by class name ("CMulDimGradientView", CreateByName.h)
// and reached through this interface.
#pragma once

namespace afx {
class CWnd;
}

class CStepTableLink {
public:
    virtual ~CStepTableLink() = default;

    // The second-dimension view, which the page tells of added and
    // deleted tables.
    virtual void SetSecDimView(afx::CWnd* secDimView) = 0;
    // Code 2: a new second-dimension table is asked for; code 3: table
    // `number` (1-based) is to be deleted.
    virtual void UpdateSecDimGradList(int code, int number) = 0;
};
