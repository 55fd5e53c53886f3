/*
 * Qt tests for the main search window, TForm1, and the message boxes it shows. Each test gets a
 * new window, created, shown and activated in init() and torn down in cleanup(). Tests drive it
 * with QTest key and mouse events, then check focus, control values, pixels grabbed from widgets
 * or the screen, or the box contents recorded by a TRecordedMessageBoxes while one is in scope.
 * Where a real modal box runs, the call that opens it blocks until the box closes, so a repeating
 * QTimer acts inside the box's own event loop. The tests named with _data fill a table of rows,
 * and the test of the same name runs once per row, fetching the columns by name.
 */
#include "tests/support/PaintCounter.h"
#include "tests/support/TempDirectory.h"
#include "os/BuildSettings.h"
#include "os/Exceptions.h"
#include "window/MessageBoxContent.h"
#include "window/HandlerCall.h"
#include "window/FormDescription.h"
#include "window/qt/MessageBoxes.h"
#include "window/qt/Form1.h"
#include "window/qt/Gauge.h"
#include "window/qt/ListBox.h"
#include "window/qt/Picture.h"
#include "window/qt/RadioButton.h"
#include "window/qt/SpinEdit.h"
#include "tests/window/qt/FormFixture.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <functional>

#include <memory>
#include <new>
#include <vector>

using namespace zengero;
using testing_support::ShowAndActivate;
using testing_support::TRecordedMessageBoxes;
using testing_support::TRecordingEditor;

// Registers std::exception_ptr as a metatype so that errorBoxText_data can use it as a column type
// in a QTest data table.
Q_DECLARE_METATYPE(std::exception_ptr)

class TFormTest : public QObject, testing_support::TFormFixture {
    Q_OBJECT
private slots:
    // Fails the test before it starts if the window cannot be shown and made active, since the
    // focus and key checks depend on an active window.
    void init();
    // Destroys the window and everything the fixture made, so the next test starts from a new
    // window.
    void cleanup();

    void startsWithTheDefaults();
    void controlsLieWhereTheLayoutPutsThem();
    void tabVisitsTheControlsInOrder();
    void tabReachesOnlyTheCheckedRadioButton();
    void spinEditsClampWhenLeft_data();
    void spinEditsClampWhenLeft();
    void emptiedSpinEditReadsItsMinimum();
    void onlyAFocusedButtonStartsASearch();
    void menuHasTwoCommandsWithAccessKeys();
    void f10EntersAndLeavesTheMenu();
    void aboutFromTheMenuByKeyboardGivesTheFocusBack_data();
    void aboutFromTheMenuByKeyboardGivesTheFocusBack();
    void aboutShowsTheCredit();
    void aboutBoxOpensInTheCentreOfTheScreen();
    void boxButtonsShowNoIcon();
    void boxesAreWideEnoughForTheirTitle();
    void errorBoxText_data();
    void errorBoxText();
    void failureLeavingAnEventReachesTheErrorBox();
    void realBoxesAreModalWithOneOkButton();
    void gaugeClampsAndPaintsOnlyOnChange();
    void gaugeChangesShowWhatAWholePaintShows();
    void pictureIsStretchedAndLetsTheFrameShowThrough();
    void smallWindowScrollsAndControlsStayPut();
    void hitListRowsShowAccentsOnCapitals();
    void pasteKeepsTheFirstLine_data();
    void pasteKeepsTheFirstLine();
    void queryHasNoLengthLimit();
    void searchShowsTheTopOfTheList_data();
    void searchShowsTheTopOfTheList();
};

void TFormTest::init()
{
    QVERIFY(ShowAndActivate(CreateForm()));
}

void TFormTest::cleanup()
{
    TearDownForm();
}

void TFormTest::startsWithTheDefaults()
{
    // The checks cover what a new window shows before any input: title, texts, captions, control
    // values and which control holds the focus.
    TForm1 &f = *form_;
    QCOMPARE(f.windowTitle(), QStringLiteral("Zengerő"));
    QVERIFY(f.RadioButton2->isChecked());
    QVERIFY(!f.RadioButton1->isChecked() && !f.RadioButton3->isChecked());
    QCOMPARE(QApplication::focusWidget(), f.RadioButton2);
    QCOMPARE(f.Edit1->text(), QString());
    // From the top: SpinEdit1, SpinEdit4, SpinEdit2, SpinEdit3.
    QCOMPARE(f.SpinEdit1->text(), QStringLiteral("3"));
    QCOMPARE(f.SpinEdit4->text(), QStringLiteral("10"));
    QCOMPARE(f.SpinEdit2->text(), QStringLiteral("3"));
    QCOMPARE(f.SpinEdit3->text(), QStringLiteral("50"));
    QVERIFY(f.SpinEdit1->y() < f.SpinEdit4->y() && f.SpinEdit4->y() < f.SpinEdit2->y()
            && f.SpinEdit2->y() < f.SpinEdit3->y());
    // The hit list is empty and the gauge reads 0 until a search runs.
    QCOMPARE(f.ListBox1->Count(), 0);
    QCOMPARE(f.Gauge1->Progress(), 0);
    QCOMPARE(f.GroupBox2->title(), QStringLiteral("Találatok"));
    QCOMPARE(f.RadioButton2->text(), QStringLiteral("Kiterjesztett magyar  (szóvégi ragokkal együtt 105 300 szó)"));
    QCOMPARE(f.Label3->text(), QStringLiteral("Szóvégi egyezés (betű):"));
    QCOMPARE(f.GroupBox1->title(), QStringLiteral("Beálítások (ajánlott)"));
    QCOMPARE(f.Button2->text(), QStringLiteral("A találati lista mentése"));
    QCOMPARE(f.Label7->text(), QString());
    // The name of the desktop entry, which a Wayland desktop matches.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("hu.zengero.Zengero"));
}

