// The window as a screen reader sees it, through Qt's accessibility
// interfaces: names, values and ranges, the hit count in the list's name,
// what is left out and how the radio buttons relate to their frame.
// ScreenReaderTest.sh checks the same through AT-SPI on the real program.

#include "tests/support/TempDirectory.h"
#include "window/qt/Announcement.h"
#include "window/qt/Form1.h"
#include "window/qt/Gauge.h"
#include "window/qt/ListBox.h"
#include "window/qt/Picture.h"
#include "window/qt/RadioButton.h"
#include "window/qt/SpinEdit.h"
#include "tests/window/qt/FormFixture.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

using namespace zengero;
using testing_support::ShowAndActivate;
using testing_support::TRecordedMessageBoxes;
using testing_support::TRecordingEditor;

using TItem = std::pair<int, int>;

namespace {

QAccessibleInterface *Accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString NameOf(QObject *object)
{
    QAccessibleInterface *accessible = Accessible(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

QList<QObject *> ChildrenSeen(QObject *object)
{
    QList<QObject *> children;
    QAccessibleInterface *accessible = Accessible(object);
    for (int i = 0; i < accessible->childCount(); ++i)
        children.append(accessible->child(i)->object());
    return children;
}

// Ends the test run when what it guards has not returned in time: a hang
// fails the suite instead of blocking it.
class TWatchdog {
public:
    TWatchdog(const char *what, std::chrono::seconds limit)
        : thread_([this, what, limit] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                  std::fprintf(stderr, "FAIL: %s did not return within %lld s\n", what,
                               static_cast<long long>(limit.count()));
                  std::_Exit(EXIT_FAILURE);
              }
          })
    {
    }
    ~TWatchdog()
    {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }
    TWatchdog(const TWatchdog &) = delete;
    TWatchdog &operator=(const TWatchdog &) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

TItem Item(const QAccessibleTextInterface &text, int offset, QAccessible::TextBoundaryType boundary,
           QString (QAccessibleTextInterface::*ask)(int, QAccessible::TextBoundaryType, int *, int *) const,
           QString *found)
{
    int start = -7, end = -7;
    *found = (text.*ask)(offset, boundary, &start, &end);
    return {start, end};
}

} // namespace

class TAccessibilityTest : public QObject, testing_support::TFormFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void controlsHaveNames();
    void spinEditsReportValueRangeAndStep_data();
    void spinEditsReportValueRangeAndStep();
    void spinEditsTakeValuesAsTheArrowsDo_data();
    void spinEditsTakeValuesAsTheArrowsDo();
    void gaugeReportsItsValue();
    void hitListIsNamedAfterItsFrame();
    void decorationStaysOutOfTheWay();
    void listScrollBarsHaveAPlaceInTheTree();
    void radioButtonsAreLabelledByTheirFrame();
    void textBoxesAnswerWordsAndSentences_data();
    void textBoxesAnswerWordsAndSentences();
    void textBoxesLocateTheirCharacters();
    void textBoxesReportOneAttributeRun_data();
    void textBoxesReportOneAttributeRun();
    void numberBoxesHoldTheirTextField();
    void searchEndIsHeardWithoutMovingTheFocus();
    void enteringTheListGivesItsFirstRow();

private:
    TSpinEdit *Box(const QString &name) const { return form_->findChild<TSpinEdit *>(name); }
};

void TAccessibilityTest::init()
{
    UseFreshProgramFolder();
    RecordMessageBoxes();
    QVERIFY(ShowAndActivate(CreateForm()));
}

void TAccessibilityTest::cleanup()
{
    TearDownForm();
}

