// "Plate Position and Type": the plate of one bed position, chosen from the
// plate names of the installation or "No Plate" (stored as "No Plate
// Present"), and whether it takes part in the Pellion plate login. The
// dialog works on a copy of the position; after "OK" GetPosition holds the
// choice.
#pragma once

#include "plugin/bedlayout/BedPosDesc.h"

#include "platform/afx/Dialog.h"
#include "platform/afx/controls/Controls.h"

#include <string>
#include <vector>

class CPlateDesc : public afx::CDialog {
    LUMORA_DECLARE_DYNAMIC(CPlateDesc)
public:
    // The entry that stands for an empty position.
    static constexpr const char* s_pszNoPlate = "No Plate";

    explicit CPlateDesc(afx::CWnd* parent = nullptr);

    void Initialise(const BedPosDesc& position, const std::vector<std::string>& plateNames);
    const BedPosDesc& GetPosition() const { return m_Position; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(afx::CDataExchange* pDX) override;

private:
    BedPosDesc m_Position;
    std::vector<std::string> m_PlateNames;
    afx::CListBox m_Plates;
};
