#pragma once

#include <QtGlobal>

namespace zengero {

// What the window says when it has no display to open on, in one line.
inline constexpr const char *kNoDisplayMessage =
    "zengero: nem található kijelző, amelyen az ablak megnyílhatna. Indítsa grafikus munkamenetből "
    "(ahol a DISPLAY vagy a WAYLAND_DISPLAY be van állítva), vagy keressen a parancssorból: zengero-search --help";

// What the window says, after Qt's own messages, when there is a display
// but Qt's platform plugin cannot start on it, in one line.
inline constexpr const char *kPlatformPluginMessage =
    "zengero: van kijelző, de a Qt platformbővítménye nem indult el (lásd a Qt fenti üzenetét). "
    "A platformbővítményeket Debianon a qt6-qpa-plugins csomag hozza: telepítse, vagy keressen a parancssorból: "
    "zengero-search --help";

// Holds back Qt's messages while the application object is made. When Qt
// finds no platform to show a window on, it would print its plugin message
// and abort; instead the process ends with status 1. Where no display is
// named (neither DISPLAY nor WAYLAND_DISPLAY) or the X server named cannot
// be reached, kNoDisplayMessage alone goes to standard error; otherwise the
// plugin is at fault, and Qt's messages are passed on, then
// kPlatformPluginMessage. Once the object exists (or the guard ends), the
// held messages are passed on as Qt would have printed them.
class TNoDisplayGuard {
public:
    TNoDisplayGuard();
    ~TNoDisplayGuard();
    TNoDisplayGuard(const TNoDisplayGuard &) = delete;
    TNoDisplayGuard &operator=(const TNoDisplayGuard &) = delete;

    // The application object exists: pass the held messages on and stop
    // holding.
    void Release();

private:
    QtMessageHandler previous_;
    bool released_ = false;
};

} // namespace zengero
