#pragma once

#include <algorithm>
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

} // namespace zengero
