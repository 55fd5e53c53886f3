#include "window/qt/OuterSize.h"

#include "window/FittedBounds.h"
#include "window/qt/Form1.h"
#include "window/qt/X11Frame.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <optional>

namespace zengero {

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

namespace {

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

void KeepOuterSize(TForm1 &form)
{
    auto *keeper = new TOuterSizeKeeper(form);
    keeper->Check();
}

} // namespace zengero
