/*
 * Edits a table of timed external events through one working event, m_CurrentEvent, which links
 * the table, the time field, the kind list and a child panel holding a reference to it. Selecting
 * a row copies its entry into the working event; ADD reads the controls into it and puts it in the
 * table. Choosing a kind swaps the panel when the new kind belongs to another group. The table
 * itself is a working copy that DoDocDataExchange moves to and from the method. While
 * m_bExchanging is set, the time field's focus handler does nothing.
 */
#include "plugin/pump/CLumoraM41PumpViewEvents.h"

#include "plugin/pump/CColumnEventsDialog.h"
#include "plugin/pump/CRS232ValveEventsDialog.h"
#include "plugin/pump/CSwitchEventsDialog.h"
#include "plugin/pump/CTempEventsDialog.h"
#include "plugin/pump/EventsResource.h"
#include "plugin/pump/SharedValidators.h"

#include "plugin/core/ConfigurationStore.h"
#include "plugin/core/GuardedExchange.h"
#include "plugin/core/ScopedFlag.h"
#include "plugin/core/StoreMethodSection.h"

#include "platform/afx/DataExchange.h"
#include "platform/hostlibs/inletutil/FloatExchange.h"
#include "platform/hostlibs/inletutil/InstrumentSettings.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/CPumpEvents.h"
#include "platform/methodlib/MethodLimits.h"
#include "platform/text/NumberText.h"
#include "platform/win/Messages.h"
#include "platform/win/UserInterface.h"
#include "platform/win/Window.h"

#include <array>
#include <utility>

LUMORA_IMPLEMENT_DYNCREATE(CLumoraM41PumpViewEvents, CGenericPropertyPage)

namespace {

// The order must match the cells that FillRow writes.
constexpr std::array<const char*, 4> kColumns{"Time", "Event", "Action", "Value"};

// The kind list, in its order when every kind is offered.
constexpr std::array<EventType, 9> kEventTypes{
    EVENT_SWITCH_1,    EVENT_SWITCH_2,        EVENT_SWITCH_3,
    EVENT_SWITCH_4,    EVENT_SET_TEMPERATURE, EVENT_COLUMN_CHANGE,
    EVENT_AUX_VALVE_1, EVENT_AUX_VALVE_2,     EVENT_AUX_VALVE_3};

constexpr const char* kTableCaption = "Event Table";
constexpr const char* kOvenDevice = "OVEN";
constexpr const char* kOwnOvenMake = "LumoraM48";

// The kinds that share a panel; None for a value that is no kind.
enum class PanelGroup { None, Switch, Temperature, Column, Valve };

PanelGroup GroupOf(EventType event) {
    switch (event) {
    case EVENT_SWITCH_1:
    case EVENT_SWITCH_2:
    case EVENT_SWITCH_3:
    case EVENT_SWITCH_4:
        return PanelGroup::Switch;
    case EVENT_SET_TEMPERATURE:
        return PanelGroup::Temperature;
    case EVENT_COLUMN_CHANGE:
        return PanelGroup::Column;
    case EVENT_AUX_VALVE_1:
    case EVENT_AUX_VALVE_2:
    case EVENT_AUX_VALVE_3:
        return PanelGroup::Valve;
    }
    return PanelGroup::None;
}

// An unknown name makes StringToEventType answer 0 and gives None, so the initial value of event
// does not count.
PanelGroup GroupOf(const std::string& name) {
    EventType event = EVENT_SWITCH_1;
    return StringToEventType(name, event) != 0 ? GroupOf(event) : PanelGroup::None;
}

// The page's part of the method: the pump events section's table.
CEventTable EventTableOf(const CLumoraM48Method& method) {
    return method.GetPumpEvents().GetEventTable();
}

// False for more entries than a method holds; ADD never lets that happen.
bool PutEventTable(CLumoraM48Method& method, const CEventTable& table) {
    // The section is a copy, put back after it has accepted the table, so a refusal leaves the
    // method unchanged.
    CPumpEvents section = method.GetPumpEvents();
    if (!section.SetEventTable(table)) {
        return false;
    }
    method.SetPumpEvents(section);
    return true;
}

} // namespace

