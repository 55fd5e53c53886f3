#include "window/Startup.h"

#include "window/Form1.h"
#include "window/WindowFont.h"
#include "window/ZengeroApplication.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QWindow>

#ifndef _WIN32
#include <xcb/xcb.h>
#endif

namespace zengero {

namespace {

// Qt places a window in device-independent pixels, so a high-dpi factor
// would scale the position as well, and at a factor of 2 an odd position
// could not be reached at all. The position is in screen pixels: on X11 the
// frame is put there directly (Qt asks for north-west gravity, so the
// window manager takes the point as the frame's corner).
void PlaceInScreenPixels(QWidget &window, QPoint position)
{
#ifndef _WIN32
    const QWindow *handle = window.windowHandle();
    if (!handle || handle->devicePixelRatio() == 1.0)
        return;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    const quint32 values[] = {static_cast<quint32>(position.x()), static_cast<quint32>(position.y())};
    xcb_configure_window(x11->connection(), static_cast<xcb_window_t>(window.winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(x11->connection());
#else
    (void)window;
    (void)position;
#endif
}

// The outer size counts the frame, which is known only once the window
// manager has framed the shown window: the client is shrunk then, once.
class TOuterSizeKeeper : public QObject {
public:
    TOuterSizeKeeper(TForm1 &form) : QObject(&form), form_(form) { form.installEventFilter(this); }

    bool Apply()
    {
        const QWindow *window = form_.windowHandle();
        if (!window)
            return false;
        const QMargins frame = window->frameMargins();
        if (frame.isNull())
            return false;
        form_.resize(TForm1::kOuterSize.width() - frame.left() - frame.right(),
                     TForm1::kOuterSize.height() - frame.top() - frame.bottom());
        form_.move(TForm1::kPosition);
        PlaceInScreenPixels(form_, TForm1::kPosition);
        return true;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && Apply()) {
            form_.removeEventFilter(this);
            deleteLater();
        } else if (++eventsSeen_ > 50) {
            form_.removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    TForm1 &form_;
    int eventsSeen_ = 0;
};

} // namespace

void PrepareApplication(TZengeroApplication &application)
{
    application.setWindowIcon(QIcon(QStringLiteral(":/assets/mainicon.png")));
    application.setFont(WindowFont());
}

void ShowMainWindow(TForm1 &form)
{
    form.show();
    PlaceInScreenPixels(form, TForm1::kPosition);
    auto *keeper = new TOuterSizeKeeper(form);
    if (keeper->Apply())
        delete keeper;
}

int RunZengero(TZengeroApplication &application)
{
    PrepareApplication(application);
    TForm1 form;
    ShowMainWindow(form);
    return application.exec();
}

} // namespace zengero
