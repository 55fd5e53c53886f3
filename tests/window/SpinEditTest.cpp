/*
 * Tests ParseInteger and the TSpinEdit box that reads its value through it. Reading the value
 * never rewrites the text, and arrow keys and arrow buttons step from the value read, staying in
 * range. Page keys and the wheel do nothing, and leaving the box clamps only text that parses as
 * an integer. As the checks show, TSpinEdit takes the minimum, the maximum, the starting value and
 * the parent, in that order.
 */
#include "window/IntegerText.h"
#include "window/SpinEdit.h"
#include "WindowTestSupport.h"

#include <QLineEdit>
#include <QStyleOptionSpinBox>

#include <optional>

using namespace zengero;

class TSpinEditTest : public QObject {
    Q_OBJECT
private slots:
    void parsesIntegerText_data();
    void parsesIntegerText();
    void readingNeverChangesTheText();
    void arrowsStepFromTheValueReadAndClamp_data();
    void arrowsStepFromTheValueReadAndClamp();
    void pageKeysAndWheelDoNotStep();
    void leavingClampsIntegersAndKeepsOtherText_data();
    void leavingClampsIntegersAndKeepsOtherText();
};

// Lets QFETCH and addColumn carry std::optional values.
Q_DECLARE_METATYPE(std::optional<std::int32_t>)

void TSpinEditTest::parsesIntegerText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<std::int32_t>>("value");
    const std::optional<std::int32_t> none;
    QTest::newRow("digits") << "42" << std::optional<std::int32_t>(42);
    QTest::newRow("leading blanks and sign") << "   -7" << std::optional<std::int32_t>(-7);
    QTest::newRow("plus sign") << "+15" << std::optional<std::int32_t>(15);
    QTest::newRow("leading zeros") << "0007" << std::optional<std::int32_t>(7);
    QTest::newRow("largest") << "2147483647" << std::optional<std::int32_t>(2147483647);
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in int.
    QTest::newRow("smallest") << "-2147483648" << std::optional<std::int32_t>(-2147483647 - 1);
    QTest::newRow("dollar hex") << "$1F" << std::optional<std::int32_t>(31);
    QTest::newRow("x hex") << "X10" << std::optional<std::int32_t>(16);
    QTest::newRow("0x hex") << "0xa" << std::optional<std::int32_t>(10);
    QTest::newRow("negative hex") << "-$10" << std::optional<std::int32_t>(-16);
    // Hex reads up to eight digits as a 32-bit pattern, so all ones gives -1. Decimal beyond the
    // range is rejected.
    QTest::newRow("hex 32-bit pattern") << "$FFFFFFFF" << std::optional<std::int32_t>(-1);
    QTest::newRow("empty") << "" << none;
    QTest::newRow("blanks only") << "   " << none;
    QTest::newRow("lone sign") << "-" << none;
    QTest::newRow("decimal comma") << "1,5" << none;
    QTest::newRow("decimal point") << "1.5" << none;
    QTest::newRow("trailing blank") << "12 " << none;
    QTest::newRow("blank after sign") << "- 3" << none;
    QTest::newRow("two signs") << "--3" << none;
    QTest::newRow("beyond 32 bits") << "2147483648" << none;
    QTest::newRow("below 32 bits") << "-2147483649" << none;
    QTest::newRow("nine hex digits") << "$100000000" << none;
    QTest::newRow("prefix without digits") << "0x" << none;
    // Hex letters count only after a $, X or 0x prefix.
    QTest::newRow("hex letter without prefix") << "1F" << none;
    QTest::newRow("non-ASCII digit") << "١" << none;
}

void TSpinEditTest::parsesIntegerText()
{
    QFETCH(QString, text);
    QFETCH(std::optional<std::int32_t>, value);
    QCOMPARE(ParseInteger(text.toStdString()), value);
}

void TSpinEditTest::readingNeverChangesTheText()
{
    QWidget parent;
    TSpinEdit box(3, 50, 3, &parent);
    QCOMPARE(box.text(), QStringLiteral("3"));
    box.SetText("99");
    // Value is not clamped: 99 comes back although the maximum is 50.
    QCOMPARE(box.Value(), 99);
    box.SetText("abc");
    // Text that is no integer reads as the minimum, 3, and the text itself stays.
    QCOMPARE(box.Value(), 3);
    QCOMPARE(box.text(), QStringLiteral("abc"));
}

