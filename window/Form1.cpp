#include "window/Form1.h"

#include "export/HitListFile.h"
#include "search/Dictionaries.h"
#include "search/SearchRun.h"
#include "window/ApplicationTexts.h"
#include "window/ErrorBox.h"
#include "window/FormSearchWindow.h"
#include "window/Gauge.h"
#include "window/ListBox.h"
#include "window/MessageBoxes.h"
#include "window/Picture.h"
#include "window/RadioButton.h"
#include "window/SpinEdit.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStyleOption>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace zengero {

namespace {

template <class Control>
Control *Named(Control *control, const char *name, QRect geometry)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

// A label takes the width of its caption in the window's font.
QLabel *MakeLabel(const char *name, const QString &caption, QRect geometry, QWidget *parent)
{
    auto *label = Named(new QLabel(caption, parent), name, geometry);
    label->setTextFormat(Qt::PlainText);
    if (!caption.isEmpty())
        label->resize(label->sizeHint().width(), geometry.height());
    return label;
}

// The style's indicator may be wider than the classic 13 pixels; a radio
// button widens rather than cut its caption.
TRadioButton *MakeRadioButton(const char *name, const QString &caption, QRect geometry, QWidget *parent)
{
    auto *button = Named(new TRadioButton(caption, parent), name, geometry);
    button->resize(std::max(geometry.width(), button->sizeHint().width()), geometry.height());
    return button;
}

QPushButton *MakeButton(const char *name, const QString &caption, QRect geometry, QWidget *parent)
{
    auto *button = Named(new QPushButton(caption, parent), name, geometry);
    // Enter presses a focused button as the space bar does; no button is
    // the window's default.
    button->setAutoDefault(true);
    return button;
}

// A screen reader names a control after the label beside it; no label is
// bound to a control, so the name is given as the caption without its colon.
void NameAfter(QWidget *control, const QLabel *label)
{
    QString caption = label->text();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    control->setAccessibleName(caption);
}

// Some styles (Fusion) mark a menu-bar item only while it is pressed; in the
// keyboard mode that F10 or Alt enters, the menu bar has the focus, and its
// current item is drawn as pressed so that the user sees where they are.
class TKeyboardMenuBarStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() && (item->state & State_Selected)) {
            QStyleOptionMenuItem current = *item;
            current.state |= State_Sunken;
            QProxyStyle::drawControl(element, &current, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// A single-line box keeps pasted text up to its first line break. The box
// never holds a break, so a break lies in what was just inserted, which ends
// at the cursor: the rest of the insertion goes, the text after it stays.
class TSingleLineValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        const auto lineBreak = std::find_if(input.cbegin(), input.cend(), [](QChar c) {
            return c == QLatin1Char('\r') || c == QLatin1Char('\n');
        });
        if (lineBreak == input.cend())
            return Acceptable;
        const int cut = static_cast<int>(lineBreak - input.cbegin());
        if (pos > cut)
            input.remove(cut, pos - cut);
        else
            input.truncate(cut);
        pos = cut;
        return Acceptable;
    }
};

} // namespace

TForm1::TForm1(TEditorLauncher &editor, QWidget *parent) : QMainWindow(parent), editor_(editor)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(WindowCaption());
    // The caption names the window; a taskbar that shows the icon name shows
    // the application title there.
    setWindowIconText(ApplicationTitle());

    scrollBox_ = new QScrollArea(this);
    scrollBox_->setFrameShape(QFrame::NoFrame);
    scrollBox_->setFocusPolicy(Qt::NoFocus);
    scrollBox_->setWidgetResizable(true);
    auto *client = new QWidget;
    client->setMinimumSize(kClientExtent);
    CreateControls(client);
    scrollBox_->setWidget(client);
    setCentralWidget(scrollBox_);

    CreateMenu();
    SetTabOrder();
    BindEvents();
    resize(kOuterSize);
    move(kPosition);
    RadioButton2->setFocus();
}

