#include "window/qt/NoDisplay.h"

#include <QString>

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

void Hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Qt's last word before it aborts for want of a platform plugin.
    if (type == QtFatalMsg && text.contains(QStringLiteral("platform plugin"))) {
        std::fputs(kNoDisplayMessage, stderr);
        std::fputs("\n", stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.push_back({type, QString::fromUtf8(context.category ? context.category : ""), text});
    // Any other fatal message ends the program as Qt means it to, after what
    // came before it.
    if (type == QtFatalMsg)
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
