#include "window/qt/NoDisplay.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace zengero {

namespace {

struct THeldMessage {
    QtMsgType Type;
    QString Category;
    QString Text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<THeldMessage> heldMessages;

void PassOn(const THeldMessage &message)
{
    const QByteArray category = message.Category.toUtf8();
    const QMessageLogContext context(nullptr, 0, nullptr, category.isEmpty() ? nullptr : category.constData());
    if (previousHandler)
        previousHandler(message.Type, context, message.Text);
}

void PassOnHeld()
{
    std::vector<THeldMessage> held = std::exchange(heldMessages, {});
    for (const THeldMessage &message : held)
        PassOn(message);
}

[[noreturn]] void Fail(const char *line)
{
    std::fputs(line, stderr);
    std::fputs("\n", stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// No display is named, or Qt's X11 plugin found no server at the one named.
// A plugin that cannot be found or loaded is no missing display, wherever
// the display points.
bool NoDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    return std::any_of(heldMessages.begin(), heldMessages.end(), [](const THeldMessage &message) {
        return message.Category == QStringLiteral("qt.qpa.xcb")
               && message.Text.startsWith(QStringLiteral("could not connect to display"));
    });
}

void Hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    heldMessages.push_back({type, QString::fromUtf8(context.category ? context.category : ""), text});
    if (type != QtFatalMsg)
        return;
    // Qt's last word before it aborts for want of a platform plugin.
    if (text.contains(QStringLiteral("platform plugin"))) {
        if (NoDisplay())
            Fail(kNoDisplayMessage);
        PassOnHeld();
        Fail(kPlatformPluginMessage);
    }
    // Any other fatal message ends the program as Qt means it to, after what
    // came before it.
    PassOnHeld();
}

} // namespace

TNoDisplayGuard::TNoDisplayGuard() : previous_(qInstallMessageHandler(Hold))
{
    previousHandler = previous_;
}

TNoDisplayGuard::~TNoDisplayGuard()
{
    Release();
}

void TNoDisplayGuard::Release()
{
    if (released_)
        return;
    released_ = true;
    qInstallMessageHandler(previous_);
    PassOnHeld();
}

} // namespace zengero
