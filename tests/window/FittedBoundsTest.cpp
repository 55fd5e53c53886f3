#include "window/FittedBounds.h"

#include <gtest/gtest.h>

using namespace zengero;

namespace {

struct TFitCase {
    const char *name;
    TBounds window;
    TBounds area;
    TBounds fitted;
};

// The window at its place at a factor of 1 and 2 on a 1280 × 1024 screen,
// beside a panel, and on a screen smaller both ways.
const TFitCase kFitCases[] = {
    {"fits", {501, 103, 368, 597}, {0, 0, 1280, 1024}, {501, 103, 368, 597}},
    {"too tall", {501, 103, 736, 1194}, {0, 0, 1280, 1024}, {501, 0, 736, 1024}},
    {"too tall beside a top panel", {501, 103, 736, 1194}, {0, 30, 1280, 994}, {501, 30, 736, 994}},
    {"exactly as tall", {501, 103, 368, 1024}, {0, 0, 1280, 1024}, {501, 103, 368, 1024}},
    {"too wide and too tall", {501, 103, 736, 1194}, {10, 20, 640, 480}, {10, 20, 640, 480}},
    {"fits, partly off the area", {900, 700, 368, 597}, {0, 0, 1280, 1024}, {900, 700, 368, 597}},
};

} // namespace

TEST(FittedBoundsTest, WiderOrTallerThanTheAreaTakesTheArea)
{
    for (const TFitCase &c : kFitCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FittedBounds(c.window, c.area), c.fitted);
    }
}