CLumoraM41PumpViewEvents::CLumoraM41PumpViewEvents()
    : CGenericPropertyPage(IDD_PUMPVIEW_EVENTS, s_pszCaption),
      m_Rows(*this, m_EventList, IDC_EVENTS_DELETE, IDC_EVENTS_CLEAR,
             CTimetableList::Rule::MayBeEmpty),
      m_EventPanel(*this, s_nPanelX, s_nPanelY) {}

// The panel refers to m_CurrentEvent, so it is dropped while the page's members still exist.
CLumoraM41PumpViewEvents::~CLumoraM41PumpViewEvents() {
    DestroyEventDialog();
}

// The method

bool CLumoraM41PumpViewEvents::DoDocDataExchange(bool store) {
    if (!CGenericPropertyPage::DoDocDataExchange(store)) {
        return false;
    }
    return ExchangeMethodSection(*this, store, m_EventTable, EventTableOf, PutEventTable, [this] {
        if (HasWindow()) {
            OnUpdate();
        }
    });
}

// Set-up and field exchange

bool CLumoraM41PumpViewEvents::OnInitDialog() {
    const bool result = CGenericPropertyPage::OnInitDialog();
    if (m_cbEventTypes.HasWindow()) {
        m_cbEventTypes.ResetContent();
        for (const EventType event : kEventTypes) {
            m_cbEventTypes.AddString(EventTypeToString(event));
        }
    }
    // The list now holds all nine kinds. For a nonzero method type this takes out the first two
    // auxiliary valves and leaves seven. It also selects the current event's kind, which sets
    // m_nEventTypeIndex for the code below when that kind is listed.
    OnUpdate();

    m_AddButton.AutoLoad(IDC_EVENTS_ADD, this);
    m_DeleteButton.AutoLoad(IDC_EVENTS_DELETE, this);
    m_ClearButton.AutoLoad(IDC_EVENTS_CLEAR, this);
    if (m_EventList.HasWindow()) {
        for (std::size_t i = 0; i < kColumns.size(); ++i) {
            m_EventList.InsertColumn(static_cast<int>(i), kColumns[i], i == 0 ? 50 : 60);
        }
    }

    if (m_cbEventTypes.HasWindow()) {
        // An index past the end of the list makes SetCurSel answer below zero, as index 8 does
        // with seven kinds listed; the first kind is then taken.
        if (m_cbEventTypes.SetCurSel(m_nEventTypeIndex) < 0) {
            m_cbEventTypes.SetCurSel(0);
        }
        // The event takes the selected kind before the handler runs, so that a panel built there
        // loads an event of its own kind.
        EventType event = m_CurrentEvent.Event();
        if (StringToEventType(m_cbEventTypes.GetLBText(m_cbEventTypes.GetCurSel()), event) != 0) {
            m_CurrentEvent.Event() = event;
        }
        OnSelChangeEventTypes();
    }
    UpdateButtons();
    return result;
}

// Fits the kind list to the method type. The presence of auxiliary valve 1 stands for both valves,
// because the two are removed and inserted together, so a repeated call with the same type adds
// and removes nothing.
void CLumoraM41PumpViewEvents::OnUpdate() {
    if (!m_cbEventTypes.HasWindow()) {
        return;
    }
    const std::string aux1 = EventTypeToString(EVENT_AUX_VALVE_1);
    const std::string aux2 = EventTypeToString(EVENT_AUX_VALVE_2);
    const int found = m_cbEventTypes.FindStringExact(-1, aux1);
    if (GetLastMethodTypeInEditor() != 0) {
        // The method expansion drives these two valves itself.
        if (found >= 0) {
            m_cbEventTypes.DeleteString(found);
            const int second = m_cbEventTypes.FindStringExact(-1, aux2);
            if (second >= 0) {
                m_cbEventTypes.DeleteString(second);
            }
        }
    } else if (found < 0) {
        int at = m_cbEventTypes.FindStringExact(-1, EventTypeToString(EVENT_AUX_VALVE_3));
        if (at < 0) {
            at = m_cbEventTypes.GetCount();
        }
        // Both go in at the place of valve 3, the second one first, which gives the order 1, 2, 3.
        // With valve 3 at index 6, valve 2 goes in at 6, then valve 1 at 6, which moves valve 2 to
        // 7 and valve 3 to 8.
        m_cbEventTypes.InsertString(at, aux2);
        m_cbEventTypes.InsertString(at, aux1);
    }
    // Inserting and deleting shift the indexes, so the selection is found again by name. If the
    // current event's kind has just been taken out, the selection is cleared.
    SelectEventType(EventTypeToString(m_CurrentEvent.Event()));
}