void TAccessibilityTest::controlsHaveNames()
{
    TForm1 &f = *form_;
    const struct {
        QWidget *control;
        const char *name;
    } table[] = {
        {f.Edit1, "A keresett szó, vagy kifejezés"},
        {f.SpinEdit1, "Szóvégi egyezés (betű)"},
        {f.SpinEdit4, "Százalékos egyezés"},
        {f.SpinEdit2, "Minimum szóhossz"},
        {f.SpinEdit3, "Maximum szóhossz"},
        {f.ListBox1, "Találatok"},
        {f.RadioButton1, "Magyar (33 600 szó)"},
        {f.RadioButton2, "Kiterjesztett magyar  (szóvégi ragokkal együtt 105 300 szó)"},
        {f.RadioButton3, "Angol (192 700 szó)"},
        {f.Button1, "Keresd!"},
        {f.Button2, "A találati lista mentése"},
        {f.Gauge1, "Keresés állapota"},
        {f.RadioGroup1, "Szótár kiválasztása"},
        {f.GroupBox1, "Beálítások (ajánlott)"},
    };
    for (const auto &row : table)
        QCOMPARE(NameOf(row.control), QString::fromUtf8(row.name));
    // Every control that takes the focus has a name; none binds an access key.
    for (QWidget *w : f.findChildren<QWidget *>())
        if (w->focusPolicy() != Qt::NoFocus && !qobject_cast<QAbstractSpinBox *>(w->parentWidget())
            && !w->inherits("QScrollBar") && w->isVisibleTo(&f))
            QVERIFY2(!NameOf(w).isEmpty(), qPrintable(w->objectName()));
    for (QLabel *label : f.findChildren<QLabel *>())
        QCOMPARE(label->buddy(), nullptr);
}

void TAccessibilityTest::spinEditsReportValueRangeAndStep_data()
{
    QTest::addColumn<QString>("box");
    // A null text leaves the box as it starts.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::newRow("SpinEdit1 at start") << "SpinEdit1" << QString() << 3 << 2 << 20;
    QTest::newRow("SpinEdit4 at start") << "SpinEdit4" << QString() << 10 << 0 << 90;
    QTest::newRow("SpinEdit2 at start") << "SpinEdit2" << QString() << 3 << 3 << 50;
    QTest::newRow("SpinEdit3 at start") << "SpinEdit3" << QString() << 50 << 3 << 50;
    // The value is read as the search reads it: never clamped, the minimum
    // for text that is no integer.
    QTest::newRow("out of range") << "SpinEdit1"
                                  << "25" << 25 << 2 << 20;
    QTest::newRow("hexadecimal") << "SpinEdit4"
                                 << " $1F" << 31 << 0 << 90;
    QTest::newRow("no integer") << "SpinEdit2"
                                << "abc" << 3 << 3 << 50;
    QTest::newRow("empty") << "SpinEdit3"
                           << "" << 3 << 3 << 50;
}

void TAccessibilityTest::spinEditsReportValueRangeAndStep()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    TSpinEdit *spin = Box(box);
    if (!text.isNull())
        spin->SetText(text);
    QAccessibleInterface *accessible = Accessible(spin);
    QCOMPARE(accessible->role(), QAccessible::SpinBox);
    QAccessibleValueInterface *v = accessible->valueInterface();
    QVERIFY(v);
    QCOMPARE(v->currentValue().toInt(), value);
    QCOMPARE(v->minimumValue().toInt(), minimum);
    QCOMPARE(v->maximumValue().toInt(), maximum);
    QCOMPARE(v->minimumStepSize().toInt(), 1);
    // The value as text is what the box shows; the text interface reads it too.
    QCOMPARE(accessible->text(QAccessible::Value), spin->text());
    QVERIFY(accessible->textInterface());
    QCOMPARE(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()), spin->text());
}

void TAccessibilityTest::spinEditsTakeValuesAsTheArrowsDo_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("after");
    QTest::newRow("in range") << "SpinEdit1"
                              << "3" << QVariant(7) << "7";
    QTest::newRow("above the range") << "SpinEdit1"
                                     << "3" << QVariant(25) << "20";
    QTest::newRow("below the range") << "SpinEdit4"
                                     << "10" << QVariant(-7) << "0";
    QTest::newRow("a fraction") << "SpinEdit4"
                                << "10" << QVariant(41.6) << "42";
    QTest::newRow("far beyond") << "SpinEdit3"
                                << "50" << QVariant(1e300) << "50";
    QTest::newRow("far below") << "SpinEdit2"
                               << "50" << QVariant(-1e300) << "3";
    QTest::newRow("not a number") << "SpinEdit2"
                                  << "5" << QVariant(std::nan("")) << "5";
    QTest::newRow("no number") << "SpinEdit2"
                               << "5" << QVariant(QStringLiteral("abc")) << "5";
}