// Every control lies where the description puts it, in its parent; labels
// take the width of their text and radio buttons widen to show theirs.
void TFormTest::controlsLieWhereTheLayoutPutsThem()
{
    // Looks a widget up by object name; the string_view is converted using its size, since it need
    // not be null-terminated.
    const auto named = [this](std::string_view name) {
        return form_->findChild<QWidget *>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    };
    // Each entry of the form description is checked against the live widget, and QVERIFY2 reports
    // the control's name on failure.
    for (const TControlDescription &control : FormControls()) {
        const QByteArray name(control.Name.data(), static_cast<qsizetype>(control.Name.size()));
        QWidget *widget = named(control.Name);
        QVERIFY2(widget, name.constData());
        // An entry with an empty parent sits directly in the scroll box's content widget rather
        // than in another control.
        QWidget *parent = control.Parent.empty() ? form_->ScrollBox()->widget() : named(control.Parent);
        QVERIFY2(widget->parentWidget() == parent, name.constData());
        const TBounds &bounds = control.Bounds;
        QVERIFY2(widget->pos() == QPoint(bounds.Left, bounds.Top), name.constData());
        QVERIFY2(widget->height() == bounds.Height, name.constData());
        // Only the width can differ from the description: a label with a caption is as wide as its
        // size hint, and a radio button is never narrower than its described width.
        int width = bounds.Width;
        if (control.Kind == TControlKind::Label && !control.Caption.empty())
            width = widget->sizeHint().width();
        else if (control.Kind == TControlKind::RadioButton)
            width = std::max(bounds.Width, widget->sizeHint().width());
        QVERIFY2(widget->width() == width, name.constData());
    }
}

void TFormTest::tabVisitsTheControlsInOrder()
{
    TForm1 &f = *form_;
    // The list ends with RadioButton2 again, so the last Tab checks that the focus wraps from
    // Button2 back to the first control.
    const QList<QWidget *> order = {f.RadioButton2, f.Edit1,    f.SpinEdit1, f.SpinEdit2, f.SpinEdit3,
                                    f.SpinEdit4,    f.ListBox1, f.Button1,   f.Button2,   f.RadioButton2};
    // Maps the focus to the control a tester would name: when the focused widget is the line edit
    // inside a spin box, the spin box is returned.
    const auto focused = [] {
        QWidget *w = QApplication::focusWidget();
        // A spin edit's focus sits in its line edit.
        if (auto *box = qobject_cast<QAbstractSpinBox *>(w ? w->parentWidget() : nullptr))
            return static_cast<QWidget *>(box);
        return w;
    };
    QCOMPARE(focused(), order.front());
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), order[i]);
    }
    // Starts at the second-to-last entry and walks back to index 0, so Shift+Tab retraces the
    // whole cycle, including the wrap from RadioButton2 back to Button2.
    for (int i = order.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), order[i]);
    }
}

void TFormTest::tabReachesOnlyTheCheckedRadioButton()
{
    TForm1 &f = *form_;
    // A mouse click inside RadioButton3 checks it, which unchecks the other two of the group.
    QTest::mouseClick(f.RadioButton3, Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(f.RadioButton3->isChecked());
    QVERIFY(!f.RadioButton2->isChecked() && !f.RadioButton1->isChecked());

    f.Button2->setFocus();
    // Tab from the last stop wraps to the radio group, where it lands on the checked button,
    // RadioButton3, not on the first one in the group.
    QTest::keyClick(f.Button2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.RadioButton3);
    // Twelve Tabs are more than the nine stops in the cycle, so the focus goes all the way round
    // at least once without ever landing on an unchecked radio button.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != f.RadioButton1 && QApplication::focusWidget() != f.RadioButton2);
    }

    // Space on a focused radio button checks it.
    f.RadioButton1->setFocus();
    QTest::keyClick(f.RadioButton1, Qt::Key_Space);
    QVERIFY(f.RadioButton1->isChecked() && !f.RadioButton3->isChecked());
}

