// The window reads its word lists from, and writes its hit list to, its
// program folder, whatever the current directory. Each test gives a window a
// fresh folder of its own and runs from another current directory;
// RealProgramTest.sh runs the real program that way.

#include "tests/support/DecomposedLetters.h"
#include "tests/support/CurrentDirectory.h"
#include "tests/support/PaintCounter.h"
#include "tests/support/ReadBytes.h"
#include "tests/support/TempDirectory.h"
#include "export/HitListFile.h"
#include "search/Dictionaries.h"
#include "search/WordMatching.h"
#include "window/FormDescription.h"
#include "window/qt/Form1.h"
#include "window/qt/Gauge.h"
#include "window/qt/ListBox.h"
#include "window/qt/RadioButton.h"
#include "window/qt/SpinEdit.h"
#include "tests/window/qt/FormFixture.h"
#include "WindowTestSupport.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

using namespace zengero;
using testing_support::ShowAndActivate;
using testing_support::TRecordedMessageBoxes;
using testing_support::TRecordingEditor;
namespace fs = std::filesystem;

namespace {

// "kalács" and its rhymes in Windows-1250, with a duplicate and two misses.
// Octal escapes, since a hexadecimal one would take the "c" after it.
const std::string kQueryBytes = "kal\341cs";
const std::string kExtendedList = "kal\341cs\r\n"
                                  "h\341z\r\n"
                                  "pal\341cs\r\n"
                                  "f\365kal\341cs\r\n"
                                  "almafa\r\n"
                                  "kal\341cs\r\n";
const std::vector<std::string> kExpectedHits = {"kal\341cs", "pal\341cs", "f\365kal\341cs", "kal\341cs"};

// The one word of the list a test writes for the table's row `i`.
std::string ListWord(std::size_t i)
{
    std::string word = "lista";
    word += std::to_string(i);
    return word;
}

} // namespace

class TProgramFolderTest : public QObject, testing_support::TFormFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void searchThenSave();
    void eachRadioButtonSearchesItsOwnList();
    void saveBeforeAnySearch();
    void saveOntoADirectoryFails();
    void missingWordListEmptiesTheListAndKeepsTheCaption();
    void clickOnKeresdClampsTheBoxBeingEdited();
    void longQuerySearchesWhole();
    void decomposedAccentsFindWhatComposedOnesFind();
    void gaugePaintsOncePerPercent();
    void altKEndsTheProgram();
    void closingTheWindowEndsTheProgram();

private:
    void Search(const QString &query);
    fs::path Folder() const { return folder_->Path(); }
    std::string SavedPath() const { return (Folder() / "kimenet.txt").string(); }
    int RunProgramAndEnd(const std::function<void(TForm1 &)> &end);
};

// A window whose program folder is a fresh one, shown while the current
// directory is another.
void TProgramFolderTest::init()
{
    UseFreshProgramFolder();
    RunFromElsewhere();
    RecordMessageBoxes();
    QVERIFY(ShowAndActivate(CreateForm()));
}

void TProgramFolderTest::cleanup()
{
    TearDownForm();
}

void TProgramFolderTest::Search(const QString &query)
{
    // keyClicks types ASCII only.
    form_->Edit1->setText(query);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
}

void TProgramFolderTest::searchThenSave()
{
    folder_->Write("magyarag.dat", kExtendedList);
    TForm1 &form = *form_;
    Search(QStringLiteral("kalács"));
    QCOMPARE(boxes_->shown.size(), std::size_t{0});
    QCOMPARE(form.ListBox1->Items(), kExpectedHits);
    QCOMPARE(form.ListBox1->model()->index(2, 0).data().toString(), QStringLiteral("főkalács"));
    QCOMPARE(form.GroupBox2->title(), QStringLiteral("Találatok: 4 db"));

    // The same search again lists the hits once, not twice.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.ListBox1->Items(), kExpectedHits);

    // Changing the query afterwards does not change what is saved.
    form.Edit1->setText(QStringLiteral("alma"));
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    std::string expected;
    for (const std::string &hit : kExpectedHits)
        expected += hit + "\r\n";
    QCOMPARE(testing_support::ReadBytes(SavedPath()), expected);
    QCOMPARE(editor_->opened, std::vector<std::string>{SavedPath()});
    QVERIFY(!fs::exists(fs::current_path() / "kimenet.txt"));
}

