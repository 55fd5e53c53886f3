#include "window/qt/Startup.h"

#include "window/qt/Form1.h"
#include "window/qt/OuterSize.h"
#include "window/qt/WindowFont.h"
#include "window/qt/X11Frame.h"
#include "window/qt/ZengeroApplication.h"

#include <QGuiApplication>
#include <QIcon>

namespace zengero {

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
    KeepOuterSize(form);
}

int RunZengero(TZengeroApplication &application)
{
    PrepareApplication(application);
    TForm1 form;
    ShowMainWindow(form);
    return application.exec();
}

} // namespace zengero