void TFormTest::spinEditsClampWhenLeft_data()
{
    // Each row names a spin edit by object name, the text typed into it, and the text it shows
    // once it loses the focus.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Out-of-range input is clamped when the box is left: SpinEdit1 turns 25 into 20 and 1 into 2,
    // and SpinEdit4 turns -7 into 0 and 99 into 90.
    QTest::newRow("25 in SpinEdit1") << "SpinEdit1"
                                     << "25"
                                     << "20";
    QTest::newRow("1 in SpinEdit1") << "SpinEdit1"
                                    << "1"
                                    << "2";
    QTest::newRow("-7 in SpinEdit4") << "SpinEdit4"
                                     << "-7"
                                     << "0";
    QTest::newRow("99 in SpinEdit4") << "SpinEdit4"
                                     << "99"
                                     << "90";
    // SpinEdit3 accepts a decimal comma and keeps "4,5" as typed.
    QTest::newRow("decimal in SpinEdit3") << "SpinEdit3"
                                          << "4,5"
                                          << "4,5";
}

void TFormTest::spinEditsClampWhenLeft()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    auto *spin = form_->findChild<TSpinEdit *>(box);
    QVERIFY(spin);
    spin->setFocus();
    // Selecting all makes the typed text replace the default value instead of being added to it.
    spin->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), typed);
    // Tab leaves the box, which is when the clamping happens; the text is compared only after
    // that.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(spin->text(), shown);
}

void TFormTest::emptiedSpinEditReadsItsMinimum()
{
    TSpinEdit *spin = form_->SpinEdit2;
    spin->setFocus();
    spin->selectAll();
    // Delete on the selected text empties the box, and Tab then leaves it empty.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(spin->text(), QString());
    // An empty box still reads 3 as its value, and Up steps on from that value, giving 4.
    QCOMPARE(spin->Value(), 3);
    spin->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(spin->text(), QStringLiteral("4"));
}

// A search, failed or not, empties the hit list first; a marker item shows
// whether one ran.
void TFormTest::onlyAFocusedButtonStartsASearch()
{
    // Recording keeps any box the search shows from opening modally and blocking the test.
    TRecordedMessageBoxes boxes;
    TForm1 &f = *form_;
    // A search first empties the hit list, so an empty list after adding a marker item means a
    // search ran.
    const auto searchRan = [&] { return f.ListBox1->Count() == 0; };

    f.ListBox1->Append("marker");
    f.Edit1->setFocus();
    QTest::keyClicks(f.Edit1, "alma");
    // Return, Enter and Escape in the query field must not start a search; the marker item stays.
    QTest::keyClick(f.Edit1, Qt::Key_Return);
    QTest::keyClick(f.Edit1, Qt::Key_Enter);
    QTest::keyClick(f.Edit1, Qt::Key_Escape);
    QVERIFY(!searchRan());

    // Each key is tried on a new marker item, reaching Button1 by Shift+Tab from Button2 so that
    // it really holds the focus.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        f.ListBox1->Append("marker");
        f.Button2->setFocus();
        QTest::keyClick(f.Button2, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), f.Button1);
        QTest::keyClick(f.Button1, key);
        QVERIFY2(searchRan(), "the focused Keresd! button was not pressed");
    }
}

void TFormTest::menuHasTwoCommandsWithAccessKeys()
{
    // The menu bar holds the two commands directly: the checks below find no submenus and no
    // keyboard shortcuts, only the access keys marked by "&".
    const QList<QAction *> items = form_->MainMenu1->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0], form_->Kilps1);
    QCOMPARE(items[0]->text(), QStringLiteral("&Kilépés"));
    QCOMPARE(items[1], form_->Nvjegy1);
    QCOMPARE(items[1]->text(), QStringLiteral("&Névjegy"));
    QVERIFY(!items[0]->menu() && !items[1]->menu());
    QVERIFY(items[0]->shortcut().isEmpty() && items[1]->shortcut().isEmpty());
}