// A load rebuilds the rows and makes the first entry current before the time field is written, so
// m_fTime already holds that entry's time. A save reads the time first and calls the base last. On
// the first load the list is not attached until DDX_Control below, and DisplayEventTable returns
// at once.
void CLumoraM41PumpViewEvents::DoDataExchange(afx::CDataExchange* pDX) {
    const ScopedFlag scope(m_bExchanging);
    if (!pDX->m_bSaveAndValidate) {
        CGenericPropertyPage::DoDataExchange(pDX);
        DisplayEventTable();
    }
    afx::DDX_Control(pDX, IDC_EVENTS_TYPES, m_cbEventTypes);
    afx::DDX_Control(pDX, IDC_EVENTS_LIST, m_EventList);
    DDX_EditFloat(pDX, IDC_EVENTS_TIME, m_fTime, 2);
    ModifyTime();
    m_CurrentEvent.Time() = m_fTime;
    if (pDX->m_bSaveAndValidate) {
        CGenericPropertyPage::DoDataExchange(pDX);
    }
}

// Exchanges the time alone. DisplayEventTable reaches this overload through ShowEventPanel; using
// the full exchange there would call DisplayEventTable again without end, and would put the first
// entry back in the current event.
bool CLumoraM41PumpViewEvents::DoDataExchange(bool store) {
    return ExchangeFields(store, [this](afx::CDataExchange* pDX) {
        // The time passes through a local, so a value refused by a range check reaches neither the
        // event nor m_fTime.
        float time = m_CurrentEvent.Time();
        DDX_EditFloat(pDX, IDC_EVENTS_TIME, time, 2);
        DDV_EventTime(pDX, time, m_fEventTimeLimit);
        DDV_MinMaxFloat(pDX, time, 0.0f, m_fEventTimeLimit);
        m_CurrentEvent.Time() = time;
        m_fTime = time;
    });
}

bool CLumoraM41PumpViewEvents::ExchangeFields(
    bool store, const std::function<void(afx::CDataExchange*)>& exchange) {
    return GuardedExchange(*this, m_bExchanging, store, exchange);
}

// Writes the time back in its fixed form, so that a typed 1.5 reads 1.50.
void CLumoraM41PumpViewEvents::ModifyTime() {
    if (HasWindow()) {
        SetDlgItemText(IDC_EVENTS_TIME, text::FormatFixed(m_fTime, 2));
    }
}

// The event panel

bool CLumoraM41PumpViewEvents::EventDialogChangeRequired(const std::string& name) const {
    // Groups are compared, not kinds: going from switch 1 to switch 3 keeps the panel, going from
    // switch 1 to a column change needs another. A name of no kind counts as a change even when
    // the current kind has no group either.
    const PanelGroup group = GroupOf(name);
    return group == PanelGroup::None || group != GroupOf(m_CurrentEvent.Event());
}

