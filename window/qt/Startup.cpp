#include "window/qt/Startup.h"

#include "window/qt/Form1.h"
#include "window/qt/WindowFont.h"
#include "window/qt/ZengeroApplication.h"

#include <QEvent>
#include <QIcon>
#include <QWindow>

namespace zengero {

namespace {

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
