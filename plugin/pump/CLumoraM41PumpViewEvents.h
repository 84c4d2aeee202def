// CLumoraM41PumpViewEvents: the "Events" page of the pump view, where the
// person edits the pump's timetable of external events: at given times the
// method switches a switch output, sets the column or sample temperature,
// moves the column-selection valve or an auxiliary valve.
//
// The page holds a working copy of the event table and the current event:
// what the entry form (time and event kind) and the event panel below it
// show, and what ADD stores. The event panel (a CEventDialog) follows the
// event kind and edits the action and the value of the current event. ADD
// puts the current event into the table (replacing an entry of the same
// time and kind, and for temperatures the same action), DELETE removes the
// selected row's entry, CLEAR empties the table. The working table reaches
// the method only when the page is stored, and only when it differs.
#pragma once

#include "plugin/core/CPanelSlot.h"
#include "plugin/core/CTimetableList.h"

#include "plugin/pump/CEventDialog.h"

#include "platform/afx/controls/Controls.h"
#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"
#include "platform/methodlib/CEventTable.h"
#include "platform/methodlib/CExternalEvent.h"

#include <functional>
#include <string>

class CLumoraM41PumpViewEvents : public CGenericPropertyPage {
    LUMORA_DECLARE_DYNCREATE(CLumoraM41PumpViewEvents)
public:
    static constexpr const char* s_pszCaption = "Events";
    // The event time limit the page is constructed with, in minutes.
    static constexpr float s_fEventTimeMax = 999.99f;
    // Where the event panel sits in the page.
    static constexpr int s_nPanelX = 2;
    static constexpr int s_nPanelY = 50;

    // Template LUMORAM48PUMPVIEWEVENTS, caption "Events"; an empty working
    // table, the current event a "Switch 1" On at 0.00.
    CLumoraM41PumpViewEvents();
    ~CLumoraM41PumpViewEvents() override;

    // Load (store false) copies the method's event table into the working
    // table; store puts a changed working table back into the method and
    // sets the modified flag; an unchanged table changes nothing.
    bool DoDocDataExchange(bool store) override;
    // The standard exchange. Loading rebuilds the list first (which makes
    // its first entry the current event). Both directions bind the lists and
    // exchange the form's time (two decimals, no range check), which the
    // current event then takes.
    void DoDataExchange(afx::CDataExchange* pDX) override;
    // The current event's time with the time edit: saving reads it with two
    // decimals and checks it against the event time limit (DDV_EventTime,
    // then the range 0.00 to the limit); false, with the message shown and
    // the time unchanged, when a check failed.
    virtual bool DoDataExchange(bool store);

    // Follows the editor mode: with a comprehensive method type last used in
    // the editor, the kind list offers no "Aux Valve 1" and "Aux Valve 2";
    // otherwise they stand in front of "Aux Valve 3". Called when the page
    // is set up and at every load.
    void OnUpdate();

    // Creates the panel of the kind of that name for the current event:
    // 1 when one was created, 0 for a name without a panel.
    int CreateEventDialog(const std::string& name);
    // Shows the panel that the kind of that name needs (keeping the one
    // shown when it fits) with the current event's time and values; false
    // when an exchange failed.
    bool ChangeEventDialog(const std::string& name);
    // The same for an event's kind; the event becomes the current event.
    bool ChangeEventDialog(const CExternalEvent& event);
    // Whether the kind of that name needs another panel than the current
    // event's kind: the four switches share one, the three valves share one;
    // an unknown name always needs another.
    bool EventDialogChangeRequired(const std::string& name) const;
    // Rebuilds the list from the working table and makes its first entry
    // (or a new event for an empty table) the current event; false when the
    // list has no window or a row could not take its index.
    bool DisplayEventTable();
    void UpdateButtons() { m_Rows.UpdateButtons(); }
    // Writes the form's time into the time edit with two decimals.
    void ModifyTime();

    const CEventTable& GetEventTable() const { return m_EventTable; }
    const CExternalEvent& GetCurrentEvent() const { return m_CurrentEvent; }
    // The panel shown, or null.
    CEventDialog* GetEventDialog() const { return m_EventPanel.GetPanel(); }
    float GetEventTimeLimit() const { return m_fEventTimeLimit; }

protected:
    bool OnInitDialog() override;
    void DeclareMessageMap(afx::MessageMap& map) override;
    void OnDestroy() override;

    // Handlers.
    void OnSelChangeEventTypes();
    void OnAdd();
    void OnDelete();
    void OnClear();
    void OnItemchangedEventList(win::NotifyHeader* header, win::LRESULT* result);
    // The focus left the time: read it into the form (two decimals, no
    // range check) and show it again.
    void OnKillfocusEditTime();

private:
    // Runs an exchange of some fields in one direction: false when a check
    // failed. While it runs the page's focus handler does nothing.
    bool ExchangeFields(bool store, const std::function<void(afx::CDataExchange*)>& exchange);
    void DestroyEventDialog();
    // ChangeEventDialog for a kind's name; a chosen event becomes the
    // current event once the panel shown was asked whether it fits.
    bool ShowEventPanel(const std::string& name, const CExternalEvent* chosen);
    // Selects the kind of that name in the kind list (none when absent).
    void SelectEventType(const std::string& name);
    // Writes the four cells of a row from the table entry of that index.
    void FillRow(int row);
    void ShowWarning(const std::string& text);

    CEventTable m_EventTable;
    CExternalEvent m_CurrentEvent;
    int m_nEventTypeIndex = 0; // the position chosen last in the kind list
    float m_fTime = 0.0f;      // the form's time
    const float m_fEventTimeLimit = s_fEventTimeMax;

    afx::CComboBox m_cbEventTypes;
    afx::CListCtrl m_EventList;
    afx::CBitmapButton m_AddButton;
    afx::CBitmapButton m_DeleteButton;
    afx::CBitmapButton m_ClearButton;
    CTimetableList m_Rows;
    CPanelSlot<CEventDialog> m_EventPanel;

    bool m_bExchanging = false;
};