void TAccessibilityTest::spinEditsTakeValuesAsTheArrowsDo()
{
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QVariant, value);
    QFETCH(QString, after);
    TSpinEdit *spin = Box(box);
    spin->SetText(before);
    QAccessibleValueInterface *v = Accessible(spin)->valueInterface();
    v->setCurrentValue(value);
    QCOMPARE(spin->text(), after);
    QCOMPARE(v->currentValue().toInt(), spin->Value());
}

void TAccessibilityTest::gaugeReportsItsValue()
{
    TGauge *gauge = form_->Gauge1;
    QAccessibleInterface *accessible = Accessible(gauge);
    QCOMPARE(accessible->role(), QAccessible::ProgressBar);
    QAccessibleValueInterface *value = accessible->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 100);
    gauge->SetProgress(37);
    QCOMPARE(value->currentValue().toInt(), 37);
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("37%"));
    QCOMPARE(NameOf(gauge), QStringLiteral("Keresés állapota"));
}

void TAccessibilityTest::hitListIsNamedAfterItsFrame()
{
    TForm1 &f = *form_;
    // Three of the four words rhyme with "alma".
    folder_->Write("magyarag.dat", "alma\r\nszalma\r\nkutya\r\nzalma\r\n");
    f.Edit1->setText(QStringLiteral("alma"));
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    QCOMPARE(f.GroupBox2->title(), QStringLiteral("Találatok: 3 db"));
    QCOMPARE(NameOf(f.ListBox1), QStringLiteral("Találatok: 3 db"));

    f.Edit1->setText(QStringLiteral("kutya"));
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    QCOMPARE(NameOf(f.ListBox1), QStringLiteral("Találatok: 1 db"));

    // A search that fails before its end leaves the frame, and so the name,
    // as they were.
    f.RadioButton3->click();
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    QCOMPARE(boxes_->shown.size(), std::size_t{1});
    QCOMPARE(f.GroupBox2->title(), QStringLiteral("Találatok: 1 db"));
    QCOMPARE(NameOf(f.ListBox1), QStringLiteral("Találatok: 1 db"));
}

void TAccessibilityTest::decorationStaysOutOfTheWay()
{
    TForm1 &f = *form_;
    // The picture is a graphic without a name, its frame labels it not, and
    // the frame does not list it.
    QAccessibleInterface *picture = Accessible(f.Image1);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Name), QString());
    QCOMPARE(picture->text(QAccessible::Description), QString());
    QVERIFY(picture->relations(QAccessible::Label).isEmpty());
    QAccessibleInterface *settings = Accessible(f.GroupBox1);
    QCOMPARE(settings->role(), QAccessible::Grouping);
    QCOMPARE(settings->text(QAccessible::Name), QStringLiteral("Beálítások (ajánlott)"));
    QCOMPARE(ChildrenSeen(f.GroupBox1), (QList<QObject *>{f.Label3, f.SpinEdit1, f.Label6, f.SpinEdit4, f.Label4,
                                                          f.SpinEdit2, f.Label5, f.SpinEdit3}));
    QCOMPARE(settings->indexOfChild(picture), -1);
    QVERIFY(settings->relations(QAccessible::Labelled)
                .contains(std::pair(Accessible(f.SpinEdit1), QAccessible::Relation(QAccessible::Labelled))));

    // The search panel is a layout filler, no frame; its empty label is no
    // child of it for a screen reader; its other children are.
    QCOMPARE(Accessible(f.Panel1)->role(), QAccessible::Client);
    QCOMPARE(Accessible(f.Panel1)->text(QAccessible::Name), QString());
    const QList<QObject *> seen = ChildrenSeen(f.Panel1);
    QCOMPARE(seen, (QList<QObject *>{f.Label2, f.Button1}));
    QCOMPARE(Accessible(f.Panel1)->indexOfChild(Accessible(f.Label7)), -1);
    QCOMPARE(Accessible(f.Panel1)->indexOfChild(Accessible(f.Button1)), 1);
    QCOMPARE(f.Label7->parentWidget(), f.Panel1);
}