void TFormTest::f10EntersAndLeavesTheMenu()
{
    TRecordedMessageBoxes boxes;
    TForm1 &f = *form_;
    f.Edit1->setFocus();
    // F10 enters the menu bar with its first command, Kilps1, current.
    QTest::keyClick(f.Edit1, Qt::Key_F10);
    QCOMPARE(f.MainMenu1->activeAction(), f.Kilps1);
    // The current item is marked.
    const QImage bar = f.MainMenu1->grab().toImage();
    const QRect item = f.MainMenu1->actionGeometry(f.Kilps1);
    const QColor highlight = f.MainMenu1->palette().color(QPalette::Highlight);
    // The pixel sampled three rows below the item's top edge, halfway across it, must have the
    // palette's highlight colour.
    QCOMPARE(QColor(bar.pixel(item.center().x(), item.top() + 3)), highlight);
    // F10 again leaves the menu, and the focus goes back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QCOMPARE(f.MainMenu1->activeAction(), nullptr);
    QCOMPARE(QApplication::focusWidget(), f.Edit1);

    // F10 then Right moves to Nvjegy1, and Return opens the About box, which is recorded.
    QTest::keyClick(f.Edit1, Qt::Key_F10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(f.MainMenu1->activeAction(), f.Nvjegy1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(boxes.shown.size(), std::size_t{1});
    // The text's first nine characters are exactly "Készítő: ".
    QCOMPARE(QString::fromStdString(boxes.shown.front().Text).left(9), QStringLiteral("Készítő: "));
    QCOMPARE(QApplication::focusWidget(), f.Edit1);
}

void TFormTest::aboutFromTheMenuByKeyboardGivesTheFocusBack_data()
{
    // The About box is closed once by Return and once by Escape.
    QTest::addColumn<int>("closeKey");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// The real About box, opened by F10, Right and Enter, takes the focus from
// the menu bar; once it is closed the focus is back on the control that
// had it before the menu bar, and the menu bar has no current item.
void TFormTest::aboutFromTheMenuByKeyboardGivesTheFocusBack()
{
    QFETCH(int, closeKey);
    TForm1 &f = *form_;
    f.SpinEdit4->setFocus();
    // QTRY_COMPARE waits, since the focus may arrive only after pending events are handled.
    QTRY_COMPARE(QApplication::focusWidget(), f.SpinEdit4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(f.MainMenu1->activeAction(), f.Nvjegy1);
    bool shown = false;
    QTimer closer;
    // Runs every 20 ms, also while the About box's modal loop is running; it presses the close key
    // only once the box is the active window, so the key reaches the box and not the main window.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isActiveWindow())
            return;
        shown = true;
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : modal,
                        static_cast<Qt::Key>(closeKey));
    });
    closer.start(20);
    // Return on Nvjegy1 opens the real About box and returns only after the timer has closed it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    closer.stop();
    QVERIFY(shown);
    QVERIFY(!QApplication::activeModalWidget());
    // The main window is made active again and the focus, waited for, must be back on SpinEdit4
    // with no menu item current.
    f.activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), f.SpinEdit4);
    QCOMPARE(f.MainMenu1->activeAction(), nullptr);
    QVERIFY(!f.MainMenu1->hasFocus());
}

void TFormTest::aboutShowsTheCredit()
{
    TRecordedMessageBoxes boxes;
    form_->Edit1->setFocus();
    // Alt+N is the access key of "&Névjegy", so it opens the About box without going through F10.
    QTest::keyClick(form_->Edit1, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(boxes.shown.size(), std::size_t{1});
    const TMessageBoxContent &about = boxes.shown.front();
    QCOMPARE(about.Title, std::string("Zengerő 1.0"));
    QCOMPARE(about.Icon, TMessageBoxIcon::None);
    // The name and the address are build settings.
    QCOMPARE(QString::fromStdString(about.Text),
             QString::fromUtf8("Készítő: " ZENGERO_AUTHOR_NAME " - " ZENGERO_CONTACT_ADDRESS " "));
    QCOMPARE(QApplication::focusWidget(), form_->Edit1);
}

namespace {

// Runs `inspect` on the modal box that `open` shows, then closes the box.
void WithModalBox(const std::function<void()> &open, const std::function<void(QWidget &)> &inspect)
{
    // The inspection runs at most once, even if closing the box takes several timer ticks.
    bool inspected = false;
    QTimer poll;
    // Waits until a modal box exists and is visible, so `inspect` never sees a box that has not
    // been shown yet.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (!inspected) {
            inspect(*modal);
            inspected = true;
        }
        modal->close();
    });
    poll.start(20);
    // Blocks while the box is open, so the timer's callback is what inspects and closes it.
    open();
    QVERIFY(inspected);
}

// A style that puts icons on dialog buttons, as some desktops' do.
class TButtonIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Forces the hint that puts icons on dialog buttons and leaves every other hint to the wrapped
    // style.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void TFormTest::aboutBoxOpensInTheCentreOfTheScreen()
{
    // With the window in the top-left corner, a box placed over its owner would be far from the
    // screen's centre, so the check tells the two placements apart.
    form_->move(0, 0);
    QTRY_COMPARE(form_->pos(), QPoint(0, 0));
    const QRect screen = form_->screen()->geometry();
    WithModalBox([&] { form_->Nvjegy1->trigger(); },
                 [&](QWidget &box) {
                     QCOMPARE(box.windowTitle(), QStringLiteral("Zengerő 1.0"));
                     // The widget learns of its window's new place through a
                     // queued event, so it may still report where Qt first
                     // put it: over its owner.
                     const auto offset = [&] { return box.frameGeometry().center() - screen.center(); };
                     // Allows up to 2 pixels of rounding, measured as the Manhattan length of the
                     // offset between the two centres.
                     QTRY_VERIFY2(offset().manhattanLength() <= 2,
                                  qPrintable(QStringLiteral("box at %1,%2 on a screen of %3 x %4")
                                                 .arg(box.x())
                                                 .arg(box.y())
                                                 .arg(screen.width())
                                                 .arg(screen.height())));
                 });
}

