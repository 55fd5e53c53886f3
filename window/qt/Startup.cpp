#include "window/qt/Startup.h"

#include "window/qt/Form1.h"
#include "window/qt/WindowFont.h"
#include "window/qt/ZengeroApplication.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QWindow>

#ifndef _WIN32
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>
#endif

namespace zengero {

namespace {

#ifndef _WIN32
// Where the client lies within its window manager's frame, in screen pixels:
// its offset from its outermost ancestor below the root window.
QPoint ClientOffsetInFrame(xcb_connection_t *connection, xcb_window_t client)
{
    xcb_window_t outer = client;
    for (;;) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, outer), nullptr);
        if (!tree)
            return {};
        const bool topLevel = tree->parent == tree->root || tree->parent == XCB_NONE;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (topLevel)
            break;
        outer = parent;
    }
    xcb_translate_coordinates_reply_t *offset = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, client, outer, 0, 0), nullptr);
    if (!offset)
        return {};
    const QPoint result(offset->dst_x, offset->dst_y);
    std::free(offset);
    return result;
}

// Whether the window manager takes a configured position as the client's
// own (static gravity, Qt's usual choice) rather than as the frame's corner.
bool PositionIsTheClients(xcb_connection_t *connection, xcb_window_t client)
{
    constexpr std::uint32_t kWinGravitySet = 1u << 9;
    constexpr std::uint32_t kStaticGravity = 10;
    xcb_get_property_reply_t *hints = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, client, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18), nullptr);
    if (!hints)
        return false;
    bool clients = false;
    if (xcb_get_property_value_length(hints) >= 18 * 4) {
        const auto *words = static_cast<const std::uint32_t *>(xcb_get_property_value(hints));
        clients = (words[0] & kWinGravitySet) && words[17] == kStaticGravity;
    }
    std::free(hints);
    return clients;
}
#endif

// Qt places a window in device-independent pixels, so a high-dpi factor
// would scale the position as well, and at a factor of 2 an odd position
// could not be reached at all. The position is the frame's corner in screen
// pixels: on X11 the window is put there directly.
void PlaceInScreenPixels(QWidget &window, QPoint position)
{
#ifndef _WIN32
    const QWindow *handle = window.windowHandle();
    if (!handle || handle->devicePixelRatio() == 1.0)
        return;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t *connection = x11->connection();
    const auto client = static_cast<xcb_window_t>(window.winId());
    if (PositionIsTheClients(connection, client))
        position += ClientOffsetInFrame(connection, client);
    const quint32 values[] = {static_cast<quint32>(position.x()), static_cast<quint32>(position.y())};
    xcb_configure_window(connection, client, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(connection);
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