namespace {

QStringList *warningsSeen = nullptr;

void RecordWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg && warningsSeen)
        warningsSeen->append(message);
}

} // namespace

// The list's interface knows only its rows; its scroll bars are its
// neighbours for a screen reader, and the way up from them to the window
// is one of children their parents know. Qt complains of one it does not.
void TAccessibilityTest::listScrollBarsHaveAPlaceInTheTree()
{
    TForm1 &f = *form_;
    for (int row = 0; row < 100; ++row)
        f.ListBox1->Append("alma");
    QCoreApplication::processEvents();
    QVERIFY(f.ListBox1->verticalScrollBar()->isVisible());
    QStringList warnings;
    warningsSeen = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(RecordWarning);
    QAccessibleInterface *step = Accessible(f.ListBox1->verticalScrollBar());
    QCOMPARE(step->role(), QAccessible::ScrollBar);
    QList<QObject *> way;
    while (QAccessibleInterface *parent = step->parent()) {
        const int index = parent->indexOfChild(step);
        if (index < 0 || parent->child(index) != step)
            way.append(nullptr);
        way.append(step->object());
        if (parent->object() == &f)
            break;
        step = parent;
    }
    qInstallMessageHandler(previous);
    warningsSeen = nullptr;
    QVERIFY2(!way.contains(nullptr), "a parent on the way does not know its child");
    QVERIFY(way.contains(f.ScrollBox()->widget()));
    QVERIFY(!way.contains(f.ListBox1));
    QCOMPARE(warnings, QStringList());
}