void TFormTest::boxButtonsShowNoIcon()
{
    const QString styleName = QApplication::style()->name();
    // Wraps the current style in one that asks for icons on dialog buttons.
    QApplication::setStyle(new TButtonIconStyle(QStyleFactory::create(styleName)));
    // The style does put icons on a plain box's buttons.
    QMessageBox plain(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("x"), QMessageBox::Ok);
    // Shows that the wrapping style does add icons, so a count of zero below proves the program's
    // boxes remove them rather than never getting any.
    const bool styleAddsIcons = !plain.buttons().front()->icon().isNull();

    const TMessageBoxContent contents[] = {ErrorBoxContent("File not found"), AboutBoxContent()};
    int iconButtons = 0;
    for (const TMessageBoxContent &content : contents) {
        const auto box = MakeMessageBox(content);
        for (QAbstractButton *button : box->buttons())
            iconButtons += !button->icon().isNull();
    }
    // The original style is put back before the checks, so a failing QVERIFY does not leave the
    // icon style in place for later tests.
    QApplication::setStyle(QStyleFactory::create(styleName));
    QVERIFY(styleAddsIcons);
    QCOMPARE(iconButtons, 0);
}

// A window manager draws the title in its own font between its buttons; the
// box is wide enough for the title and four square buttons in the desktop's
// title font and in the box's own, bold as title bars are.
void TFormTest::boxesAreWideEnoughForTheirTitle()
{
    // The empty and one-letter texts give boxes whose text is much narrower than the title, where
    // the title alone must set the width.
    const TMessageBoxContent contents[] = {ErrorBoxContent("File not found"), ErrorBoxContent(""), ErrorBoxContent("x"),
                                           AboutBoxContent()};
    for (const TMessageBoxContent &content : contents) {
        const auto box = MakeMessageBox(content);
        box->show();
        // Waits for the box to be exposed, so its width is the one it has on screen.
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        for (QFont font : {QFontDatabase::systemFont(QFontDatabase::TitleFont), box->font()}) {
            font.setBold(true);
            const QFontMetrics metrics(font);
            // The room needed is the title's width plus four squares, each as wide as the font's
            // line height.
            const int needed = metrics.horizontalAdvance(QStringLiteral("Zengerő 1.0")) + 4 * metrics.height();
            QVERIFY2(box->width() >= needed, qPrintable(QStringLiteral("\"%1\": %2 < %3 in %4")
                                                            .arg(QString::fromStdString(content.Text))
                                                            .arg(box->width())
                                                            .arg(needed)
                                                            .arg(font.toString())));
        }
        box->close();
    }
}

void TFormTest::errorBoxText_data()
{
    QTest::addColumn<std::exception_ptr>("failure");
    QTest::addColumn<QString>("shown");
    // Wraps the message in an EZengeroError and returns it as an exception_ptr, as ReportFailure
    // receives it.
    const auto failure = [](const char *message) { return std::make_exception_ptr(EZengeroError(message)); };
    // A period is added after a letter, a digit or a slash, but not after a period, a hyphen, a
    // blank or a closing bracket, and an empty message stays empty.
    QTest::newRow("letter gets a period") << failure("File not found") << "File not found.";
    QTest::newRow("digit gets a period") << failure("Error 103") << "Error 103.";
    QTest::newRow("slash (47) gets a period") << failure("a/") << "a/.";
    QTest::newRow("period gets none") << failure("Stream write error.") << "Stream write error.";
    QTest::newRow("hyphen (45) gets none") << failure("a-") << "a-";
    QTest::newRow("blank gets none") << failure("a ") << "a ";
    QTest::newRow("closing bracket gets none") << failure("(a)") << "(a)";
    QTest::newRow("empty stays empty") << failure("") << "";
    QTest::newRow("accented letter gets a period") << failure("hibás fájlnév: ő") << "hibás fájlnév: ő.";
    // std::bad_alloc is reported with its own fixed text rather than a message of its own.
    QTest::newRow("out of memory") << std::make_exception_ptr(std::bad_alloc()) << "Out of memory.";
}

void TFormTest::errorBoxText()
{
    QFETCH(std::exception_ptr, failure);
    QFETCH(QString, shown);
    TRecordedMessageBoxes boxes;
    // Reports the failure while the boxes are recorded, so the box's text, title and icon can be
    // read back.
    ReportFailure(failure);
    QCOMPARE(boxes.shown.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(boxes.shown.front().Text), shown);
    QCOMPARE(boxes.shown.front().Title, std::string("Zengerő 1.0"));
    QCOMPARE(boxes.shown.front().Icon, TMessageBoxIcon::Stop);
}

