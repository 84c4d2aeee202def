// The "Method Type" page of the pump view: whether the method runs a
// separation ("Normal") or one of the instrument's maintenance routines,
// and the routine's parameters. The parameters are edited in a small panel
// (a CMethodTypeDialog) inside the page's "Parameters" group; the panel is
// replaced whenever the type changes. The page edits the method's
// CPumpMethodType section through a working copy that holds the
// parameters of every routine at once.
#pragma once

#include "plugin/pump/CMethodTypeDialog.h"

#include "plugin/core/CPanelSlot.h"

#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"
#include "platform/methodlib/CPumpMethodType.h"

#include <string>

class CLumoraM41PumpViewMethodType : public CGenericPropertyPage {
    LUMORA_DECLARE_DYNAMIC(CLumoraM41PumpViewMethodType)
public:
    // Template LUMORAM48PUMPVIEWSRUNTYPE, caption "Method Type"; the
    // working copy has the method library's defaults, no panel is shown
    // and no type button is selected.
    CLumoraM41PumpViewMethodType();
    ~CLumoraM41PumpViewMethodType() override;

    // Load (store false): takes the method's section and shows its panel.
    // Store (store true): a working copy that differs from the method's
    // section goes into the method and marks the page modified.
    bool DoDocDataExchange(bool store) override;

    // Selects the button of the working copy's type and shows its panel.
    void UpdateTypeRadio();
    // Shows the panel of that type and makes it the working copy's type; a
    // panel whose fields are refused keeps the type it has.
    void ChangeMethodType(MethodType type);
    // Shows the panel of the type of that name, first reading the panel
    // shown into the working copy; false when that panel refused its input.
    bool ChangeTypeDialog(const std::string& name);
    // False when the panel shown is the one of that name's type, one of
    // the five types with a button; true otherwise.
    bool TypeDialogChangeRequired(const std::string& name) const;
    // Creates the panel of the type of that name; 0 for a name that has
    // none.
    int CreateTypeDialog(const std::string& name);
    // A type button was clicked: shows its panel, then the panel shown
    // takes its defaults (also for the button already selected, and when
    // the change was refused).
    void OnTypeChange();

    const CPumpMethodType& GetWorkingMethodType() const { return m_MethodType; }
    // The selected button's index (its MethodType value); a type without a
    // button selects none.
    int GetTypeIndex() const { return m_nTypeIndex; }
    // The panel shown, or null.
    CMethodTypeDialog* GetTypeDialog() const { return m_TypePanel.GetPanel(); }

    // Where the panel sits in the page.
    static constexpr int s_nDialogX = 235;
    static constexpr int s_nDialogY = 30;

protected:
    // Loading: the panel's controls, then the type buttons. Storing: the
    // type buttons, then the panel's fields; a refused panel field fails
    // the page's exchange.
    void DoDataExchange(afx::CDataExchange* pDX) override;
    void DeclareMessageMap(afx::MessageMap& map) override;
    void OnDestroy() override;

private:
    void DestroyTypeDialog();

    int m_nTypeIndex = -1;
    CPumpMethodType m_MethodType;
    int m_nShownType = -1; // the type whose panel is shown; -1 for none
    CPanelSlot<CMethodTypeDialog> m_TypePanel;
};
