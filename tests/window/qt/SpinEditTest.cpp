/*
 * Tests TSpinEdit and ParseInteger with QTest, feeding each `_data` slot from the shared case
 * tables in `testing_support` so that the matching slot runs once per row. The widget tests build
 * a parent window and, where keys or clicks must reach the box, show and activate it first. They
 * then drive the box with simulated keys, arrow-button clicks or a wheel event and compare the
 * shown text and `Value()`.
 */
#include "tests/support/SpinEditCases.h"
#include "window/IntegerText.h"
#include "window/qt/SpinEdit.h"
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

// Lets QTest columns and QFETCH carry `std::optional<std::int32_t>`; without it the `value` column
// cannot hold the expected parse result.
Q_DECLARE_METATYPE(std::optional<std::int32_t>)

void TSpinEditTest::parsesIntegerText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<std::int32_t>>("value");
    for (const auto &row : testing_support::kIntegerTextCases)
        QTest::newRow(row.Name) << QString::fromUtf8(row.Text) << row.Value;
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
    TSpinEdit box({3, 50, 3}, &parent);
    QCOMPARE(box.text(), QStringLiteral("3"));
    box.SetText("99");
    QCOMPARE(box.Value(), 99);
    // Non-integer text makes `Value()` give 3 here, while the text stays "abc".
    box.SetText("abc");
    QCOMPARE(box.Value(), 3);
    QCOMPARE(box.text(), QStringLiteral("abc"));
}

void TSpinEditTest::arrowsStepFromTheValueReadAndClamp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("useButton");
    QTest::addColumn<QString>("shown");
    for (const auto &row : testing_support::kSteppingCases) {
        // Each stepping case runs twice, once by key and once by arrow button, with the suffix
        // keeping the row names apart. A positive `Steps` picks the up arrow.
        for (const bool useButton : {false, true}) {
            const QByteArray name = QByteArray(row.Name) + (useButton ? " (button)" : " (key)");
            QTest::newRow(name.constData())
                << QString::fromUtf8(row.Text) << (row.Steps > 0) << useButton << QString::fromUtf8(row.Shown);
        }
    }
}

void TSpinEditTest::arrowsStepFromTheValueReadAndClamp()
{
    QFETCH(QString, text);
    QFETCH(bool, up);
    QFETCH(bool, useButton);
    QFETCH(QString, shown);

    QWidget window;
    window.resize(200, 100);
    TSpinEdit box(testing_support::kCaseRange, &window);
    // A fixed geometry gives the style a known box from which to place the arrow sub-controls.
    box.setGeometry(10, 10, 49, 22);
    QVERIFY(testing_support::ShowAndActivate(window));
    box.setFocus();
    box.SetText(text);
    if (useButton) {
        QStyleOptionSpinBox option;
        option.initFrom(&box);
        // Both arrows are marked present and enabled so that `subControlRect` lays out the one to
        // click as the style draws it.
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect arrow = box.style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                        up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, &box);
        // Clicking the centre of the arrow's rectangle, rather than a guessed point, keeps the
        // test independent of the style.
        QTest::mouseClick(&box, Qt::LeftButton, {}, arrow.center());
    } else {
        QTest::keyClick(&box, up ? Qt::Key_Up : Qt::Key_Down);
    }
    QCOMPARE(box.text(), shown);
}

void TSpinEditTest::pageKeysAndWheelDoNotStep()
{
    QWidget window;
    TSpinEdit box({0, 90, 10}, &window);
    QVERIFY(testing_support::ShowAndActivate(window));
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_PageUp);
    QTest::keyClick(&box, Qt::Key_PageDown);
    // A 120-unit angle delta is one standard wheel notch upward.
    QWheelEvent wheel(QPointF(5, 5), box.mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &wheel);
    // The text stays "10" after PageUp, PageDown and the wheel, so none of them stepped.
    QCOMPARE(box.text(), QStringLiteral("10"));
}

void TSpinEditTest::leavingClampsIntegersAndKeepsOtherText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");
    for (const auto &row : testing_support::kLeavingCases)
        QTest::newRow(row.Name) << QString::fromUtf8(row.Typed) << QString::fromUtf8(row.Shown) << int{row.Value};
}

void TSpinEditTest::leavingClampsIntegersAndKeepsOtherText()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, value);

    QWidget window;
    TSpinEdit box(testing_support::kCaseRange, &window);
    // A second widget gives Tab somewhere to move the focus, so the box is actually left.
    QLineEdit next(&window);
    next.move(0, 40);
    QVERIFY(testing_support::ShowAndActivate(window));
    box.setFocus();
    box.selectAll();
    // An empty `typed` value deletes the selection, since typing an empty string would send no key
    // at all.
    if (typed.isEmpty())
        QTest::keyClick(&box, Qt::Key_Delete);
    else
        QTest::keyClicks(&box, typed);
    QTest::keyClick(&box, Qt::Key_Tab);
    QVERIFY(!box.hasFocus());
    QCOMPARE(box.text(), shown);
    QCOMPARE(box.Value(), value);
}

// Runs the tests under the program's own application object.
ZENGERO_WINDOW_TEST_MAIN(TSpinEditTest)
#include "SpinEditTest.moc"
