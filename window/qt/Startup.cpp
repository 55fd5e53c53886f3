#include "window/qt/Startup.h"

#include "window/FittedBounds.h"
#include "window/qt/Form1.h"
#include "window/qt/WindowFont.h"
#include "window/qt/ZengeroApplication.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <chrono>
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

// Where the window's frame goes and how large it is, in screen pixels: its
// place and outer size, fitted to the screen's free area where the factor
// makes it larger than that.
QRect OuterBounds(const QWidget &window)
{
    const qreal ratio = window.devicePixelRatioF();
    const QSize outer = TForm1::kOuterSize * ratio;
    TBounds bounds{TForm1::kPosition.x(), TForm1::kPosition.y(), outer.width(), outer.height()};
    if (const QScreen *screen = window.screen()) {
        const QRect free = screen->availableGeometry();
        const QPoint origin = free.topLeft() * ratio;
        const QSize size = free.size() * ratio;
        bounds = FittedBounds(bounds, {origin.x(), origin.y(), size.width(), size.height()});
    }
    return {bounds.Left, bounds.Top, bounds.Width, bounds.Height};
}

// The outer size counts the frame, which is known only once the window
// manager has framed the shown window. The client is fitted then, and again
// whenever the window manager changes the frame. Until the fit has held for
// a while, a client size that the window manager puts back from before the
// fit is fitted again too; after that a size the user gives the window stays.
class TOuterSizeKeeper : public QObject {
public:
    TOuterSizeKeeper(TForm1 &form) : QObject(&form), form_(form)
    {
        form.installEventFilter(this);
        // The frame may arrive with no event of the window's own: a window
        // manager that reparents the window without moving it on the screen
        // causes none. So the keeper also looks now and then; one that never
        // frames the window leaves the client at the outer size.
        connect(&poll_, &QTimer::timeout, this, [this] { Check(); });
        poll_.start(kPollInterval);
        shown_.start();
    }

    void Check()
    {
        const std::optional<QSize> client = ClientSize();
        if (!client)
            return;
        if (!settled_) {
            if (form_.size() != *client || client != fitted_) {
                Fit(*client);
            } else if (unchanged_.elapsed() >= kSettling.count() || shown_.elapsed() >= kPatience.count()) {
                settled_ = true;
                poll_.setInterval(kSettledPollInterval);
            }
        } else if (form_.windowHandle()->frameMargins() != fittedFrame_) {
            // Compared as the window manager states the frame, so that the
            // moment between a client's and its frame's change during the
            // user's resizing does not count.
            Fit(*client);
        }
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            Check();
        return false;
    }

private:
    static constexpr std::chrono::milliseconds kPollInterval{50};
    static constexpr std::chrono::milliseconds kSettledPollInterval{500};
    // How long a fit must hold before the size is the user's.
    static constexpr std::chrono::milliseconds kSettling{2000};
    static constexpr std::chrono::milliseconds kPatience{30000};

    // The client's size that gives the outer size with the current frame;
    // none while the window is not framed.
    std::optional<QSize> ClientSize() const
    {
        const QWindow *window = form_.windowHandle();
        if (!window)
            return std::nullopt;
        const QMargins frame = window->frameMargins();
        if (frame.isNull())
            return std::nullopt;
        const QSizeF frameSize = FrameSize(*window, frame);
        const QSizeF outer = QSizeF(OuterBounds(form_).size()) / window->devicePixelRatio();
        return QSize(qRound(outer.width() - frameSize.width()), qRound(outer.height() - frameSize.height()));
    }

    void Fit(QSize client)
    {
        const QPoint position = OuterBounds(form_).topLeft();
        form_.resize(client);
        form_.move(position);
        PlaceInScreenPixels(form_, position);
        fitted_ = client;
        fittedFrame_ = form_.windowHandle()->frameMargins();
        unchanged_.restart();
    }

    TForm1 &form_;
    QTimer poll_;
    QElapsedTimer shown_;
    QElapsedTimer unchanged_;
    std::optional<QSize> fitted_;
    QMargins fittedFrame_;
    bool settled_ = false;
};

} // namespace

void PrepareApplication(TZengeroApplication &application)
{
    application.setWindowIcon(QIcon(QStringLiteral(":/assets/mainicon.png")));
    application.setFont(WindowFont());
    // A Wayland desktop matches the window to its desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZENGERO_APP_ID));
}

void ShowMainWindow(TForm1 &form)
{
    // Until a frame is known, the client takes the whole outer size.
    const QRect outer = OuterBounds(form);
    if (outer.size() != TForm1::kOuterSize * form.devicePixelRatioF()) {
        form.resize(outer.size() / form.devicePixelRatioF());
        form.move(outer.topLeft());
    }
    form.show();
    PlaceInScreenPixels(form, outer.topLeft());
    auto *keeper = new TOuterSizeKeeper(form);
    keeper->Check();
}

int RunZengero(TZengeroApplication &application)
{
    PrepareApplication(application);
    TForm1 form;
    ShowMainWindow(form);
    return application.exec();
}

} // namespace zengero