namespace {

class TThrowingObject : public QObject {
public:
    // Throws out of event() for a User event, so the exception leaves Qt's event delivery.
    bool event(QEvent *event) override
    {
        // The test expects this exception to show "File not found." in the error box.
        if (event->type() == QEvent::User)
            throw EInOutError(2);
        return QObject::event(event);
    }
};

} // namespace

void TFormTest::failureLeavingAnEventReachesTheErrorBox()
{
    TRecordedMessageBoxes boxes;
    TThrowingObject thrower;
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    // Delivers the posted event now, so the box is recorded before the checks below.
    QCoreApplication::sendPostedEvents(&thrower);
    QCOMPARE(boxes.shown.size(), std::size_t{1});
    QCOMPARE(boxes.shown.front().Text, std::string("File not found."));

    // The program goes on: the next event is handled as usual.
    bool later = false;
    // A zero-delay timer firing afterwards shows that the event loop still runs after the
    // exception.
    QTimer::singleShot(0, [&] { later = true; });
    QTRY_VERIFY(later);
}

void TFormTest::realBoxesAreModalWithOneOkButton()
{
    // The box is only built, not shown, so its properties can be read without a modal loop.
    const auto box = MakeMessageBox(ErrorBoxContent("File not found"));
    QCOMPARE(box->windowTitle(), QStringLiteral("Zengerő 1.0"));
    QCOMPARE(box->text(), QStringLiteral("File not found."));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->standardButton(box->buttons().front()), QMessageBox::Ok);
    // The single Ok button is also the escape button, so Escape closes the box.
    QCOMPARE(box->escapeButton(), box->buttons().front());
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);

    // The real About box blocks until it is closed, here by Escape.
    int closeAttempts = 0;
    QTimer closer;
    // Presses Escape on any modal box each tick, checking that the modal box is active whenever
    // the main window is.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            QVERIFY(!form_->isActiveWindow() || modal->isActiveWindow());
            QTest::keyClick(modal, Qt::Key_Escape);
        }
        // After about 100 ticks, two seconds at 20 ms, the box is closed directly so the test
        // cannot hang; the count check below then fails.
        if (++closeAttempts > 100 && QApplication::activeModalWidget())
            QApplication::activeModalWidget()->close();
    });
    closer.start(20);
    // Triggers the About command, which shows the real box and blocks until it is closed.
    form_->Nvjegy1->trigger();
    closer.stop();
    QVERIFY(closeAttempts <= 100);
    QVERIFY(!QApplication::activeModalWidget());
}

void TFormTest::gaugeClampsAndPaintsOnlyOnChange()
{
    TGauge *gauge = form_->Gauge1;
    // Handles pending paints first, so the counters see only what the changes below cause.
    QCoreApplication::processEvents();
    testing_support::TPaintCounter counter(gauge);
    // What lies behind the gauge, and the hit list's frame, whose edge lies
    // on its top row, are not painted again with it.
    testing_support::TPaintCounter behind(gauge->parentWidget());
    testing_support::TPaintCounter frame(form_->GroupBox2);

    // 150 is clamped to 100 and causes exactly one paint, of the gauge only.
    gauge->SetProgress(150);
    QCOMPARE(gauge->Progress(), 100);
    QCOMPARE(counter.paints, 1);
    QCOMPARE(behind.paints, 0);
    QCOMPARE(frame.paints, 0);
    // Setting the value it already holds causes no paint.
    gauge->SetProgress(100);
    QCOMPARE(counter.paints, 1);
    const QImage full = gauge->grab().toImage();
    const QColor bar = gauge->palette().color(QPalette::Highlight);
    // Three pixels in from each end, at mid-height, the full gauge shows the highlight colour.
    QCOMPARE(QColor(full.pixel(3, full.height() / 2)), bar);
    QCOMPARE(QColor(full.pixel(full.width() - 3, full.height() / 2)), bar);

    counter.paints = 0;
    // -5 is clamped to 0, and both ends then show the base colour.
    gauge->SetProgress(-5);
    QCOMPARE(gauge->Progress(), 0);
    QCOMPARE(counter.paints, 1);
    const QImage empty = gauge->grab().toImage();
    const QColor ground = gauge->palette().color(QPalette::Base);
    QCOMPARE(QColor(empty.pixel(3, empty.height() / 2)), ground);
    QCOMPARE(QColor(empty.pixel(empty.width() - 3, empty.height() / 2)), ground);
}

