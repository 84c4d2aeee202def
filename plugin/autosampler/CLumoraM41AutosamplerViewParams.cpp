/*
 * Edits a working copy of the method's autosampler parameters and shows two configured hardware
 * sizes beside them. DoDocDataExchange moves the section between the method and m_Params, and
 * DoDataExchange moves the numbers and check boxes between m_Params and the controls. The draw
 * speed list is set by UpdateCBIndex and written back by its selection handler. Its current
 * selection also decides whether the custom speed edit is enabled and whether its number is
 * range-checked, so the list has to be attached and selected before either is decided.
 */
#include "plugin/autosampler/CLumoraM41AutosamplerViewParams.h"

#include "plugin/autosampler/AutosamplerResource.h"

#include "plugin/core/CLumoraM48ViewsData.h"
#include "plugin/core/ConfigurationStore.h"
#include "plugin/core/RecordFieldExchange.h"
#include "plugin/core/StoreMethodSection.h"

#include "platform/hostlibs/inletutil/FloatExchange.h"
#include "platform/text/NumberText.h"

#include <cmath>
#include <limits>

LUMORA_IMPLEMENT_DYNCREATE(CLumoraM41AutosamplerViewParams, CGenericPropertyPage)

CLumoraM41AutosamplerViewParams::CLumoraM41AutosamplerViewParams()
    : CGenericPropertyPage(IDD_AUTOSAMPLER_PARAMS, IDS_AUTOSAMPLER_PARAMS_CAPTION) {}

std::vector<std::string> CLumoraM41AutosamplerViewParams::DrawSpeedNames() {
    // The position in this list is the value stored in the method, without translation. Reordering
    // the names would change the meaning of stored methods, and "Custom" has to stay at
    // s_nCustomDrawSpeed.
    return {"Fast", "Slow", "Normal", "Custom"};
}

bool CLumoraM41AutosamplerViewParams::OnInitDialog() {
    const bool result = CGenericPropertyPage::OnInitDialog();
    // The template carries no list items: the list is filled here, then
    // shows the working copy (UpdateCBIndex ends with ShowEdits).
    m_cbDrawSpeed.ResetContent();
    for (const std::string& name : DrawSpeedNames()) {
        m_cbDrawSpeed.AddString(name);
    }
    UpdateStaticText();
    // Comes after the filling because UpdateCBIndex accepts only values below the item count.
    UpdateCBIndex();
    return result;
}

void CLumoraM41AutosamplerViewParams::DeclareMessageMap(afx::MessageMap& map) {
    CGenericPropertyPage::DeclareMessageMap(map);
    map.OnControl(IDC_ASPARAMS_DRAW_SPEED, win::CBN_SELCHANGE,
                  [this] { OnSelchangeDrawSpeedList(); });
}

void CLumoraM41AutosamplerViewParams::UpdateStaticText() {
    m_nSyringeSize = GetSyringeSize();
    m_nLoopSize = GetLoopSize();
    // The two members are refreshed even without a window, so a later exchange shows the
    // configured sizes. With a window the text is set at once and does not wait for that exchange.
    if (HasWindow()) {
        SetDlgItemText(IDC_ASPARAMS_SYRINGE_SIZE, text::FormatInt(m_nSyringeSize));
        SetDlgItemText(IDC_ASPARAMS_LOOP_SIZE, text::FormatInt(m_nLoopSize));
    }
}

void CLumoraM41AutosamplerViewParams::UpdateCBIndex() {
    if (!m_cbDrawSpeed.HasWindow()) {
        return;
    }
    const std::int32_t speed = m_Params.GetDrawSpeed();
    // With four items, 0 to 3 are selected, while 4 or a negative value clears the selection. The
    // value itself stays in m_Params.
    m_cbDrawSpeed.SetCurSel(speed >= 0 && speed < m_cbDrawSpeed.GetCount() ? speed : -1);
    ShowEdits();
}

void CLumoraM41AutosamplerViewParams::ShowEdits() {
    // An empty selection is -1, which differs from 3, so the edit is then disabled too.
    EnableControl(m_cbDrawSpeed.GetCurSel() == s_nCustomDrawSpeed, IDC_ASPARAMS_CUSTOM_SPEED);
}

void CLumoraM41AutosamplerViewParams::OnSelchangeDrawSpeedList() {
    // Without a selection the stored speed is kept, so -1 never reaches the working copy from
    // here.
    if (const int selected = m_cbDrawSpeed.GetCurSel(); selected >= 0) {
        m_Params.SetDrawSpeed(selected);
    }
    ShowEdits();
}

