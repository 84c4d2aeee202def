// "Peripheral Configuration": which optional hardware is attached to the
// module (the second-dimension pump, whether it carries the primary flow,
// the three auxiliary valves). The answers are instrument configuration;
// the hardware the method being edited needs is marked with a star. OK
// stores the answers; when one cannot be stored the person is told which,
// and the dialog stays open.
#pragma once

#include "platform/afx/Dialog.h"

#include <string>

class CPeripheralConfiguration : public afx::CDialog {
public:
    explicit CPeripheralConfiguration(afx::CWnd* parent = nullptr);

    // The type line for a multi-dimensional method type.
    static std::string TypeLine(int methodType);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DeclareMessageMap(afx::MessageMap& map) override;

private:
    void OnPresent();
    bool IsTicked(int id) const;
    void Tick(int id, bool ticked);
};
