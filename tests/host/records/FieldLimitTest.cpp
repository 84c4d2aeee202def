// Import refuses what the pages refuse: each bound of the field tables must
// be the bound of the page (or dialog) that edits the field.
#include "host/records/MethodFields.h"

#include "plugin/autosampler/CLumoraM41AutosamplerViewInjectParams.h"
#include "plugin/autosampler/CLumoraM41AutosamplerViewParams.h"
#include "plugin/autosampler/CLumoraM41AutosamplerViewWash.h"
#include "plugin/core/CRunMethod.h"
#include "plugin/multidim/CMulDimGradientView.h"
#include "plugin/multidim/CMulDimSamplGradPage.h"
#include "plugin/multidim/CSecDimGradientPage.h"
#include "plugin/pump/CLumoraM41PumpViewColumnSetup.h"
#include "plugin/pump/CLumoraM41PumpViewGradient.h"
#include "plugin/pump/CLumoraM41PumpViewInitConds.h"
#include "plugin/pump/CLumoraM41PumpViewRapidEquil.h"
#include "plugin/pump/CSwitchEventsDialog.h"
#include "plugin/pump/CTempEventsDialog.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

// Looks a field up by its key and returns a reference into the table behind the span, so that
// table has to outlive the result. S is deduced from the span type itself: a table function that
// returned a vector or an array would not match. The span must hold at least one entry, because an
// unknown key falls back to the first.
template <class S>
const records::CFieldSpec<S>& Field(std::span<const records::CFieldSpec<S>> fields,
                                    const std::string& key) {
    for (const records::CFieldSpec<S>& field : fields) {
        // key is a std::string, so this compares characters and not addresses.
        if (key == field.m_szKey) {
            return field;
        }
    }
    // ADD_FAILURE marks the test failed without leaving the function, which still owes its caller
    // a reference. The caller then compares the first field's bounds, so further mismatches under
    // the same key may follow from this one.
    ADD_FAILURE() << "no field " << key;
    return fields.front();
}

// The field's bounds are min and max.
template <class S>
void ExpectBounds(std::span<const records::CFieldSpec<S>> fields, const std::string& key, float min,
                  float max) {
    const records::CFieldSpec<S>& field = Field(fields, key);
    // There is no tolerance here: bounds that differ only in the last bit fail too, since import
    // and page would then judge a value typed at the bound differently.
    EXPECT_EQ(field.m_fMin, min) << key;
    EXPECT_EQ(field.m_fMax, max) << key;
}