// A change repaints only what it can alter; the window must then show
// exactly what a paint of the whole gauge gives, whichever value came
// before: single steps up, jumps both ways, the ends.
void TFormTest::gaugeChangesShowWhatAWholePaintShows()
{
    TGauge *gauge = form_->Gauge1;
    QCoreApplication::processEvents();
    // Steps 0 to 100 one at a time, then jumps both ways and between the two ends.
    std::vector<int> values;
    for (int value = 0; value <= 100; ++value)
        values.push_back(value);
    for (int value : {37, 38, 0, 64, 45, 55, 50, 100, 99, 1, 0, 100})
        values.push_back(value);
    const QRect area(gauge->mapTo(form_.get(), QPoint(0, 0)), gauge->size());
    // Grabs the gauge's area from the window on screen, as drawn, converted to one format so the
    // two grabs compare pixel by pixel.
    const auto onScreen = [&] {
        return form_->screen()
            ->grabWindow(form_->winId(), area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    for (int value : values) {
        gauge->SetProgress(value);
        const QImage shown = onScreen();
        // repaint() paints the whole gauge at once, giving the reference to compare the changed
        // picture with.
        gauge->repaint();
        const QImage whole = onScreen();
        QVERIFY(!whole.isNull());
        if (shown != whole) {
            // On a mismatch both images are saved to the temporary folder for inspection before
            // the test fails.
            shown.save(QDir::temp().filePath("gauge-shown.png"));
            whole.save(QDir::temp().filePath("gauge-whole.png"));
            QFAIL(qPrintable(QStringLiteral("after SetProgress(%1) the gauge shows other pixels than a paint of the "
                                            "whole gauge; both saved as gauge-*.png in the temporary folder")
                                 .arg(value)));
        }
    }
}

void TFormTest::pictureIsStretchedAndLetsTheFrameShowThrough()
{
    TPicture *picture = form_->Image1;
    // A 300 by 300 image is shown stretched to the control's 121 by 137 pixels.
    QCOMPARE(picture->Image().size(), QSize(300, 300));
    const QImage box = form_->GroupBox1->grab().toImage();
    const QImage shown = box.copy(picture->geometry());
    QCOMPARE(shown.size(), QSize(121, 137));
    // The group box's own surface just left of the picture, on the same row.
    const auto frame = [&](int row) { return QColor(box.pixel(picture->x() - 2, picture->y() + row)); };
    // The white ground in the corners is left out; the books in the middle
    // are drawn.
    QCOMPARE(QColor(shown.pixel(1, 135)), frame(135));
    QCOMPARE(QColor(shown.pixel(119, 2)), frame(2));
    QVERIFY(QColor(shown.pixel(60, 68)) != frame(68));
    QVERIFY(QColor(shown.pixel(60, 68)) != QColor(Qt::white));
}

void TFormTest::smallWindowScrollsAndControlsStayPut()
{
    TForm1 &f = *form_;
    const QRect listPlace = f.ListBox1->geometry();
    // At 200 by 300 both scroll bars appear, and the list keeps its place in the scrolled content
    // instead of being moved.
    f.resize(200, 300);
    QTRY_VERIFY(f.ScrollBox()->verticalScrollBar()->isVisible());
    QVERIFY(f.ScrollBox()->horizontalScrollBar()->isVisible());
    QCOMPARE(f.ListBox1->geometry(), listPlace);

    // At 800 by 900 both scroll bars go away, and the list still keeps its place.
    f.resize(800, 900);
    QTRY_VERIFY(!f.ScrollBox()->verticalScrollBar()->isVisible());
    QVERIFY(!f.ScrollBox()->horizontalScrollBar()->isVisible());
    QCOMPARE(f.ListBox1->geometry(), listPlace);
}

namespace {

// The image rows within `area` that hold ink: pixels much darker than white.
int InkRows(const QImage &image, QRect area)
{
    // A row counts once: the inner loop stops at its first pixel with lightness below 160.
    int rows = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (QColor(image.pixel(x, y)).lightness() < 160) {
                ++rows;
                break;
            }
    return rows;
}

} // namespace

// The hit list draws "ŐŰma" whole: its row holds as many rows of ink as the
// text drawn with room to spare.
void TFormTest::hitListRowsShowAccentsOnCapitals()
{
    TListBox *list = form_->ListBox1;
    // Appended as bytes, which the list decodes before drawing.
    list->Append("\xD5\xDBma"); // ŐŰma in Windows-1250
    QCoreApplication::processEvents();
    const QRect row = list->visualRect(list->model()->index(0, 0));
    // A hit-list row is 13 pixels high.
    QCOMPARE(row.height(), 13);

    // The same text drawn on a white 100 by 40 image with its baseline at 25 has room above and
    // below, so none of its ink is cut off.
    QImage free(100, 40, QImage::Format_RGB32);
    free.fill(Qt::white);
    {
        QPainter painter(&free);
        painter.setFont(list->font());
        painter.setPen(Qt::black);
        painter.drawText(10, 25, QStringLiteral("ŐŰma"));
    }
    const int whole = InkRows(free, free.rect());
    // The reference must be taller than the font's ascent, so a row that cuts off the accents
    // above the capitals would show fewer ink rows.
    QVERIFY(whole > QFontMetrics(list->font()).ascent());
    const QImage shown = list->viewport()->grab().toImage();
    QCOMPARE(InkRows(shown, row), whole);
}

void TFormTest::pasteKeepsTheFirstLine_data()
{
    // Each row gives the text before, the cursor position, the clipboard text and the expected
    // result.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    // Only the text before the first CR or LF is pasted at the cursor; for "into the middle", "x"
    // + "al" + "y" gives "xaly".
    QTest::newRow("CR LF") << "" << 0 << "alma\r\nkörte\r\n"
                           << "alma";
    QTest::newRow("LF") << "" << 0 << "alma\nkörte"
                        << "alma";
    QTest::newRow("lone CR") << "" << 0 << "alma\rkörte"
                             << "alma";
    // A break at the very start pastes nothing.
    QTest::newRow("break first") << "" << 0 << "\nalma"
                                 << "";
    QTest::newRow("into the middle") << "xy" << 1 << "al\nma"
                                     << "xaly";
    QTest::newRow("no break") << "xy" << 2 << "alma"
                              << "xyalma";
}

void TFormTest::pasteKeepsTheFirstLine()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QLineEdit *edit = form_->Edit1;
    edit->setText(before);
    edit->setFocus();
    edit->setCursorPosition(cursor);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), after);
}

