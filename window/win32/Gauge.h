#pragma once

#include "window/GaugeRules.h"

#include <windows.h>

#include <string>

namespace zengero {

// The progress gauge: a bar that fills from the left with "N%" centred on
// it. It paints itself at once, without waiting for the message loop, and
// only when the percentage it shows changes.
class TGauge {
public:
    TGauge(HWND parent, const RECT &bounds, HFONT font);
    TGauge(const TGauge &) = delete;
    TGauge &operator=(const TGauge &) = delete;

    HWND Handle() const { return handle_; }
    int Progress() const { return value_.Progress(); }
    // What the bar shows, such as "37%".
    std::string PercentText() const { return value_.PercentText(); }
    void SetProgress(int progress);
    // How many times it has painted itself.
    int Paints() const { return paints_; }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc) const;

    HWND handle_;
    HFONT font_;
    TGaugeValue value_;
    int paints_ = 0;
};

} // namespace zengero