// The page constants are read by name and no number is repeated here, so moving a page's limit
// without its field table, or the reverse, fails under the field's key.
TEST(FieldLimits, AreThePagesLimits) {
    using Init = CLumoraM41PumpViewInitConds;
    ExpectBounds(records::InitialConditionsFields(), "flowRamp", Init::s_fFlowRampMin,
                 Init::s_fFlowRampMax);
    ExpectBounds(records::InitialConditionsFields(), "runTime", Init::s_fRunTimeMin,
                 Init::s_fRunTimeMax);
    // The page keeps pressures as integers. Whole numbers of this size convert to float exactly,
    // so the cast cannot hide a difference.
    ExpectBounds(records::InitialConditionsFields(), "highPressureLimit",
                 static_cast<float>(Init::s_nPressureMin),
                 static_cast<float>(Init::s_nPressureMax));

    using Gradient = CLumoraM41PumpViewGradient;
    // Each kind of gradient row has its own table, and the same key can carry another bound in it:
    // import refuses a flow of 10.01 in a pump row but already 5.01 in a second-dimension row.
    const auto pump = records::GradientRowFields(records::GradientRows::Pump);
    ExpectBounds(pump, "time", Gradient::s_fTimeMin, Gradient::s_fTimeMax);
    ExpectBounds(pump, "flow", Gradient::s_fFlowRateMin, Gradient::s_fFlowRateMax);
    ExpectBounds(pump, "curve", static_cast<float>(Gradient::s_nFlowRampMin),
                 static_cast<float>(Gradient::s_nFlowRampMax));
    ExpectBounds(pump, "percentB", Gradient::s_fCompositionMin, Gradient::s_fCompositionMax);
    // The largest share of one solvent also caps the sum of B, C and D.
    EXPECT_EQ(records::s_fMaxCompositionSum, Gradient::s_fCompositionMax);

    using Steps = CMulDimGradientView;
    const auto steps = records::GradientRowFields(records::GradientRows::Steps);
    ExpectBounds(steps, "flow", Steps::s_fFlowRateMin, Steps::s_fFlowRateMax);
    ExpectBounds(records::MultiDimFields(), "transferTime", Steps::s_fTransferTimeMin,
                 Steps::s_fTransferTimeMax);
    // Salt divert times and info lines are lists inside the method without an entry in a field
    // table, so their constants are compared directly.
    EXPECT_EQ(records::s_fMaxSaltDivertTime, Steps::s_fSaltDivertTimeMax);
    EXPECT_EQ(static_cast<std::size_t>(records::s_nMaxInfoChars), Steps::s_nInfoMaxChars);

    using SecDim = CSecDimGradientPage;
    const auto secDim = records::GradientRowFields(records::GradientRows::SecondDimension);
    ExpectBounds(secDim, "time", SecDim::s_fTimeMin, SecDim::s_fTimeMax);
    ExpectBounds(secDim, "flow", SecDim::s_fFlowRateMin, SecDim::s_fFlowRateMax);
    ExpectBounds(secDim, "curve", static_cast<float>(SecDim::s_nCurveMin),
                 static_cast<float>(SecDim::s_nCurveMax));
    // A second-dimension table has two length limits, and the kind of method decides which one
    // applies.
    EXPECT_EQ(records::s_nMaxSecDimEntries, SecDim::s_nMaxEntries);
    EXPECT_EQ(records::s_nMaxComprehensiveSecDimEntries, SecDim::s_nMaxComprehensiveEntries);

    using Sampling = CMulDimSamplGradPage;
    // MultiDimFields is edited by more than one page: transferTime is held to the step page above,
    // this delay to the sampling page.
    ExpectBounds(records::MultiDimFields(), "samplingDelayTime", Sampling::s_fSamplingTimeMin,
                 Sampling::s_fSamplingTimeMax);

    using Rapid = CLumoraM41PumpViewRapidEquil;
    // Only the range is compared. Import also takes a flow of exactly 0, which lies outside it.
    ExpectBounds(records::RapidEquilibrationFields(), "flow", Rapid::s_fFlowMin, Rapid::s_fFlowMax);
    ExpectBounds(records::RapidEquilibrationFields(), "preColumnVolume",
                 Rapid::s_fPreColumnVolumeMin, Rapid::s_fPreColumnVolumeMax);

    using Column = CLumoraM41PumpViewColumnSetup;
    ExpectBounds(records::ColumnSetupFields(), "equilibrationTime", Column::s_fEquilibrationTimeMin,
                 Column::s_fEquilibrationTimeMax);
    ExpectBounds(records::ColumnSetupFields(), "setTemperature",
                 static_cast<float>(Column::s_nSetTemperatureMin),
                 static_cast<float>(Column::s_nSetTemperatureMax));

    using Inject = CLumoraM41AutosamplerViewInjectParams;
    ExpectBounds(records::InjectionFields(), "preSampleAir", Inject::s_fAirMin, Inject::s_fAirMax);
    ExpectBounds(records::InjectionFields(), "overfillFactor", Inject::s_fOverfillFactorMin,
                 Inject::s_fOverfillFactorMax);
    // Only the lower bound is a constant; the upper one is the loop size of the method at hand.
    EXPECT_EQ(records::s_fMinInjectionVolume, CRunMethod::s_fVolumeMin);

    using Params = CLumoraM41AutosamplerViewParams;
    ExpectBounds(records::AutosamplerFields(), "sampleTempSetPoint",
                 static_cast<float>(Params::s_nSetPointMin),
                 static_cast<float>(Params::s_nSetPointMax));
    ExpectBounds(records::AutosamplerFields(), "customDrawSpeed", Params::s_fCustomDrawSpeedMin,
                 Params::s_fCustomDrawSpeedMax);

    using Wash = CLumoraM41AutosamplerViewWash;
    ExpectBounds(records::WashFields(), "washCycles", static_cast<float>(Wash::s_nWashCyclesMin),
                 static_cast<float>(Wash::s_nWashCyclesMax));
    ExpectBounds(records::WashFields(), "purgeReplacementVolume", Wash::s_fReplacementVolumeMin,
                 Wash::s_fReplacementVolumeMax);

    // The limit of an event's parameter depends on the event in its row, so these bounds are
    // constants of their own and not one entry of a table.
    EXPECT_EQ(records::s_fMinPulseWidth, CSwitchEventsDialog::s_fWidthMin);
    EXPECT_EQ(records::s_fMaxPulseWidth, CSwitchEventsDialog::s_fWidthMax);
    EXPECT_EQ(records::s_nMaxColumnTemperature, CTempEventsDialog::s_nColumnTempMax);
    EXPECT_EQ(records::s_nMaxSampleTemperature, CTempEventsDialog::s_nSampleTempMax);
}

} // namespace
