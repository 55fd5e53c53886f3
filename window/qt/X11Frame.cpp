#include "window/qt/X11Frame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <xcb/xcb.h>

namespace zengero {

namespace {

// The client's outermost ancestor below the root window: its window
// manager's frame, or the client itself when nothing frames it; none when
// the server does not answer.
std::optional<xcb_window_t> Frame(xcb_connection_t *connection, xcb_window_t client)
{
    xcb_window_t outer = client;
    for (;;) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, outer), nullptr);
        if (!tree)
            return std::nullopt;
        const bool topLevel = tree->parent == tree->root || tree->parent == XCB_NONE;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (topLevel)
            return outer;
        outer = parent;
    }
}

// Where the client lies within its window manager's frame, in screen pixels.
QPoint ClientOffsetInFrame(xcb_connection_t *connection, xcb_window_t client)
{
    const std::optional<xcb_window_t> outer = Frame(connection, client);
    if (!outer)
        return {};
    xcb_translate_coordinates_reply_t *offset = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, client, *outer, 0, 0), nullptr);
    if (!offset)
        return {};
    const QPoint result(offset->dst_x, offset->dst_y);
    std::free(offset);
    return result;
}

// The frame's width on each side of the client, in screen pixels; none when
// nothing frames the client.
QMargins FrameInScreenPixels(xcb_connection_t *connection, xcb_window_t client)
{
    const std::optional<xcb_window_t> outer = Frame(connection, client);
    if (!outer)
        return {};
    xcb_get_geometry_reply_t *frame = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, *outer), nullptr);
    xcb_get_geometry_reply_t *inner = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, client), nullptr);
    QMargins margins;
    if (frame && inner) {
        const QPoint offset = ClientOffsetInFrame(connection, client);
        margins = QMargins(offset.x(), offset.y(), frame->width - inner->width - offset.x(),
                           frame->height - inner->height - offset.y());
    }
    std::free(frame);
    std::free(inner);
    return margins;
}

// Whether the window manager takes a configured position as the client's
// own (static gravity, Qt's usual choice) rather than as the frame's corner.
bool PositionIsTheClients(xcb_connection_t *connection, xcb_window_t client)
{
    constexpr std::uint32_t kWinGravitySet = 1u << 9;
    constexpr std::uint32_t kStaticGravity = 10;
    xcb_get_property_reply_t *hints = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, client, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18),
        nullptr);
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

} // namespace

// Qt places a window in device-independent pixels, so a high-dpi factor
// would scale the position as well, and at a factor of 2 an odd position
// could not be reached at all. The position is the frame's corner in screen
// pixels: on X11 the window is put there directly.
void PlaceInScreenPixels(QWidget &window, QPoint position)
{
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
}

// The frame's total width and height in device-independent pixels. Qt rounds
// each side of the frame to whole device-independent pixels, which under a
// high-dpi factor may miss the outer size by a pixel or two; on X11 the frame
// is measured in screen pixels instead.
QSizeF FrameSize(const QWindow &window, const QMargins &frame)
{
    QSizeF size(frame.left() + frame.right(), frame.top() + frame.bottom());
    const qreal ratio = window.devicePixelRatio();
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (ratio != 1.0 && x11) {
        const QMargins exact = FrameInScreenPixels(x11->connection(), static_cast<xcb_window_t>(window.winId()));
        if (!exact.isNull())
            size = QSizeF(exact.left() + exact.right(), exact.top() + exact.bottom()) / ratio;
    }
    return size;
}

} // namespace zengero