void TSpinEditTest::arrowsStepFromTheValueReadAndClamp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("useButton");
    QTest::addColumn<QString>("shown");
    QTest::newRow("up key") << "7" << true << false << "8";
    QTest::newRow("down key") << "7" << false << false << "6";
    QTest::newRow("up button") << "7" << true << true << "8";
    QTest::newRow("down button") << "7" << false << true << "6";
    QTest::newRow("up at the maximum") << "20" << true << true << "20";
    QTest::newRow("down at the minimum") << "2" << false << true << "2";
    // Empty text reads as the minimum 2, so Up gives 3.
    QTest::newRow("empty box steps from the minimum") << "" << true << false << "3";
    // "1,5" reads as 2, and Down stays at the minimum.
    QTest::newRow("other text steps from the minimum") << "1,5" << false << false << "2";
    // 30 steps down to 29, which is then clamped to the maximum 20.
    QTest::newRow("value above the range") << "30" << false << false << "20";
}

void TSpinEditTest::arrowsStepFromTheValueReadAndClamp()
{
    QFETCH(QString, text);
    QFETCH(bool, up);
    QFETCH(bool, useButton);
    QFETCH(QString, shown);

    QWidget window;
    window.resize(200, 100);
    TSpinEdit box(2, 20, 3, &window);
    // A fixed size, so the style's arrow rectangles are computed for a known box.
    box.setGeometry(10, 10, 49, 22);
    QVERIFY(testing_support::ShowAndActivate(window));
    box.setFocus();
    box.SetText(text);
    if (useButton) {
        QStyleOptionSpinBox option;
        option.initFrom(&box);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        // Asks the style where it draws the chosen arrow button, then clicks its centre.
        const QRect arrow = box.style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                        up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, &box);
        QTest::mouseClick(&box, Qt::LeftButton, {}, arrow.center());
    } else {
        QTest::keyClick(&box, up ? Qt::Key_Up : Qt::Key_Down);
    }
    QCOMPARE(box.text(), shown);
}

void TSpinEditTest::pageKeysAndWheelDoNotStep()
{
    QWidget window;
    TSpinEdit box(0, 90, 10, &window);
    QVERIFY(testing_support::ShowAndActivate(window));
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_PageUp);
    QTest::keyClick(&box, Qt::Key_PageDown);
    // A wheel delta of 120 is one notch upward.
    QWheelEvent wheel(QPointF(5, 5), box.mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &wheel);
    // The box still shows its starting value 10 after both page keys and the wheel.
    QCOMPARE(box.text(), QStringLiteral("10"));
}

void TSpinEditTest::leavingClampsIntegersAndKeepsOtherText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");
    QTest::newRow("above the maximum") << "25" << "20" << 20;
    QTest::newRow("below the minimum") << "1" << "2" << 2;
    // "-$7" reads as -7, below the minimum, so leaving the box shows 2.
    QTest::newRow("far below, hex") << "-$7" << "2" << 2;
    // Text already in range is kept exactly as typed, spaces and sign included.
    QTest::newRow("inside the range keeps its text") << " +05" << " +05" << 5;
    QTest::newRow("empty stays empty") << "" << "" << 2;
    QTest::newRow("decimal comma stays") << "7,5" << "7,5" << 2;
    // Too large for 32 bits, so it is no integer: kept as typed, and it reads as the minimum.
    QTest::newRow("beyond 32 bits stays") << "99999999999" << "99999999999" << 2;
}

void TSpinEditTest::leavingClampsIntegersAndKeepsOtherText()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, value);

    QWidget window;
    TSpinEdit box(2, 20, 3, &window);
    QLineEdit next(&window);
    next.move(0, 40);
    QVERIFY(testing_support::ShowAndActivate(window));
    box.setFocus();
    box.selectAll();
    // keyClicks with an empty string types nothing and would leave the selected "3", so Delete
    // clears it instead.
    if (typed.isEmpty())
        QTest::keyClick(&box, Qt::Key_Delete);
    else
        QTest::keyClicks(&box, typed);
    // Tab moves the focus to the line edit, and leaving the box is what applies the clamp.
    QTest::keyClick(&box, Qt::Key_Tab);
    QVERIFY(!box.hasFocus());
    QCOMPARE(box.text(), shown);
    QCOMPARE(box.Value(), value);
}

ZENGERO_WINDOW_TEST_MAIN(TSpinEditTest)
#include "SpinEditTest.moc"
