#include "os/Exceptions.h"
#include "tests/support/SpinEditCases.h"
#include "window/GaugeRules.h"
#include "window/IntegerText.h"
#include "window/MessageBoxContent.h"
#include "window/SpinEditRules.h"

#include <gtest/gtest.h>

#include <new>

using namespace zengero;
using namespace zengero::testing_support;

TEST(SpinEditRules, ReadsIntegerText)
{
    for (const auto &row : kIntegerTextCases) {
        EXPECT_EQ(ParseInteger(row.Text), row.Value) << row.Name;
        EXPECT_EQ(SpinValue(row.Text, kCaseRange), row.Value.value_or(kCaseRange.MinValue)) << row.Name;
    }
}

TEST(SpinEditRules, StepsFromTheValueReadAndClamps)
{
    for (const auto &row : kSteppingCases)
        EXPECT_EQ(SteppedText(row.Text, kCaseRange, row.Steps), row.Shown) << row.Name;
}

TEST(SpinEditRules, LeavingClampsIntegersAndKeepsOtherText)
{
    for (const auto &row : kLeavingCases) {
        const std::string shown = TextOnLeaving(row.Typed, kCaseRange).value_or(row.Typed);
        EXPECT_EQ(shown, row.Shown) << row.Name;
        EXPECT_EQ(SpinValue(shown, kCaseRange), row.Value) << row.Name;
    }
}

TEST(GaugeRules, ClampsAndAsksForAPaintOnlyWhenThePercentageChanges)
{
    TGaugeValue gauge;
    EXPECT_EQ(gauge.PercentText(), "0%");
    EXPECT_FALSE(gauge.SetProgress(-5));
    EXPECT_TRUE(gauge.SetProgress(150));
    EXPECT_EQ(gauge.Progress(), 100);
    EXPECT_EQ(gauge.PercentText(), "100%");
    EXPECT_FALSE(gauge.SetProgress(100));
    EXPECT_TRUE(gauge.SetProgress(37));
    EXPECT_EQ(gauge.PercentText(), "37%");
    EXPECT_EQ(gauge.FilledWidth(159), 58);
}

TEST(GaugeRules, AFullSweepPaintsAtMostOneHundredAndOneTimes)
{
    TGaugeValue gauge;
    int paints = 1; // the first paint when it is shown
    for (int value = -10; value <= 1000; ++value)
        paints += gauge.SetProgress(value / 7) ? 1 : 0;
    EXPECT_EQ(paints, 101);
}

TEST(MessageBoxRules, ErrorBoxAddsItsPeriodAndMapsFailures)
{
    const struct {
        std::exception_ptr Failure;
        const char *Text;
    } table[] = {
        {std::make_exception_ptr(EInOutError(2)), "File not found."},
        {std::make_exception_ptr(EWriteError()), "Stream write error."},
        {std::make_exception_ptr(std::bad_alloc()), "Out of memory."},
        {std::make_exception_ptr(EZengeroError("ends in a period.")), "ends in a period."},
        {std::make_exception_ptr(EZengeroError("ends in a blank ")), "ends in a blank "},
        {std::make_exception_ptr(EZengeroError("")), ""},
        {std::make_exception_ptr(42), "Unknown error."},
    };
    for (const auto &row : table) {
        const TMessageBoxContent box = ErrorBoxContent(FailureMessage(row.Failure));
        EXPECT_EQ(box.Text, row.Text);
        EXPECT_EQ(box.Title, "Zengerő 1.0");
        EXPECT_EQ(box.Icon, TMessageBoxIcon::Stop);
    }
}

TEST(MessageBoxRules, AboutBoxShowsTheCreditWithoutAnIcon)
{
    const TMessageBoxContent box = AboutBoxContent();
    EXPECT_EQ(box.Title, "Zengerő 1.0");
    EXPECT_EQ(box.Icon, TMessageBoxIcon::None);
    EXPECT_EQ(box.Text.rfind("Készítő: ", 0), 0u);
    EXPECT_EQ(box.Text.back(), ' ');
}