void TAccessibilityTest::radioButtonsAreLabelledByTheirFrame()
{
    TForm1 &f = *form_;
    QAccessibleInterface *frame = Accessible(f.RadioGroup1);
    for (TRadioButton *button : {f.RadioButton1, f.RadioButton2, f.RadioButton3}) {
        QAccessibleInterface *accessible = Accessible(button);
        QCOMPARE(accessible->role(), QAccessible::RadioButton);
        QCOMPARE(accessible->state().checkable, true);
        QCOMPARE(accessible->state().checked, button->isChecked());
        const auto labels = accessible->relations(QAccessible::Label);
        QVERIFY2(labels.contains(std::pair(frame, QAccessible::Relation(QAccessible::Label))),
                 qPrintable(button->objectName()));
        // They stay children of the window, beside the frame.
        QCOMPARE(button->parentWidget(), f.RadioGroup1->parentWidget());
        QVERIFY(ChildrenSeen(button->parentWidget()).contains(button));
    }
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Szótár kiválasztása"));

    // A screen reader checks a radio button as a click does.
    QAccessibleInterface *english = Accessible(f.RadioButton3);
    QVERIFY(english->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    english->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(f.RadioButton3->isChecked());
    QVERIFY(!f.RadioButton2->isChecked());
    QCOMPARE(english->state().checked, true);
}

void TAccessibilityTest::textBoxesAnswerWordsAndSentences_data()
{
    // Which box: the query box, a number box, or that box's text field.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<TItem>("at");
    QTest::addColumn<TItem>("before");
    QTest::addColumn<TItem>("after");
    const TItem none{-1, -1};
    const auto word = static_cast<int>(QAccessible::WordBoundary);
    const auto sentence = static_cast<int>(QAccessible::SentenceBoundary);
    const auto line = static_cast<int>(QAccessible::LineBoundary);
    const QString query = QStringLiteral("ház alma");
    // A word runs from its start to the next word's, the space after it
    // included; the end of the text has the empty item there, except for
    // the line, which holds it; an offset past it has none.
    QTest::newRow("query, word, at 0") << "Edit1" << query << word << 0 << TItem{0, 4} << TItem{0, 0} << TItem{4, 8};
    QTest::newRow("query, word, on the space")
        << "Edit1" << query << word << 3 << TItem{0, 4} << TItem{0, 0} << TItem{4, 8};
    QTest::newRow("query, word, inside") << "Edit1" << query << word << 5 << TItem{4, 8} << TItem{0, 4} << TItem{8, 8};
    QTest::newRow("query, word, at the end")
        << "Edit1" << query << word << 8 << TItem{8, 8} << TItem{4, 8} << TItem{8, 8};
    QTest::newRow("query, word, past the end") << "Edit1" << query << word << 9 << none << none << none;
    // Before the first word, the blanks up to it; a comma goes with its word.
    QTest::newRow("query, word, leading blanks")
        << "Edit1"
        << "  ház, alma" << word << 1 << TItem{0, 2} << TItem{0, 0} << TItem{2, 7};
    QTest::newRow("query, word, before a comma")
        << "Edit1"
        << "  ház, alma" << word << 5 << TItem{2, 7} << TItem{0, 2} << TItem{7, 11};
    QTest::newRow("query, sentence, at 0")
        << "Edit1" << query << sentence << 0 << TItem{0, 8} << TItem{0, 0} << TItem{8, 8};
    QTest::newRow("query, sentence, inside")
        << "Edit1" << query << sentence << 5 << TItem{0, 8} << TItem{0, 0} << TItem{8, 8};
    QTest::newRow("query, sentence, at the end")
        << "Edit1" << query << sentence << 8 << TItem{8, 8} << TItem{0, 8} << TItem{8, 8};
    QTest::newRow("query, sentence, past the end") << "Edit1" << query << sentence << 9 << none << none << none;
    QTest::newRow("query, two sentences") << "Edit1"
                                          << "Ház. Alma" << sentence << 2 << TItem{0, 5} << TItem{0, 0} << TItem{5, 9};
    QTest::newRow("query, line, at 0") << "Edit1" << query << line << 0 << TItem{0, 8} << TItem{0, 0} << TItem{8, 8};
    QTest::newRow("query, line, at the end")
        << "Edit1" << query << line << 8 << TItem{0, 8} << TItem{0, 0} << TItem{8, 8};
    QTest::newRow("query, line, past the end") << "Edit1" << query << line << 9 << none << none << none;
    for (const char *box : {"SpinEdit3", "SpinEdit3 field"}) {
        for (const auto &[name, boundary] : {std::pair("word", word), std::pair("sentence", sentence)}) {
            const QByteArray row = QByteArray(box) + ", " + name;
            QTest::newRow(row + ", at 0") << box << "50" << boundary << 0 << TItem{0, 2} << TItem{0, 0} << TItem{2, 2};
            QTest::newRow(row + ", inside")
                << box << "50" << boundary << 1 << TItem{0, 2} << TItem{0, 0} << TItem{2, 2};
            QTest::newRow(row + ", at the end")
                << box << "50" << boundary << 2 << TItem{2, 2} << TItem{0, 2} << TItem{2, 2};
            QTest::newRow(row + ", past the end") << box << "50" << boundary << 3 << none << none << none;
        }
    }
}

void TAccessibilityTest::textBoxesAnswerWordsAndSentences()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, boundary);
    QFETCH(int, offset);
    QFETCH(TItem, at);
    QFETCH(TItem, before);
    QFETCH(TItem, after);
    QObject *control = form_->Edit1;
    if (box == QLatin1String("Edit1"))
        form_->Edit1->setText(text);
    else {
        Box(QStringLiteral("SpinEdit3"))->SetText(text);
        control = Box(QStringLiteral("SpinEdit3"));
        if (box.endsWith(QLatin1String("field")))
            control = Box(QStringLiteral("SpinEdit3"))->Editor();
    }
    QAccessibleTextInterface *textInterface = Accessible(control)->textInterface();
    QVERIFY(textInterface);
    QCOMPARE(textInterface->text(0, textInterface->characterCount()), text);

    const auto type = static_cast<QAccessible::TextBoundaryType>(boundary);
    QString atText, beforeText, afterText;
    TItem seenAt, seenBefore, seenAfter;
    {
        TWatchdog watchdog("asking a text box for its words and sentences", std::chrono::seconds(20));
        seenAt = Item(*textInterface, offset, type, &QAccessibleTextInterface::textAtOffset, &atText);
        seenBefore = Item(*textInterface, offset, type, &QAccessibleTextInterface::textBeforeOffset, &beforeText);
        seenAfter = Item(*textInterface, offset, type, &QAccessibleTextInterface::textAfterOffset, &afterText);
    }
    QCOMPARE(seenAt, at);
    QCOMPARE(seenBefore, before);
    QCOMPARE(seenAfter, after);
    const auto slice = [&text](TItem item) {
        return item.first < 0 ? QString() : text.mid(item.first, item.second - item.first);
    };
    QCOMPARE(atText, slice(at));
    QCOMPARE(beforeText, slice(before));
    QCOMPARE(afterText, slice(after));
}

