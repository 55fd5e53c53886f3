/*
 * Reads the screen's vertical resolution and builds the window's font at a given scale.
 */
#include "window/win32/Scale.h"

#include "window/win32/WideText.h"

namespace zengero {

int ScreenDpi()
{
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    // A failed query falls back to the design resolution, so the scale then leaves sizes
    // unchanged.
    return dpi > 0 ? dpi : kDesignDpi;
}

HFONT CreateWindowFont(const TScale &scale)
{
    LOGFONTW font{};
    // A negative height is the character height without internal leading.
    font.lfHeight = -scale(kWindowFont.PixelHeight);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    const std::wstring family = Wide(kWindowFont.Family);
    // A longer family name is cut to fit the face-name field and still terminated.
    lstrcpynW(font.lfFaceName, family.c_str(), LF_FACESIZE);
    return ::CreateFontIndirectW(&font);
}

} // namespace zengero