// Later siblings lie above earlier ones, so the frames are created before
// the controls drawn over them.
void TForm1::CreateControls(QWidget *client)
{
    Label1 = MakeLabel("Label1", QStringLiteral("Válaszd ki milyen nyelven szeretnél rímeket keresni:"),
                       {8, 8, 246, 13}, client);
    Gauge1 = Named(new TGauge(client), "Gauge1", {184, 528, 161, 17});
    GroupBox2 = Named(new QGroupBox(QStringLiteral("Találatok"), client), "GroupBox2", {8, 368, 337, 161});

    Panel1 = Named(new QFrame(client), "Panel1", {8, 304, 337, 57});
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Label2 = MakeLabel("Label2", QStringLiteral("A keresett szó, vagy kifejezés:"), {8, 8, 149, 13}, Panel1);
    Label7 = MakeLabel("Label7", QString(), {208, 8, 3, 13}, Panel1);
    Button1 = MakeButton("Button1", QStringLiteral("Keresd!"), {208, 24, 115, 25}, Panel1);

    RadioGroup1 = Named(new QGroupBox(QStringLiteral("Szótár kiválasztása"), client), "RadioGroup1",
                        {8, 32, 337, 105});
    RadioButton1 = MakeRadioButton("RadioButton1", QStringLiteral("Magyar (33 600 szó)"), {24, 56, 305, 17}, client);
    RadioButton2 = MakeRadioButton("RadioButton2",
                                   QStringLiteral("Kiterjesztett magyar  (szóvégi ragokkal együtt 105 300 szó)"),
                                   {24, 80, 313, 17}, client);
    RadioButton3 = MakeRadioButton("RadioButton3", QStringLiteral("Angol (192 700 szó)"), {24, 104, 113, 17}, client);
    RadioButton2->setChecked(true);

    Edit1 = Named(new QLineEdit(client), "Edit1", {16, 328, 185, 21});
    // No length limit: Qt's default would cut a query at 32767 characters.
    Edit1->setMaxLength(std::numeric_limits<int>::max());
    Edit1->setValidator(new TSingleLineValidator(Edit1));

    GroupBox1 = Named(new QGroupBox(QStringLiteral("Beálítások (ajánlott)"), client), "GroupBox1",
                      {8, 144, 337, 153});
    Label3 = MakeLabel("Label3", QStringLiteral("Szóvégi egyezés (betű):"), {16, 24, 117, 13}, GroupBox1);
    SpinEdit1 = Named(new TSpinEdit(2, 20, 3, GroupBox1), "SpinEdit1", {136, 24, 49, 22});
    Label6 = MakeLabel("Label6", QStringLiteral("Százalékos egyezés:"), {16, 56, 99, 13}, GroupBox1);
    SpinEdit4 = Named(new TSpinEdit(0, 90, 10, GroupBox1), "SpinEdit4", {136, 56, 49, 22});
    Label4 = MakeLabel("Label4", QStringLiteral("Minimum szóhossz:"), {16, 88, 90, 13}, GroupBox1);
    SpinEdit2 = Named(new TSpinEdit(3, 50, 3, GroupBox1), "SpinEdit2", {136, 88, 49, 22});
    Label5 = MakeLabel("Label5", QStringLiteral("Maximum szóhossz:"), {16, 120, 94, 13}, GroupBox1);
    SpinEdit3 = Named(new TSpinEdit(3, 50, 50, GroupBox1), "SpinEdit3", {136, 120, 49, 22});
    Image1 = Named(new TPicture(QStringLiteral(":/assets/books.bmp"), GroupBox1), "Image1", {208, 8, 121, 137});

    ListBox1 = Named(new TListBox(client), "ListBox1", {16, 384, 321, 137});
    Button2 = MakeButton("Button2", QStringLiteral("A találati lista mentése"), {8, 528, 161, 17}, client);

    NameAfter(Edit1, Label2);
    NameAfter(SpinEdit1, Label3);
    NameAfter(SpinEdit4, Label6);
    NameAfter(SpinEdit2, Label4);
    NameAfter(SpinEdit3, Label5);
    // The frame's caption later carries the hit count; the list keeps the name.
    ListBox1->setAccessibleName(GroupBox2->title());
}

void TForm1::CreateMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Kilps1 = MainMenu1->addAction(QStringLiteral("&Kilépés"));
    Kilps1->setObjectName(QStringLiteral("Kilps1"));
    Nvjegy1 = MainMenu1->addAction(QStringLiteral("&Névjegy"));
    Nvjegy1->setObjectName(QStringLiteral("Nvjegy1"));

    auto *menuStyle = new TKeyboardMenuBarStyle(QApplication::style()->name());
    menuStyle->setParent(MainMenu1);
    MainMenu1->setStyle(menuStyle);

    // F10 enters and leaves the menu bar as on Windows. Qt reaches the menu
    // bar's keyboard mode only through a lone Alt, so F10 plays one.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    });
}

void TForm1::SetTabOrder()
{
    // Only the checked radio button takes Tab, so the chain passes the
    // other two.
    const QWidget *chain[] = {RadioButton1, RadioButton2, RadioButton3, Edit1, SpinEdit1, SpinEdit2,
                              SpinEdit3, SpinEdit4, ListBox1, Button1, Button2};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(const_cast<QWidget *>(chain[i - 1]), const_cast<QWidget *>(chain[i]));
}

void TForm1::BindEvents()
{
    connect(Kilps1, &QAction::triggered, this, [this] { CallHandler([this] { Kilps1Click(Kilps1); }); });
    connect(Nvjegy1, &QAction::triggered, this, [this] { CallHandler([this] { Nvjegy1Click(Nvjegy1); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { CallHandler([this] { Button1Click(Button1); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { CallHandler([this] { Button2Click(Button2); }); });
}

void TForm1::Kilps1Click(QObject *)
{
    QCoreApplication::exit(0);
}

void TForm1::Nvjegy1Click(QObject *)
{
    ShowMessageBox({ApplicationTitle(), AboutText(), QMessageBox::NoIcon});
}

void TForm1::Button1Click(QObject *)
{
    TFormSearchWindow window(*this);
    RunSearch(window);
}

void TForm1::Button2Click(QObject *)
{
    const std::string path = HitListPath();
    SaveHitList(ListBox1->Items(), path);
    editor_.Open(path);
}

} // namespace zengero
