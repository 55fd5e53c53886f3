/*
 * Shows message boxes through a replaceable presenter held in a function-local static. When none
 * is set, each box is a Qt message box run modally.
 */
#include "window/MessageBoxes.h"

#include <QApplication>
#include <QPushButton>

#include <utility>

namespace zengero {

namespace {

TMessageBoxPresenter &Presenter()
{
    static TMessageBoxPresenter presenter;
    return presenter;
}

} // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const TMessageBoxSpec &spec)
{
    auto box = std::make_unique<QMessageBox>(spec.icon, spec.title, spec.text, QMessageBox::Ok,
                                             QApplication::activeWindow());
    box->setWindowModality(Qt::ApplicationModal);
    // Plain text, so any markup in a failure message is shown literally.
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    return box;
}

void ShowMessageBox(const TMessageBoxSpec &spec)
{
    if (Presenter()) {
        Presenter()(spec);
        return;
    }
    MakeMessageBox(spec)->exec();
}

TMessageBoxPresenter SetMessageBoxPresenter(TMessageBoxPresenter presenter)
{
    // Returns the presenter it replaces, so a caller can put it back.
    return std::exchange(Presenter(), std::move(presenter));
}

} // namespace zengero
