/*
 * Tests the window's rules apart from any widget: integer text, spin-box stepping and clamping
 * over the shared cases, the gauge's clamped percentage with its paint and screen-reader notices,
 * and the message boxes' texts.
 */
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
        // Text that is no integer reads as the range's minimum, 2 for kCaseRange.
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
        // An empty result means the typed text stays as it is; whatever is shown must then read
        // back as the row's value.
        const std::string shown = TextOnLeaving(row.Typed, kCaseRange).value_or(row.Typed);
        EXPECT_EQ(shown, row.Shown) << row.Name;
        EXPECT_EQ(SpinValue(shown, kCaseRange), row.Value) << row.Name;
    }
}

TEST(GaugeRules, ClampsAndAsksForAPaintOnlyWhenThePercentageChanges)
{
    TGaugeValue gauge;
    EXPECT_EQ(gauge.PercentText(), "0%");
    // -5 clamps to 0, the percentage already held, so no paint is asked for.
    EXPECT_FALSE(gauge.SetProgress(-5));
    EXPECT_TRUE(gauge.SetProgress(150));
    EXPECT_EQ(gauge.Progress(), 100);
    EXPECT_EQ(gauge.PercentText(), "100%");
    EXPECT_FALSE(gauge.SetProgress(100));
    EXPECT_TRUE(gauge.SetProgress(37));
    EXPECT_EQ(gauge.PercentText(), "37%");
    // 37% of 159 is 58.83, which comes out as 58.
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

// Which sweeps a screen reader hears of, as the values come at the times
// given: a search quicker than a moment not at all, a longer one at each
// tenth and at its end.
TEST(GaugeRules, ScreenReaderHearsOnlyOfSearchesLongerThanAMoment)
{
    using namespace std::chrono_literals;
    const auto start = TGaugeNews::TClock::time_point() + 1h;
    const struct {
        const char *Case;
        std::chrono::milliseconds Duration; // from the first value to the last
        int Told;
    } table[] = {
        {"instant", 0ms, 0},
        {"just short of a moment", TGaugeNews::kMoment - 1ms, 0},
        // From the moment on: 50, 60, ..., 90 and 100.
        {"twice a moment", 2 * TGaugeNews::kMoment, 6},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.Case);
        TGaugeNews news;
        int told = 0;
        // Twenty searches, each from 0 to 100 by single percents.
        for (int search = 0; search < 20; ++search) {
            // Searches begin ten moments apart, well after the previous one's last value at most
            // two moments in.
            const auto begun = start + search * 10 * TGaugeNews::kMoment;
            int before = search == 0 ? 0 : 100;
            for (int value = search == 0 ? 1 : 0; value <= 100; ++value) {
                // Value v comes Duration × v / 100 after the start; at twice a moment, 50 falls
                // exactly one moment in, so 50 through 100 by tenths make six.
                told += news.Tell(before, value, begun + row.Duration * value / 100) ? 1 : 0;
                before = value;
            }
        }
        // Every one of the twenty searches must be told equally often.
        EXPECT_EQ(told, 20 * row.Told);
    }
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
        // A failure of no known kind, like the int 42, gives "Unknown error."; a text already
        // ending in a period or in a blank is kept as it is.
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
