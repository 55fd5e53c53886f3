#include "window/qt/MessageBoxes.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace zengero {

namespace {

TMessageBoxPresenter &Presenter()
{
    static TMessageBoxPresenter presenter;
    return presenter;
}

// A message box opens in the centre of the screen, whatever window owns it.
class TCentredMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        // The box takes its final size here.
        QMessageBox::showEvent(event);
        const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        // The box has no frame yet; its owner's stands in for it. The
        // client's place is given, since Qt would take a frame position as
        // the client's before the box is framed.
        const QMargins frame = owner && owner->windowHandle() ? owner->windowHandle()->frameMargins() : QMargins();
        const QSize outer = size().grownBy(frame);
        const QRect area = screen->geometry();
        const QPoint corner(area.x() + (area.width() - outer.width()) / 2,
                            area.y() + (area.height() - outer.height()) / 2);
        if (QWindow *window = windowHandle())
            window->setPosition(corner + QPoint(frame.left(), frame.top()));
    }
};

// A window manager cuts a title that does not fit between the frame's
// buttons. Title bars use a bold face of the desktop's title font or of one
// like the box's; each of up to four buttons (window menu, minimise,
// maximise, close) is about as wide as the bar is high, and the padding
// around the title takes about one more.
int WidthForTitle(const QString &title, const QFont &boxFont)
{
    int width = 0;
    for (QFont font : {QFontDatabase::systemFont(QFontDatabase::TitleFont), boxFont}) {
        font.setBold(true);
        const QFontMetrics metrics(font);
        const int barHeight = metrics.height() + 6;
        width = std::max(width, metrics.horizontalAdvance(title) + 5 * barHeight);
    }
    return width;
}

} // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const TMessageBoxContent &content)
{
    const QMessageBox::Icon icon = content.Icon == TMessageBoxIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon;
    std::unique_ptr<QMessageBox> box = std::make_unique<TCentredMessageBox>(
        icon, QString::fromStdString(content.Title), QString::fromStdString(content.Text), QMessageBox::Ok,
        QApplication::activeWindow());
    box->setWindowModality(Qt::ApplicationModal);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    // The button shows its text alone, whatever the desktop's style adds.
    for (QAbstractButton *button : box->buttons())
        button->setIcon(QIcon());
    // The box sizes itself to its layout, so the title's width goes in as a
    // row of its own.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout())) {
        const QMargins margins = grid->contentsMargins();
        const int width =
            WidthForTitle(QString::fromStdString(content.Title), box->font()) - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(std::max(width, 0), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

void ShowMessageBox(const TMessageBoxContent &content)
{
    if (Presenter()) {
        Presenter()(content);
        return;
    }
    MakeMessageBox(content)->exec();
}

TMessageBoxPresenter SetMessageBoxPresenter(TMessageBoxPresenter presenter)
{
    return std::exchange(Presenter(), std::move(presenter));
}

} // namespace zengero
