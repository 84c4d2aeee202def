// The limits a method file is checked against when it is read are the
// pages' own: a file a page could write always reads back.
#include "platform/methodlib/MethodLimits.h"
#include "plugin/multidim/CSecDimGradientPage.h"
#include "plugin/multidim/CSecDimPumpInitConsPage.h"
#include "plugin/pump/CLumoraM41PumpViewGradient.h"
#include "plugin/pump/CLumoraM41PumpViewInitConds.h"

#include <gtest/gtest.h>

namespace {

// Compares the limits for reading a method file with the constants of the four pages, pair by
// pair, for pressure, curve and percentage. If a page's range is changed on one side only, the
// matching line fails; a page limit of 110 percent against a read limit of 100, for example, would
// let a page write a file that is then refused. The lower percentage limits are compared with a
// plain 0.
TEST(StoredLimitsTest, ReadLimitsAreThePagesLimits) {
    EXPECT_EQ(CMethodLimits::s_nMinPressureLimit, CLumoraM41PumpViewInitConds::s_nPressureMin);
    EXPECT_EQ(CMethodLimits::s_nMaxPressureLimit, CLumoraM41PumpViewInitConds::s_nPressureMax);
    EXPECT_EQ(CMethodLimits::s_nMinPressureLimit, CSecDimPumpInitConsPage::s_nPressureMin);
    EXPECT_EQ(CMethodLimits::s_nMaxPressureLimit, CSecDimPumpInitConsPage::s_nPressureMax);
    EXPECT_EQ(CMethodLimits::s_nMinCurve, CLumoraM41PumpViewGradient::s_nFlowRampMin);
    EXPECT_EQ(CMethodLimits::s_nMaxCurve, CLumoraM41PumpViewGradient::s_nFlowRampMax);
    EXPECT_EQ(CMethodLimits::s_nMinCurve, CSecDimGradientPage::s_nCurveMin);
    EXPECT_EQ(CMethodLimits::s_nMaxCurve, CSecDimGradientPage::s_nCurveMax);
    EXPECT_EQ(CMethodLimits::s_fMaxPercent, CLumoraM41PumpViewGradient::s_fCompositionMax);
    EXPECT_EQ(CMethodLimits::s_fMaxPercent, CSecDimGradientPage::s_fPercentMax);
    EXPECT_EQ(0.0f, CLumoraM41PumpViewGradient::s_fCompositionMin);
    EXPECT_EQ(0.0f, CSecDimGradientPage::s_fPercentMin);
}

} // namespace