// A screen reader shows where a character is and finds the character under
// the mouse; the two agree, from whatever place the cursor is at.
void TAccessibilityTest::textBoxesLocateTheirCharacters()
{
    TForm1 &f = *form_;
    f.Edit1->setText(QStringLiteral("ház alma"));
    QAccessibleTextInterface *text = Accessible(f.Edit1)->textInterface();
    const QRect box(f.Edit1->mapToGlobal(QPoint(0, 0)), f.Edit1->size());
    for (const int cursor : {0, 3, 8}) {
        f.Edit1->setCursorPosition(cursor);
        int left = box.left();
        for (int offset = 0; offset < 8; ++offset) {
            const QRect character = text->characterRect(offset);
            QVERIFY2(box.contains(character), qPrintable(QString::number(offset)));
            QVERIFY(character.left() >= left);
            left = character.right();
            QCOMPARE(text->offsetAtPoint(QPoint(character.left() + 1, character.center().y())), offset);
        }
        QCOMPARE(text->characterRect(8), QRect());
        QCOMPARE(text->cursorPosition(), cursor);
    }
}

void TAccessibilityTest::textBoxesReportOneAttributeRun_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("query") << "Edit1" << QStringLiteral("virág");
    QTest::newRow("a long paste") << "Edit1" << QString(40000, QLatin1Char('a'));
    QTest::newRow("number box") << "SpinEdit3" << QStringLiteral("50");
    QTest::newRow("empty") << "Edit1" << QString();
}

// The text is one run of the box's own attributes, from its first letter
// to its end: a screen reader that is told of an empty run walks the text
// a character at a time and drops its last letter ("virá").
void TAccessibilityTest::textBoxesReportOneAttributeRun()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QObject *control = form_->Edit1;
    if (box == QLatin1String("Edit1"))
        form_->Edit1->setText(text);
    else {
        Box(box)->SetText(text);
        control = Box(box);
    }
    QAccessibleTextInterface *textInterface = Accessible(control)->textInterface();
    const int length = static_cast<int>(text.size());
    for (const int offset : {0, length / 2, std::max(length - 1, 0), length}) {
        int start = -7, end = -7;
        const QString attributes = textInterface->attributes(offset, &start, &end);
        QCOMPARE(TItem(start, end), TItem(0, length));
        QVERIFY2(attributes.contains(QLatin1String("font-family:")), qPrintable(attributes));
        // Each attribute is name:value; the bridge splits on both.
        for (const QString &attribute : attributes.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            QCOMPARE(attribute.count(QLatin1Char(':')), 1);
    }
    int start = -7, end = -7;
    textInterface->attributes(length + 1, &start, &end);
    QCOMPARE(TItem(start, end), TItem(-1, -1));
}