// The new panel is bound to m_CurrentEvent by reference and shows whatever that event holds when
// it is loaded. A name of no kind hands Fill a null panel.
int CLumoraM41PumpViewEvents::CreateEventDialog(const std::string& name) {
    std::unique_ptr<CEventDialog> panel;
    switch (GroupOf(name)) {
    case PanelGroup::Switch:
        panel = std::make_unique<CSwitchEventsDialog>(this, m_CurrentEvent);
        break;
    case PanelGroup::Temperature:
        panel = std::make_unique<CTempEventsDialog>(this, m_CurrentEvent);
        break;
    case PanelGroup::Column:
        panel = std::make_unique<CColumnEventsDialog>(this, m_CurrentEvent);
        break;
    case PanelGroup::Valve:
        panel = std::make_unique<CRS232ValveEventsDialog>(this, m_CurrentEvent);
        break;
    case PanelGroup::None:
        break;
    }
    return m_EventPanel.Fill(std::move(panel)) ? 1 : 0;
}

bool CLumoraM41PumpViewEvents::ChangeEventDialog(const std::string& name) {
    return ShowEventPanel(name, nullptr);
}

bool CLumoraM41PumpViewEvents::ChangeEventDialog(const CExternalEvent& event) {
    const CExternalEvent chosen = event; // the argument may be the current event
    return ShowEventPanel(chosen.GetEventString(), &chosen);
}

// A change of kind passes a null chosen, so the time and the other values of the current event
// carry over; a table row passes its entry, which replaces them. False means that loading the time
// field or the panel failed.
bool CLumoraM41PumpViewEvents::ShowEventPanel(const std::string& name,
                                              const CExternalEvent* chosen) {
    // Whether the panel fits is asked of the current event's kind, before
    // the chosen event takes its place.
    if (GetEventDialog() != nullptr && !EventDialogChangeRequired(name)) {
        if (chosen != nullptr) {
            m_CurrentEvent = *chosen;
        }
        // The time result is kept in a variable so that the panel is loaded even when the time was
        // not.
        const bool time = DoDataExchange(false);
        return GetEventDialog()->UpdateData(false) && time;
    }
    // The old panel refers to the current event, so it goes before that event is replaced.
    DestroyEventDialog();
    if (chosen != nullptr) {
        m_CurrentEvent = *chosen;
    }
    if (CreateEventDialog(name) != 0) {
        // Show is reached after both loads have succeeded, so the panel does not appear with
        // unfilled controls.
        if (!DoDataExchange(false) || !GetEventDialog()->UpdateData(false)) {
            return false;
        }
        m_EventPanel.Show();
    }
    return true;
}

void CLumoraM41PumpViewEvents::DestroyEventDialog() {
    m_EventPanel.Empty();
}

void CLumoraM41PumpViewEvents::OnDestroy() {
    DestroyEventDialog(); // the panel goes before the page
    CGenericPropertyPage::OnDestroy();
}

// The list and the buttons

bool CLumoraM41PumpViewEvents::DisplayEventTable() {
    if (!m_EventList.HasWindow()) {
        return false;
    }
    m_Rows.Rebuild(m_EventTable.GetCount(), [this](int row) { FillRow(row); });
    CExternalEvent first; // an empty table shows a new event
    m_EventTable.GetTableEntry(0, first);
    ChangeEventDialog(first);
    // DoDataExchange writes the time field from m_fTime right after this call, so m_fTime has to
    // follow the new current event.
    m_fTime = m_CurrentEvent.Time();
    SelectEventType(m_CurrentEvent.GetEventString());
    UpdateButtons();
    return true;
}

void CLumoraM41PumpViewEvents::FillRow(int row) {
    CExternalEvent entry;
    if (!m_EventTable.GetTableEntry(row, entry)) {
        return;
    }
    m_Rows.SetCells(row, {entry.GetTimeString(), entry.GetEventString(), entry.GetActionString(),
                          entry.GetParameterString()});
}

// An empty name or an unlisted kind clears the selection but leaves m_nEventTypeIndex at the last
// index that was found. Setting the selection from code sends no CBN_SELCHANGE, so handlers can
// call this without being entered again.
void CLumoraM41PumpViewEvents::SelectEventType(const std::string& name) {
    if (!m_cbEventTypes.HasWindow()) {
        return;
    }
    const int index = name.empty() ? -1 : m_cbEventTypes.FindStringExact(-1, name);
    m_cbEventTypes.SetCurSel(index);
    if (index >= 0) {
        m_nEventTypeIndex = index;
    }
}