void CLumoraM41AutosamplerViewParams::ExchangeCustomDrawSpeed(afx::CDataExchange* pDX) {
    float speed = m_Params.GetCustomDrawSpeed();
    // The list's selection counts here, not the draw speed in m_Params, so that the check agrees
    // with the enabled state set by ShowEdits.
    const bool custom = m_cbDrawSpeed.GetCurSel() == s_nCustomDrawSpeed;
    if (pDX->m_bSaveAndValidate && !custom) {
        // The disabled edit's number is read back unchecked. Text that is
        // no number a float holds (typed while "Custom" was chosen) keeps
        // the working copy's speed: the person could not correct it in a
        // disabled edit.
        const auto typed = text::ParseDouble(GetDlgItemText(IDC_ASPARAMS_CUSTOM_SPEED));
        // The value is parsed as a double so that its size can be compared before it is narrowed:
        // 1e39 is a valid double but exceeds the largest float, about 3.4e38, and so leaves the
        // stored speed alone.
        if (!typed || std::fabs(*typed) > std::numeric_limits<float>::max()) {
            return;
        }
    }
    DDX_EditFloat(pDX, IDC_ASPARAMS_CUSTOM_SPEED, speed, 1);
    // The range applies only while "Custom" is chosen: 75 is then outside 0.4 to 50, whereas with
    // "Slow" chosen the same number is taken over unchecked.
    if (custom) {
        DDV_MinMaxFloat(pDX, speed, s_fCustomDrawSpeedMin, s_fCustomDrawSpeedMax);
    }
    m_Params.SetCustomDrawSpeed(speed);
}

void CLumoraM41AutosamplerViewParams::DoDataExchange(afx::CDataExchange* pDX) {
    // On a load the base class runs before the page's fields, on a save after them, when m_Params
    // has already been updated.
    if (!pDX->m_bSaveAndValidate) {
        CGenericPropertyPage::DoDataExchange(pDX);
    }
    DDX_IntField(pDX, IDC_ASPARAMS_SET_TEMP, m_Params,
                 &CAutosamplerParamsM48::GetSampleTempSetPoint,
                 &CAutosamplerParamsM48::SetSampleTempSetPoint, s_nSetPointMin, s_nSetPointMax);

    DDX_IntField(pDX, IDC_ASPARAMS_TEMP_LIMIT, m_Params, &CAutosamplerParamsM48::GetSampleTempLimit,
                 &CAutosamplerParamsM48::SetSampleTempLimit, s_nTempLimitMin, s_nTempLimitMax);

    DDX_IntField(pDX, IDC_ASPARAMS_DRAW_DEPTH, m_Params, &CAutosamplerParamsM48::GetDrawDepth,
                 &CAutosamplerParamsM48::SetDrawDepth, s_nDrawDepthMin, s_nDrawDepthMax);

    // The draw speed moves through the selection handler.
    afx::DDX_Control(pDX, IDC_ASPARAMS_DRAW_SPEED, m_cbDrawSpeed);
    // Must follow the DDX_Control call, because it reads the selection through m_cbDrawSpeed.
    ExchangeCustomDrawSpeed(pDX);

    DDX_CheckField(pDX, IDC_ASPARAMS_SEEK_WELL_BOTTOM, m_Params,
                   &CAutosamplerParamsM48::GetSeekWellBottom,
                   &CAutosamplerParamsM48::SetSeekWellBottom);

    DDX_CheckField(pDX, IDC_ASPARAMS_CHECK_PLATE_HEIGHT, m_Params,
                   &CAutosamplerParamsM48::GetCheckPlateHeight,
                   &CAutosamplerParamsM48::SetCheckPlateHeight);

    // These sizes are exchanged with members of the page and not with m_Params, so they do not
    // reach the method's section.
    afx::DDX_Text(pDX, IDC_ASPARAMS_LOOP_SIZE, m_nLoopSize);
    afx::DDX_Text(pDX, IDC_ASPARAMS_SYRINGE_SIZE, m_nSyringeSize);

    if (pDX->m_bSaveAndValidate) {
        CGenericPropertyPage::DoDataExchange(pDX);
    }
}

bool CLumoraM41AutosamplerViewParams::DoDocDataExchange(bool store) {
    if (!CGenericPropertyPage::DoDocDataExchange(store)) {
        return false;
    }
    // The callback brings the list, and with it the enabled state of the custom speed edit, into
    // line with the working copy, which the field exchange does not do.
    return ExchangeMethodSection(*this, store, m_Params, &CLumoraM48Method::GetAutosamplerParams,
                                 &CLumoraM48Method::SetAutosamplerParams,
                                 [this] { UpdateCBIndex(); });
}