void TFormTest::queryHasNoLengthLimit()
{
    QLineEdit *edit = form_->Edit1;
    // 11111 copies of a nine-character word plus "alma" make 100003 characters, well over
    // QLineEdit's default maximum length of 32767.
    const QString query = QStringLiteral("szerelem ").repeated(11111) + QStringLiteral("alma");
    edit->setFocus();
    QApplication::clipboard()->setText(query);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // The whole text is kept, and its end shows nothing was cut off.
    QCOMPARE(edit->text().size(), query.size());
    QVERIFY(edit->text().endsWith(QStringLiteral("alma")));
}

void TFormTest::searchShowsTheTopOfTheList_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("scrolled by the wheel") << "wheel";
    QTest::newRow("after End") << "End";
    QTest::newRow("a row selected") << "selected";
}

// Whatever the list showed before, a search shows the new hits from the
// first; the list is cleared, as a list box's are.
void TFormTest::searchShowsTheTopOfTheList()
{
    QFETCH(QString, how);
    // Builds a word list of 26 × 26 = 676 lines, each two letters followed by "alma", so a search
    // for "alma" fills more rows than the list shows.
    testing_support::TTempDirectory folder;
    std::string words;
    for (char first = 'a'; first <= 'z'; ++first)
        for (char second = 'a'; second <= 'z'; ++second)
            words += std::string{first, second} + "alma\r\n";
    folder.Write("magyarag.dat", words);
    const std::string path = (folder.Path() / "").string();
    // Replaces the window from init() with one that reads this folder, destroying the first
    // window.
    form_ = std::make_unique<TForm1>(*editor_, [path] { return path; });
    QVERIFY(ShowAndActivate(*form_));
    TForm1 &f = *form_;
    TListBox *list = f.ListBox1;
    // The model row under the list's top-left corner is the first visible row.
    const auto firstVisibleRow = [list] { return list->indexAt(QPoint(2, 2)).row(); };
    f.Edit1->setText(QStringLiteral("alma"));
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    QCOMPARE(list->Count(), 26 * 26);
    QCOMPARE(firstVisibleRow(), 0);

    if (how == QLatin1String("wheel")) {
        const QPoint at = list->viewport()->rect().center();
        // Ten wheel notches of -120 each scroll the list down.
        for (int notch = 0; notch < 10; ++notch) {
            QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(list->viewport(), &wheel);
        }
    } else if (how == QLatin1String("End")) {
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_End);
    } else {
        // Row 300 is made current and scrolled into view, so a selection does not bring the list
        // back to the top by itself.
        list->setCurrentIndex(list->model()->index(300, 0));
        list->scrollTo(list->currentIndex());
    }
    // Makes sure the list really scrolled, or the check after the second search would prove
    // nothing.
    QVERIFY2(firstVisibleRow() > 0, "the list did not scroll");

    f.Button1->setFocus();
    // Space on the focused button runs the same search again, which must show the same 676 hits
    // from the first row with the scroll bar at 0.
    QTest::keyClick(f.Button1, Qt::Key_Space);
    QCOMPARE(list->Count(), 26 * 26);
    QCOMPARE(firstVisibleRow(), 0);
    QCOMPARE(list->verticalScrollBar()->value(), 0);
}

ZENGERO_WINDOW_TEST_MAIN(TFormTest)
#include "FormTest.moc"
