// Opens the main window, runs one search and saves a picture of the window.
// Started by tools/screenshot from a folder that holds the word lists.
//
// Usage: zengero_screenshot OUTPUT.png QUERY

#include "window/qt/Form1.h"
#include "window/qt/Startup.h"
#include "window/qt/ZengeroApplication.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include <cstdio>

int main(int argc, char **argv)
{
    zengero::TZengeroApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.png QUERY\n", argv[0]);
        return 2;
    }
    zengero::PrepareApplication(application);
    zengero::TForm1 form;
    zengero::ShowMainWindow(form);

    QElapsedTimer waited;
    waited.start();
    while (!(form.windowHandle() && form.windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    form.Edit1->setText(QString::fromLocal8Bit(argv[2]));
    form.Button1->setFocus();
    form.Button1->click();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    if (!form.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
