#include "window/qt/Form1.h"

#include "export/HitListFile.h"
#include "search/Dictionaries.h"
#include "search/SearchRun.h"
#include "search/WordListReader.h"
#include "window/ApplicationTexts.h"
#include "window/MessageBoxContent.h"
#include "window/HandlerCall.h"
#include "window/qt/AccessibleLayout.h"
#include "window/qt/AccessibleLineEdit.h"
#include "window/qt/Announcement.h"
#include "window/qt/FormSearchWindow.h"
#include "window/qt/Gauge.h"
#include "window/qt/ListBox.h"
#include "window/qt/MessageBoxes.h"
#include "window/qt/Panel.h"
#include "window/qt/Picture.h"
#include "window/qt/RadioButton.h"
#include "window/qt/SpinEdit.h"

#include <QAbstractButton>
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
#include <stdexcept>
#include <string>

namespace zengero {

namespace {

QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QRect Geometry(const TBounds &bounds)
{
    return {bounds.Left, bounds.Top, bounds.Width, bounds.Height};
}

// A label takes the width of its caption in the window's font.
QLabel *MakeLabel(const TControlDescription &control, QWidget *parent)
{
    auto *label = new QLabel(Text(control.Caption), parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(Geometry(control.Bounds));
    if (!control.Caption.empty())
        label->resize(label->sizeHint().width(), control.Bounds.Height);
    return label;
}

// The style's indicator may be wider than the classic 13 pixels; a radio
// button widens rather than cut its caption.
TRadioButton *MakeRadioButton(const TControlDescription &control, QWidget *parent)
{
    auto *button = new TRadioButton(Text(control.Caption), parent);
    button->setGeometry(Geometry(control.Bounds));
    button->resize(std::max(control.Bounds.Width, button->sizeHint().width()), control.Bounds.Height);
    button->setChecked(control.Dictionary == kDefaultDictionary);
    return button;
}

QPushButton *MakeButton(const TControlDescription &control, QWidget *parent)
{
    auto *button = new QPushButton(Text(control.Caption), parent);
    // Enter presses a focused button as the space bar does; no button is
    // the window's default.
    button->setAutoDefault(true);
    return button;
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
        const auto lineBreak = std::find_if(input.cbegin(), input.cend(),
                                            [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); });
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

QLineEdit *MakeEdit(QWidget *parent)
{
    UseAccessibleLineEdits();
    auto *edit = new QLineEdit(parent);
    // No length limit: Qt's default would cut a query at 32767 characters.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setValidator(new TSingleLineValidator(edit));
    return edit;
}

} // namespace

TForm1::TForm1(TEditorLauncher &editor, TProgramFolder programFolder, QWidget *parent)
    : QMainWindow(parent), editor_(editor), programFolder_(std::move(programFolder))
{
    setObjectName(QStringLiteral("Form1"));
    UseAccessibleLayout();
    setWindowTitle(Text(kWindowCaption));
    // The caption names the window; a taskbar that shows the icon name shows
    // the application title there.
    setWindowIconText(Text(kApplicationTitle));

    scrollBox_ = new QScrollArea(this);
    scrollBox_->setFrameShape(QFrame::NoFrame);
    scrollBox_->setFocusPolicy(Qt::NoFocus);
    scrollBox_->setWidgetResizable(true);
    auto *client = new QWidget;
    client->setMinimumSize(kClientExtent);
    scrollBox_->setWidget(client);
    setCentralWidget(scrollBox_);
    CreateControls(client);
    announcement_ = new TAnnouncement(client);

    CreateMenu();
    SetTabOrder();
    BindEvents();
    resize(kOuterSize);
    move(kPosition);
    FocusFirst();
}

// The description lists the controls in creation order, so later siblings
// lie above earlier ones and every parent exists before its children.
void TForm1::CreateControls(QWidget *client)
{
    for (const TControlDescription &control : FormControls()) {
        QWidget *parent = control.Parent.empty() ? client : client->findChild<QWidget *>(Text(control.Parent));
        QWidget *widget = CreateControl(control, parent);
        widget->setObjectName(Text(control.Name));
        // A screen reader names a control after the label beside it; no label
        // is bound to it, so no access key comes with the name.
        if (!control.AccessibleName.empty())
            widget->setAccessibleName(Text(control.AccessibleName));
        if (control.Kind != TControlKind::Label && control.Kind != TControlKind::RadioButton)
            widget->setGeometry(Geometry(control.Bounds));
    }
    Bind(Label1, "Label1");
    Bind(Gauge1, "Gauge1");
    Bind(GroupBox2, "GroupBox2");
    Bind(Panel1, "Panel1");
    Bind(Label2, "Label2");
    Bind(Label7, "Label7");
    Bind(Button1, "Button1");
    Bind(RadioGroup1, "RadioGroup1");
    Bind(RadioButton1, "RadioButton1");
    Bind(RadioButton2, "RadioButton2");
    Bind(RadioButton3, "RadioButton3");
    Bind(Edit1, "Edit1");
    Bind(GroupBox1, "GroupBox1");
    Bind(Label3, "Label3");
    Bind(SpinEdit1, "SpinEdit1");
    Bind(Label6, "Label6");
    Bind(SpinEdit4, "SpinEdit4");
    Bind(Label4, "Label4");
    Bind(SpinEdit2, "SpinEdit2");
    Bind(Label5, "Label5");
    Bind(SpinEdit3, "SpinEdit3");
    Bind(Image1, "Image1");
    Bind(ListBox1, "ListBox1");
    Bind(Button2, "Button2");
    // The radio buttons lie within RadioGroup1 on the screen but are children
    // of the window, which keeps them one choice and keeps their tab order.
    for (TRadioButton *button : client->findChildren<TRadioButton *>())
        button->SetGroupFrame(RadioGroup1);
}

QWidget *TForm1::CreateControl(const TControlDescription &control, QWidget *parent)
{
    switch (control.Kind) {
    case TControlKind::Label: return MakeLabel(control, parent);
    case TControlKind::RadioGroup:
    case TControlKind::GroupBox: return new QGroupBox(Text(control.Caption), parent);
    case TControlKind::RadioButton: return MakeRadioButton(control, parent);
    case TControlKind::SpinEdit: return new TSpinEdit(control.Spin, parent);
    case TControlKind::Picture: return new TPicture(QStringLiteral(":/assets/books.bmp"), parent);
    case TControlKind::Panel: return new TPanel(parent);
    case TControlKind::Edit: return MakeEdit(parent);
    case TControlKind::Button: return MakeButton(control, parent);
    case TControlKind::ListBox: return new TListBox(parent);
    case TControlKind::Gauge: return new TGauge(parent);
    }
    throw std::logic_error("unknown control kind");
}

// Every control the description names is a field of the window.
template <class Control> void TForm1::Bind(Control *&field, const char *name)
{
    field = findChild<Control *>(QString::fromLatin1(name));
    if (!field)
        throw std::logic_error(std::string("the window has no control ") + name);
}

void TForm1::CreateMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    for (const TMenuItemDescription &item : MenuItems())
        MainMenu1->addAction(Text(MarkedCaption(item)))->setObjectName(Text(item.Name));
    Kilps1 = MainMenu1->findChild<QAction *>(QStringLiteral("Kilps1"));
    Nvjegy1 = MainMenu1->findChild<QAction *>(QStringLiteral("Nvjegy1"));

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

// The first control in Tab order takes the focus; of the radio buttons
// that is the checked one, so the table's default list decides which.
void TForm1::FocusFirst()
{
    for (const TControlDescription *control : TabChain()) {
        auto *widget = findChild<QWidget *>(Text(control->Name));
        if (!widget || !widget->isEnabled() || widget->isHidden())
            continue;
        const auto *button = qobject_cast<const QAbstractButton *>(widget);
        if (control->Kind == TControlKind::RadioButton && !(button && button->isChecked()))
            continue;
        widget->setFocus();
        return;
    }
}

void TForm1::SetTabOrder()
{
    // Only the checked radio button takes Tab, so the chain passes the
    // others.
    QWidget *previous = nullptr;
    for (const TControlDescription *control : TabChain()) {
        auto *widget = findChild<QWidget *>(Text(control->Name));
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

void TForm1::BindEvents()
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now != MainMenu1 && now->window() == this)
            lastControl_ = now;
    });
    connect(Kilps1, &QAction::triggered, this, [this] { CallHandler([this] { Kilps1Click(Kilps1); }); });
    connect(Nvjegy1, &QAction::triggered, this, [this] {
        LeaveMenuBar();
        CallHandler([this] { Nvjegy1Click(Nvjegy1); });
    });
    connect(Button1, &QPushButton::clicked, this, [this] { CallHandler([this] { Button1Click(Button1); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { CallHandler([this] { Button2Click(Button2); }); });
}

// A command chosen in the menu bar's keyboard mode (F10, Right, Enter)
// runs while the menu bar holds the focus. A box it opens would take the
// focus from there, and the menu bar, no longer in that mode, would keep
// it when the box closes, with no item marked; so the focus goes back to
// the control first, as Escape would give it.
void TForm1::LeaveMenuBar()
{
    if (!MainMenu1->hasFocus())
        return;
    if (lastControl_)
        lastControl_->setFocus(Qt::MenuBarFocusReason);
    else
        FocusFirst();
}

void TForm1::Kilps1Click(QObject *)
{
    QCoreApplication::exit(0);
}

void TForm1::Nvjegy1Click(QObject *)
{
    ShowMessageBox(AboutBoxContent());
}

void TForm1::Button1Click(QObject *)
{
    TFormSearchWindow window(*this);
    RunSearch(window, WordListsIn(programFolder_));
}

void TForm1::Button2Click(QObject *)
{
    const std::string path = HitListPath(programFolder_());
    SaveHitList(ListBox1->Items(), path);
    editor_.Open(path);
}

} // namespace zengero
