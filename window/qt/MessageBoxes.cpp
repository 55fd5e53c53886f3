#include "window/qt/MessageBoxes.h"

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
    const QMessageBox::Icon icon = spec.Icon == TMessageBoxIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon;
    auto box = std::make_unique<QMessageBox>(icon, QString::fromStdString(spec.Title),
                                             QString::fromStdString(spec.Text), QMessageBox::Ok,
                                             QApplication::activeWindow());
    box->setWindowModality(Qt::ApplicationModal);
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
    return std::exchange(Presenter(), std::move(presenter));
}

} // namespace zengero