// Each row of the word-list table has its radio button, found by the name
// the description gives it, and checking it searches that row's file.
void TProgramFolderTest::eachRadioButtonSearchesItsOwnList()
{
    for (std::size_t i = 0; i < kDictionaries.size(); ++i)
        folder_->Write(kDictionaries[i].FileName, ListWord(i) + "\r\n");
    const auto buttons = RadioButtons();
    QCOMPARE(buttons.size(), kDictionaries.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto *button = form_->findChild<TRadioButton *>(QString::fromUtf8(buttons[i]->Name));
        QVERIFY(button);
        QCOMPARE(button->text(), QString::fromUtf8(kDictionaries[i].RadioCaption));
        // On the indicator: a widened button takes clicks on its text only.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, 8));
        QVERIFY(button->isChecked());
        Search(QString::fromStdString(ListWord(i)));
        QCOMPARE(boxes_->shown.size(), std::size_t{0});
        QCOMPARE(form_->ListBox1->Items(), std::vector<std::string>{ListWord(i)});
    }
}

void TProgramFolderTest::clickOnKeresdClampsTheBoxBeingEdited()
{
    // Letter overlaps of 100, 90 and 80 percent with the query, all sharing
    // its last eight letters.
    folder_->Write("magyarag.dat", "abcdefghij\r\nxbcdefghij\r\nxxcdefghij\r\n");
    TForm1 &form = *form_;
    form.Edit1->setText(QStringLiteral("abcdefghij"));
    form.SpinEdit4->setFocus();
    form.SpinEdit4->selectAll();
    QTest::keyClicks(form.SpinEdit4, QStringLiteral("99"));
    // The press gives the button the focus, so the box is clamped to its
    // maximum before the search reads it.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(boxes_->shown.size(), std::size_t{0});
    QCOMPARE(form.SpinEdit4->text(), QStringLiteral("90"));
    QCOMPARE(form.ListBox1->Items(), (std::vector<std::string>{"abcdefghij", "xbcdefghij"}));
}

// A query with combining accents, as some keyboards and pastes give it,
// finds what the composed query finds.
void TProgramFolderTest::decomposedAccentsFindWhatComposedOnesFind()
{
    const auto &letters = testing_support::kDecomposedLetters;
    std::string list;
    for (const auto &letter : letters)
        list += std::string("kh") + letter.Byte + "z\r\nakh" + letter.Byte + "z\r\nkhaz\r\n";
    folder_->Write("magyarag.dat", list);
    TForm1 &form = *form_;
    for (const auto &letter : letters) {
        const std::vector<std::string> expected{std::string("kh") + letter.Byte + "z",
                                                std::string("akh") + letter.Byte + "z"};
        Search(QStringLiteral("kh") + QChar(letter.Composed) + QStringLiteral("z"));
        QCOMPARE(form.ListBox1->Items(), expected);
        Search(QStringLiteral("kh") + QChar(letter.Base) + QChar(letter.Mark) + QStringLiteral("z"));
        QCOMPARE(form.ListBox1->Items(), expected);
        QCOMPARE(form.GroupBox2->title(), QStringLiteral("Találatok: 2 db"));
    }
    QCOMPARE(boxes_->shown.size(), std::size_t{0});
}

// A pasted query of 100,003 characters is searched whole: its rhymes are
// those of "alma", as the engine finds them, not those of a cut "szerele".
void TProgramFolderTest::longQuerySearchesWhole()
{
    const std::vector<std::string> words = {"alma", "birsalma", "p\xE1lma", "szalma",
                                            "tele", "szerele",  "mele",     "ablak"};
    std::string list;
    for (const std::string &word : words)
        list += word + "\r\n";
    folder_->Write("magyarag.dat", list);
    TForm1 &form = *form_;

    std::string query;
    for (int i = 0; i < 11111; ++i)
        query += "szerelem ";
    query += "alma";
    form.Edit1->setFocus();
    QApplication::clipboard()->setText(QString::fromStdString(query));
    QTest::keyClick(form.Edit1, Qt::Key_V, Qt::ControlModifier);
    form.SpinEdit4->setFocus();
    form.SpinEdit4->selectAll();
    QTest::keyClicks(form.SpinEdit4, QStringLiteral("0"));
    QTest::mouseClick(form.Button1, Qt::LeftButton);

    const TSearchSettings settings{3, 0, 3, 50};
    std::vector<std::string> expected;
    for (const std::string &word : words)
        if (WordMatches(word, query, settings))
            expected.push_back(word);
    QCOMPARE(boxes_->shown.size(), std::size_t{0});
    QCOMPARE(expected, (std::vector<std::string>{"alma", "birsalma", "p\xE1lma", "szalma"}));
    QCOMPARE(form.ListBox1->Items(), expected);
}

