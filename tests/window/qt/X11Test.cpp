// The window on a real X server, with or without a window manager, at the
// high-dpi factor that QT_SCALE_FACTOR sets: where it lands in screen pixels,
// and the names it gives a taskbar.

#include "window/qt/Form1.h"
#include "window/qt/ListBox.h"
#include "window/qt/Startup.h"
#include "tests/window/qt/FormFixture.h"
#include "WindowTestSupport.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <memory>

using namespace zengero;
using testing_support::TRecordingEditor;

namespace {

xcb_connection_t *Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Where an X window lies on the screen, in screen pixels.
QRect ScreenGeometry(xcb_window_t id)
{
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(Connection(), xcb_get_geometry(Connection(), id), nullptr), &std::free);
    if (!geometry)
        return {};
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
        xcb_translate_coordinates_reply(Connection(), xcb_translate_coordinates(Connection(), id, geometry->root, 0, 0),
                                        nullptr),
        &std::free);
    if (!origin)
        return {};
    return {origin->dst_x, origin->dst_y, geometry->width, geometry->height};
}

// The outermost window that holds it below the root: the window manager's
// frame, or the window itself where nothing frames it.
xcb_window_t Frame(const QWidget &window)
{
    xcb_window_t outer = static_cast<xcb_window_t>(window.winId());
    for (;;) {
        const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(Connection(), xcb_query_tree(Connection(), outer), nullptr), &std::free);
        if (!tree || tree->parent == tree->root || tree->parent == XCB_NONE)
            return outer;
        outer = tree->parent;
    }
}

// Where the window's client area lies on the screen.
QRect ScreenGeometry(const QWidget &window)
{
    return ScreenGeometry(static_cast<xcb_window_t>(window.winId()));
}

QString Utf8Property(const QWidget &window, const char *name)
{
    const auto atom = [](const char *atomName) -> xcb_atom_t {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(Connection(), xcb_intern_atom(Connection(), 0, qstrlen(atomName), atomName), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    };
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(Connection(),
                               xcb_get_property(Connection(), 0, static_cast<xcb_window_t>(window.winId()), atom(name),
                                                atom("UTF8_STRING"), 0, 1024),
                               nullptr),
        &std::free);
    if (!reply)
        return {};
    return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

} // namespace

class TX11Test : public QObject, testing_support::TFormFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void placedAtItsScreenPixelsAndScaled();
    void taskbarGetsTheApplicationTitle();

private:
    double factor_ = 1;
};

void TX11Test::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    factor_ = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
}

void TX11Test::init()
{
    ShowMainWindow(CreateForm());
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void TX11Test::cleanup()
{
    TearDownForm();
}

// The position is the frame's corner in screen pixels, used unchanged; the
// outer size, frame included, and the font follow the factor. Where a window
// manager frames the window, the client is fitted once the frame is known.
// A factor of 2 makes the client's extent even, so an odd frame leaves the
// outer size a pixel off. Where the factor makes the window taller than the
// screen's free area (2 on the test's 1280 × 1024 screen), it takes the
// area's height from its top, and its contents scroll.
void TX11Test::placedAtItsScreenPixelsAndScaled()
{
    QCOMPARE(form_->windowHandle()->devicePixelRatio(), factor_);
    const QSize outer = TForm1::kOuterSize * factor_;
    const QRect free = form_->screen()->availableGeometry();
    const QRect area(free.topLeft() * factor_, free.size() * factor_);
    QVERIFY(outer.width() <= area.width());
    const bool tooTall = outer.height() > area.height();
    const QRect expected = tooTall ? QRect(TForm1::kPosition.x(), area.top(), outer.width(), area.height())
                                   : QRect(TForm1::kPosition, outer);
    // The frame's geometry, its size taken as the expected one where it is
    // within that pixel.
    const auto frame = [&] {
        QRect geometry = ScreenGeometry(Frame(*form_));
        if (std::abs(geometry.width() - expected.width()) < factor_
            && std::abs(geometry.height() - expected.height()) < factor_)
            geometry.setSize(expected.size());
        return geometry;
    };
    QTRY_COMPARE(frame(), expected);
    QCOMPARE(ScreenGeometry(*form_->ListBox1).size(), QSize(321, 137) * factor_);
    QCOMPARE(form_->ScrollBox()->verticalScrollBar()->isVisible(), tooTall);
}

// A taskbar shows the caption, or the icon name where it shows that.
void TX11Test::taskbarGetsTheApplicationTitle()
{
    QCOMPARE(Utf8Property(*form_, "_NET_WM_NAME"), QStringLiteral("Zengerő"));
    QCOMPARE(Utf8Property(*form_, "_NET_WM_ICON_NAME"), QStringLiteral("Zengerő 1.0"));
}

ZENGERO_WINDOW_TEST_MAIN(TX11Test)
#include "X11Test.moc"