// Handlers

void CLumoraM41PumpViewEvents::DeclareMessageMap(afx::MessageMap& map) {
    CGenericPropertyPage::DeclareMessageMap(map);
    map.OnControl(IDC_EVENTS_TYPES, win::CBN_SELCHANGE, [this] { OnSelChangeEventTypes(); });
    map.OnCommand(IDC_EVENTS_ADD, [this] { OnAdd(); });
    map.OnCommand(IDC_EVENTS_DELETE, [this] { OnDelete(); });
    map.OnCommand(IDC_EVENTS_CLEAR, [this] { OnClear(); });
    map.OnNotify(IDC_EVENTS_LIST, win::LVN_ITEMCHANGED,
                 [this](win::NotifyHeader* header, win::LRESULT* result) {
                     OnItemchangedEventList(header, result);
                 });
    map.OnControl(IDC_EVENTS_TIME, win::EN_KILLFOCUS, [this] { OnKillfocusEditTime(); });
}

void CLumoraM41PumpViewEvents::ShowWarning(const std::string& text) {
    win::MessageBox(m_hWnd, text, kTableCaption, win::MB_OK | win::MB_ICONWARNING);
}

void CLumoraM41PumpViewEvents::OnSelChangeEventTypes() {
    if (!m_cbEventTypes.HasWindow()) {
        return;
    }
    const int selected = m_cbEventTypes.GetCurSel();
    if (selected < 0) {
        return;
    }
    m_nEventTypeIndex = selected;
    const std::string name = m_cbEventTypes.GetLBText(selected);
    // On failure the current event still has its old kind, and the list is put back to it.
    if (!ChangeEventDialog(name)) {
        SelectEventType(m_CurrentEvent.GetEventString());
        return;
    }
    // The kind is written after the panel change because EventDialogChangeRequired compares the
    // new name with the old kind; written earlier, it would make the old panel seem to fit.
    EventType event = m_CurrentEvent.Event();
    if (StringToEventType(name, event) != 0) {
        m_CurrentEvent.Event() = event;
    }
    SelectEventType(name);
    UpdateButtons();
}

// Reads the time and then the panel into the current event, checks that the heater concerned is
// there, and then replaces an entry or inserts a new one. While the flag is set,
// OnKillfocusEditTime returns at once, so a message box that takes the focus from the time field
// starts no second exchange.
void CLumoraM41PumpViewEvents::OnAdd() {
    const ScopedFlag scope(m_bExchanging);
    if (!DoDataExchange(true)) {
        return;
    }
    CEventDialog* panel = GetEventDialog();
    if (panel == nullptr || !panel->HasWindow() || !panel->UpdateData(true)) {
        return;
    }
    const CExternalEvent event = m_CurrentEvent;

    int found = -1;
    if (event.Event() == EVENT_SET_TEMPERATURE) {
        if (event.Action() == ACTION_SAMPLE_TEMPERATURE && GetHasTempControlledAutosampler() == 0) {
            ShowWarning("Sample heater not installed.");
            return;
        }
        std::string make;
        // The warning needs a make that could be read and that differs from the own one; when
        // RegGetInstrumentMake answers 0, the event is let through.
        if (event.Action() == ACTION_COLUMN_TEMPERATURE &&
            RegGetInstrumentMake(kOvenDevice, make) != 0 && make != kOwnOvenMake) {
            ShowWarning("Column heater not installed.");
            return;
        }
        // Temperature events are matched by action too, so a column and a sample temperature can
        // both stand at 5.00. For other kinds time and kind decide: a second switch 1 event at
        // 5.00 replaces the first, whatever its action.
        found = m_EventTable.FindTableEntry(event.Time(), event.Event(), event.Action());
    } else {
        found = m_EventTable.FindTableEntry(event.Time(), event.Event());
    }

    if (found >= 0) {
        // The same time and kind: the event replaces the entry, in its row.
        const CEventTable before = m_EventTable;
        const int index = m_EventTable.AddTableEntry(event);
        if (index < 0) {
            return;
        }
        FillRow(index);
        // Adding an event equal to the entry it replaces leaves the table the same, and the page
        // is not marked as modified here.
        if (!(m_EventTable == before)) {
            SetModified();
        }
    } else {
        // The limit is tested for new entries alone, so a full table still takes a replacement.
        if (m_EventTable.GetCount() >= CMethodLimits::s_nMaxEventEntries) {
            ShowWarning("Maximum table entries reached.");
            return;
        }
        const int index = m_EventTable.AddTableEntry(event);
        if (index < 0) {
            return;
        }
        // The list row goes in at the index the table gave the entry, which keeps rows and entries
        // in the same order.
        m_Rows.InsertRow(index, [this](int row) { FillRow(row); });
    }
    // A save, unlike a load, does not run DisplayEventTable, so the event just added stays current
    // instead of giving way to the first entry.
    UpdateData(true);
    UpdateButtons();
}