// A number box's text field, which sends the events of its text as the
// box is entered, is the box's child, named after it: a screen reader
// finds it in the tree, not as a nameless object beside it.
void TAccessibilityTest::numberBoxesHoldTheirTextField()
{
    for (TSpinEdit *box : {form_->SpinEdit1, form_->SpinEdit4, form_->SpinEdit2, form_->SpinEdit3}) {
        QAccessibleInterface *accessible = Accessible(box);
        QAccessibleInterface *field = Accessible(box->Editor());
        QCOMPARE(accessible->childCount(), 1);
        QCOMPARE(accessible->child(0), field);
        QCOMPARE(field->parent(), accessible);
        QCOMPARE(accessible->indexOfChild(field), 0);
        QCOMPARE(field->text(QAccessible::Name), NameOf(box));
        QVERIFY(!NameOf(box).isEmpty());
    }
}

namespace {

// Counts the times a widget comes into view, each of which a screen reader
// hears of (ScreenReaderTest.sh hears them through AT-SPI).
class TShowCounter final : public QObject {
public:
    explicit TShowCounter(QWidget *widget) { widget->installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        shown += event->type() == QEvent::Show;
        return false;
    }
};

} // namespace

// A sighted user sees the count change where the frame is; a screen reader
// hears it from a notification that comes into view, and the focus stays on
// the button that was pressed.
void TAccessibilityTest::searchEndIsHeardWithoutMovingTheFocus()
{
    TForm1 &f = *form_;
    QAccessibleInterface *announcement = Accessible(f.Announcement());
    QCOMPARE(announcement->role(), QAccessible::Notification);
    QVERIFY(!f.Announcement()->isVisible());
    TShowCounter counter(f.Announcement());
    folder_->Write("magyarag.dat", "alma\r\nszalma\r\nkutya\r\nzalma\r\n");
    f.Edit1->setText(QStringLiteral("alma"));
    f.Button1->setFocus();
    QTest::keyClick(f.Button1, Qt::Key_Space);
    QCOMPARE(counter.shown, 1);
    QVERIFY(f.Announcement()->isVisible());
    QCOMPARE(announcement->text(QAccessible::Name), QStringLiteral("Találatok: 3 db"));
    QCOMPARE(QApplication::focusWidget(), f.Button1);
    // It takes no room and draws nothing.
    QVERIFY(f.Announcement()->size().isEmpty());

    // The same count again is heard again.
    QTest::keyClick(f.Button1, Qt::Key_Space);
    QCOMPARE(counter.shown, 2);

    // A search that fails says nothing.
    f.RadioButton3->click();
    f.Button1->setFocus();
    QTest::keyClick(f.Button1, Qt::Key_Space);
    QCOMPARE(boxes_->shown.size(), std::size_t{1});
    QCOMPARE(counter.shown, 2);
}

// Entering the list by the keyboard, its first row is current and selected,
// which is what a screen reader reads of it (the order of the focus events
// it hears is ScreenReaderTest.sh's); Down then goes to the second row.
void TAccessibilityTest::enteringTheListGivesItsFirstRow()
{
    TForm1 &f = *form_;
    folder_->Write("magyarag.dat", "alma\r\nszalma\r\nkutya\r\nzalma\r\n");
    f.Edit1->setText(QStringLiteral("alma"));
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    f.ListBox1->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();

    const QModelIndex first = f.ListBox1->model()->index(0, 0);
    QCOMPARE(f.ListBox1->currentIndex(), first);
    QCOMPARE(f.ListBox1->selectionModel()->selectedIndexes(), QModelIndexList{first});
    QAccessibleInterface *row = Accessible(f.ListBox1)->child(0);
    QVERIFY(row);
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("alma"));
    QVERIFY(row->state().focused);
    QVERIFY(row->state().selected);

    QTest::keyClick(f.ListBox1, Qt::Key_Down);
    QCOMPARE(f.ListBox1->currentIndex().row(), 1);
    QCOMPARE(f.ListBox1->selectionModel()->selectedIndexes().size(), 1);
    QCOMPARE(f.ListBox1->selectionModel()->selectedIndexes().front().row(), 1);
}

ZENGERO_WINDOW_TEST_MAIN(TAccessibilityTest)
#include "AccessibilityTest.moc"