void TProgramFolderTest::saveBeforeAnySearch()
{
    folder_->Write("kimenet.txt", "an older, longer hit list\r\n");
    TForm1 &form = *form_;
    form.Button2->setFocus();
    QTest::keyClick(form.Button2, Qt::Key_Space);
    QTest::keyClick(form.Button2, Qt::Key_Return);
    QCOMPARE(boxes_->shown.size(), std::size_t{0});
    QCOMPARE(fs::file_size(SavedPath()), std::uintmax_t{0});
    QCOMPARE(editor_->opened, (std::vector<std::string>{SavedPath(), SavedPath()}));
}

void TProgramFolderTest::saveOntoADirectoryFails()
{
    folder_->Write("magyarag.dat", kExtendedList);
    fs::create_directory(SavedPath());
    TForm1 &form = *form_;
    Search(QStringLiteral("kalács"));
    QCOMPARE(boxes_->shown.size(), std::size_t{0});

    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QCOMPARE(boxes_->shown.size(), std::size_t{1});
    const QString text = QString::fromStdString(boxes_->shown.front().Text);
    const QString path = QString::fromStdString(SavedPath());
    QVERIFY2(text.startsWith("Cannot create file \"" + path + "\". "), qPrintable(text));
    QVERIFY2(text.endsWith('.') && !text.endsWith(".."), qPrintable(text));
    QCOMPARE(boxes_->shown.front().Icon, TMessageBoxIcon::Stop);
    QVERIFY(editor_->opened.empty());
    QCOMPARE(form.ListBox1->Items(), kExpectedHits);
    QCOMPARE(form.GroupBox2->title(), QStringLiteral("Találatok: 4 db"));
}

void TProgramFolderTest::missingWordListEmptiesTheListAndKeepsTheCaption()
{
    folder_->Write("magyarag.dat", kExtendedList);
    TForm1 &form = *form_;
    Search(QStringLiteral("kalács"));
    QCOMPARE(form.ListBox1->Count(), 4);

    QTest::mouseClick(form.RadioButton3, Qt::LeftButton, {}, QPoint(6, 8));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(boxes_->shown.size(), std::size_t{1});
    QCOMPARE(boxes_->shown.front().Text, std::string("File not found."));
    QCOMPARE(form.ListBox1->Count(), 0);
    QCOMPARE(form.GroupBox2->title(), QStringLiteral("Találatok: 4 db"));
    // The window stays usable.
    QTest::mouseClick(form.RadioButton2, Qt::LeftButton, {}, QPoint(6, 8));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.ListBox1->Count(), 4);
}

void TProgramFolderTest::gaugePaintsOncePerPercent()
{
    // Twice the nominal length of the Hungarian list, every line a hit.
    const int lines = 2 * kDictionaries[0].NominalWordCount;
    std::string list;
    for (int i = 0; i < lines; ++i)
        list += kQueryBytes + "\r\n";
    folder_->Write("magyar.dat", list);
    TForm1 &form = *form_;
    QTest::mouseClick(form.RadioButton1, Qt::LeftButton, {}, QPoint(6, 8));
    form.Edit1->setText(QStringLiteral("kalács"));
    QCoreApplication::processEvents();

    testing_support::TPaintCounter counter(form.Gauge1);
    const auto start = std::chrono::steady_clock::now();
    form.Button1->click();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    qInfo("%d hits listed in %lld ms", lines,
          static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));

    QCOMPARE(boxes_->shown.size(), std::size_t{0});
    QCOMPARE(counter.paints, 100);
    QCOMPARE(form.Gauge1->Progress(), 100);
    QCOMPARE(form.ListBox1->Count(), lines);
    QCOMPARE(form.GroupBox2->title(), QStringLiteral("Találatok: %1 db").arg(lines));
}

// Runs the program's start-up and message loop, doing `end` to its main
// window once that is active. Returns the exit code; 99 when the loop had to
// be ended from outside.
int TProgramFolderTest::RunProgramAndEnd(const std::function<void(TForm1 &)> &end)
{
    form_.reset();
    bool ended = false;
    QTimer::singleShot(0, [&] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *form = qobject_cast<TForm1 *>(window); form && QTest::qWaitForWindowActive(form)) {
                end(*form);
                ended = true;
            }
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    const int exitCode = RunZengero(*static_cast<TZengeroApplication *>(QCoreApplication::instance()));
    if (!ended)
        return -1;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<TForm1 *>(window))
            return -2;
    return exitCode;
}

void TProgramFolderTest::altKEndsTheProgram()
{
    QCOMPARE(RunProgramAndEnd([](TForm1 &form) { QTest::keyClick(&form, Qt::Key_K, Qt::AltModifier); }), 0);
}

void TProgramFolderTest::closingTheWindowEndsTheProgram()
{
    QCOMPARE(RunProgramAndEnd([](TForm1 &form) { form.close(); }), 0);
}

ZENGERO_WINDOW_TEST_MAIN(TProgramFolderTest)
#include "ProgramFolderTest.moc"