void CLumoraM41PumpViewEvents::OnDelete() {
    // The first callback reads the fields, the second removes the entry and takes a negative
    // answer from the table as a failure.
    m_Rows.DeleteSelected([this] { return UpdateData(true); },
                          [this](int index) { return m_EventTable.DeleteTableEntry(index) >= 0; });
}

void CLumoraM41PumpViewEvents::OnClear() {
    if (!UpdateData(true)) {
        return; // as for DELETE: nothing is cleared
    }
    m_EventList.DeleteAllItems();
    m_EventTable.DeleteAll();
    SetModified();
    if (m_cbEventTypes.HasWindow() && m_cbEventTypes.GetCount() > 0) {
        // Selecting from code sends no CBN_SELCHANGE, so the handler is called directly. The
        // current event keeps its time and takes the first listed kind.
        m_cbEventTypes.SetCurSel(0);
        OnSelChangeEventTypes();
    }
    UpdateButtons();
}

void CLumoraM41PumpViewEvents::OnItemchangedEventList(win::NotifyHeader* header,
                                                      win::LRESULT* result) {
    const auto* notify = reinterpret_cast<const win::ListViewNotify*>(header);
    // An item of -1 stands for all rows at once and names no single entry to show.
    if (notify == nullptr || notify->item < 0) {
        return;
    }
    UpdateButtons();
    // Only the row that became selected shows its entry; the row that lost
    // the selection just before it changes nothing.
    const bool selected = (notify->newState & win::LVIS_SELECTED) != 0 &&
                          (notify->oldState & win::LVIS_SELECTED) == 0;
    if (!selected) {
        return;
    }
    CExternalEvent entry;
    // The table index comes from the row's item data, not from its position in the list.
    if (!m_EventTable.GetTableEntry(static_cast<int>(m_EventList.GetItemData(notify->item)),
                                    entry)) {
        return;
    }
    if (ChangeEventDialog(entry)) {
        // The entry is already current here. If its kind is not offered, such as auxiliary valve 1
        // under a nonzero method type, the kind list shows no selection while the panel shows the
        // entry.
        SelectEventType(entry.GetEventString());
        if (result != nullptr) {
            *result = 1;
        }
    }
}

void CLumoraM41PumpViewEvents::OnKillfocusEditTime() {
    if (m_bExchanging) {
        return;
    }
    // No range check runs here, so a time beyond the limit is kept for now and refused when ADD
    // reads it. If the exchange itself fails, the current event keeps its earlier time.
    if (!ExchangeFields(true, [this](afx::CDataExchange* pDX) {
            DDX_EditFloat(pDX, IDC_EVENTS_TIME, m_fTime, 2);
        })) {
        return;
    }
    ModifyTime();
    // The current event keeps the typed time, so that choosing another kind
    // afterwards shows it rather than the time before.
    m_CurrentEvent.Time() = m_fTime;
}
