#pragma once

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

// The progress gauge's value. A search handles no window messages while it
// runs, so the gauge draws itself at once, and only when the percentage it
// shows changes: at most 101 times a search.
namespace zengero {

class TGaugeValue {
public:
    static constexpr int MinValue = 0;
    static constexpr int MaxValue = 100;

    int Progress() const { return progress_; }

    // Clamps and stores the value; true when it changed, so the gauge must
    // be drawn now. The range is 0 to 100, so every value is a percentage
    // of its own.
    bool SetProgress(int progress)
    {
        progress = std::clamp(progress, MinValue, MaxValue);
        if (progress == progress_)
            return false;
        progress_ = progress;
        return true;
    }

    // The whole percentage shown, cut towards zero.
    int PercentDone() const { return (progress_ - MinValue) * 100 / (MaxValue - MinValue); }

    // The text written on the bar, such as "37%".
    std::string PercentText() const { return std::to_string(PercentDone()) + '%'; }

    // How many of width pixels the bar fills.
    int FilledWidth(int width) const { return width * PercentDone() / 100; }

private:
    int progress_ = MinValue;
};

// Which of the gauge's changes a screen reader is told of. A search that
// ends within a moment is told of not at all: searches started one after
// another would queue more news than a reader speaks, and it would drop
// what comes last, the hit count. A longer search is told of each tenth
// and of the ends. A search starts where the value goes back.
class TGaugeNews {
public:
    using TClock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kMoment{500};

    // The value went from before to now at the time given; true when a
    // screen reader is to hear of it.
    bool Tell(int before, int now, TClock::time_point at)
    {
        if (!runStart_ || now < before) {
            runStart_ = at;
            told_.reset();
        }
        if (at - *runStart_ < kMoment)
            return false;
        if (told_ && *told_ / 10 == now / 10 && now != TGaugeValue::MinValue && now != TGaugeValue::MaxValue)
            return false;
        told_ = now;
        return true;
    }

private:
    std::optional<TClock::time_point> runStart_;
    std::optional<int> told_; // the value last told of in this run
};

} // namespace zengero
