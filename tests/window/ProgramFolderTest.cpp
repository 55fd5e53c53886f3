// Tests that need the program's own folder: the word lists are read from,
// and the hit list is written to, the folder of the running executable. Each
// test copies this executable with its fixtures into a fresh folder and runs
// the matching *_inFolder function there, from another current directory.

#include "tests/support/PaintCounter.h"
#include "export/HitListFile.h"
#include "search/Dictionaries.h"
#include "search/WordMatching.h"
#include "window/qt/Form1.h"
#include "window/qt/Gauge.h"
#include "window/qt/ListBox.h"
#include "window/qt/RadioButton.h"
#include "window/qt/SpinEdit.h"
#include "WindowTestSupport.h"
#include "tests/support/RunProcess.h"
#include "tests/support/TempDirectory.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using namespace zengero;
using testing_support::ShowAndActivate;
using testing_support::TRecordedMessageBoxes;
using testing_support::TRecordingEditor;
namespace fs = std::filesystem;

namespace {

// Set only in the child process that RunInProgramFolder starts. Its presence tells a test body to
// run itself instead of starting a copy.
const char *const kChildVariable = "ZENGERO_TEST_IN_PROGRAM_FOLDER";

bool InProgramFolder()
{
    return qEnvironmentVariableIsSet(kChildVariable);
}

// "kalács" and its rhymes in Windows-1250, with a duplicate and two misses.
const std::string kQueryBytes = "kal\xE1" "cs";
// Lines end in CRLF as in the program's word lists. kExpectedHits keeps file order, so the
// repeated first line comes back again as the fourth hit.
const std::string kExtendedList = "kal\xE1" "cs\r\n"
                                  "h\xE1z\r\n"
                                  "pal\xE1" "cs\r\n"
                                  "f\xF5kal\xE1" "cs\r\n"
                                  "almafa\r\n"
                                  "kal\xE1" "cs\r\n";
const std::vector<std::string> kExpectedHits = {"kal\xE1" "cs", "pal\xE1" "cs", "f\xF5kal\xE1" "cs",
                                                "kal\xE1" "cs"};

// Read in binary mode, so the CRLF endings are compared byte for byte.
std::string ReadFile(const fs::path &path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// In the child this is the fresh folder holding the copied executable.
fs::path ProgramFolder()
{
    return fs::path(QCoreApplication::applicationDirPath().toStdString());
}

// Copies this executable and the given files into a fresh folder and runs
// one test function of the copy there.
void RunInProgramFolder(const char *function, const std::map<std::string, std::string> &files,
                        const std::function<void(const fs::path &)> &prepare = {})
{
    // folder receives the copy and its fixtures; elsewhere is a separate directory passed to the
    // child, so the program folder and the current directory differ.
    testing_support::TTempDirectory folder, elsewhere;
    const fs::path self = QCoreApplication::applicationFilePath().toStdString();
    const fs::path copy = folder.Path() / self.filename();
    // A real copy, so the child's applicationDirPath is the fresh folder and the fixtures beside
    // it are the ones it reads.
    fs::copy_file(self, copy);
    for (const auto &[name, bytes] : files)
        folder.Write(name, bytes);
    // Runs after the fixtures are written, so it can add what Write cannot, such as a directory.
    if (prepare)
        prepare(folder.Path());

    // Set just around the child's start, so the parent's own later tests still take the spawning
    // branch.
    qputenv(kChildVariable, "1");
    const auto result = testing_support::RunProcess(copy.string(), {function}, elsewhere.Path().string(),
                                                    elsewhere.Path().string());
    qunsetenv(kChildVariable);
    if (result.exitCode != 0)
        qWarning().noquote() << QString::fromStdString(result.out + result.err);
    QCOMPARE(result.exitCode, 0);
    // A zero exit code alone could come from a run that ran no test, so the child's output must
    // also hold a QtTest PASS line.
    QVERIFY(result.out.find(std::string("PASS   : ")) != std::string::npos);
}

} // namespace

// In the parent, runs the named test in a copy and returns. In the child the condition is false
// and the rest of the test body runs.
#define RUN_IN_FOLDER_OR_SKIP(...)                                                                           \
    if (!InProgramFolder()) {                                                                                \
        RunInProgramFolder(__VA_ARGS__);                                                                     \
        return;                                                                                              \
    }

class TProgramFolderTest : public QObject {
    Q_OBJECT
private slots:
    void searchThenSave();
    void saveBeforeAnySearch();
    void saveOntoADirectoryFails();
    void missingWordListEmptiesTheListAndKeepsTheCaption();
    void clickOnKeresdClampsTheBoxBeingEdited();
    void longQuerySearchesWhole();
    void gaugePaintsOncePerPercent();
    void altKEndsTheProgram();
    void closingTheWindowEndsTheProgram();

private:
    void Search(TForm1 &form, const QString &query);
};

void TProgramFolderTest::Search(TForm1 &form, const QString &query)
{
    // keyClicks types ASCII only.
    form.Edit1->setText(query);
    // Clicking Button1 runs the search with the text just set.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
}

void TProgramFolderTest::searchThenSave()
{
    RUN_IN_FOLDER_OR_SKIP("searchThenSave", {{"magyarag.dat", kExtendedList}});
    // Makes sure the later checks can tell the program folder from the current directory.
    QVERIFY(fs::current_path() != ProgramFolder());
    TRecordedMessageBoxes boxes;
    TRecordingEditor editor;
    TForm1 form(editor);
    QVERIFY(ShowAndActivate(form));

    Search(form, QStringLiteral("kalács"));
    QCOMPARE(boxes.shown.size(), std::size_t{0});
    QCOMPARE(form.ListBox1->Items(), kExpectedHits);
    // Reading the row through the model as text shows that the Windows-1250 bytes of the third hit
    // are displayed as "főkalács".
    QCOMPARE(form.ListBox1->model()->index(2, 0).data().toString(), QStringLiteral("főkalács"));
    QCOMPARE(form.GroupBox2->title(), QStringLiteral("Találatok: 4 db"));

    // The same search again lists the hits once, not twice.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.ListBox1->Items(), kExpectedHits);

    // Changing the query afterwards does not change what is saved.
    form.Edit1->setText(QStringLiteral("alma"));
    // Button2 writes each listed hit followed by CRLF, then opens the saved file once in the
    // editor.
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    const fs::path saved = ProgramFolder() / "kimenet.txt";
    std::string expected;
    for (const std::string &hit : kExpectedHits)
        expected += hit + "\r\n";
    QCOMPARE(ReadFile(saved), expected);
    QCOMPARE(editor.opened, std::vector<std::string>{saved.string()});
    // The relative file name must not resolve against the current directory.
    QVERIFY(!fs::exists(fs::current_path() / "kimenet.txt"));
}

void TProgramFolderTest::clickOnKeresdClampsTheBoxBeingEdited()
{
    // Letter overlaps of 100, 90 and 80 percent with the query, all sharing
    // its last eight letters.
    RUN_IN_FOLDER_OR_SKIP("clickOnKeresdClampsTheBoxBeingEdited",
                          {{"magyarag.dat", "abcdefghij\r\nxbcdefghij\r\nxxcdefghij\r\n"}});
    TRecordedMessageBoxes boxes;
    TRecordingEditor editor;
    TForm1 form(editor);
    QVERIFY(ShowAndActivate(form));

    form.Edit1->setText(QStringLiteral("abcdefghij"));
    form.SpinEdit4->setFocus();
    form.SpinEdit4->selectAll();
    QTest::keyClicks(form.SpinEdit4, QStringLiteral("99"));
    // The press gives the button the focus, so the box is clamped to its
    // maximum before the search reads it.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(boxes.shown.size(), std::size_t{0});
    QCOMPARE(form.SpinEdit4->text(), QStringLiteral("90"));
    // The third word's 80 percent overlap falls below the clamped 90, so two hits remain.
    QCOMPARE(form.ListBox1->Items(), (std::vector<std::string>{"abcdefghij", "xbcdefghij"}));
}

// A pasted query of 100,003 characters is searched whole: its rhymes are
// those of "alma", as the engine finds them, not those of a cut "szerele".
void TProgramFolderTest::longQuerySearchesWhole()
{
    const std::vector<std::string> words = {"alma", "birsalma", "p\xE1lma", "szalma", "tele", "szerele", "mele",
                                            "ablak"};
    std::string list;
    for (const std::string &word : words)
        list += word + "\r\n";
    // The fixture holds exactly these eight words, so the expected list below comes only from
    // them.
    RUN_IN_FOLDER_OR_SKIP("longQuerySearchesWhole", {{"magyarag.dat", list}});
    TRecordedMessageBoxes boxes;
    TRecordingEditor editor;
    TForm1 form(editor);
    QVERIFY(ShowAndActivate(form));

    std::string query;
    // 11111 times the 9 characters of "szerelem " gives 99,999 characters; "alma" makes 100,003.
    for (int i = 0; i < 11111; ++i)
        query += "szerelem ";
    query += "alma";
    form.Edit1->setFocus();
    QApplication::clipboard()->setText(QString::fromStdString(query));
    // The query is pasted from the clipboard with Ctrl+V, the way a user enters text this long.
    QTest::keyClick(form.Edit1, Qt::Key_V, Qt::ControlModifier);
    form.SpinEdit4->setFocus();
    form.SpinEdit4->selectAll();
    QTest::keyClicks(form.SpinEdit4, QStringLiteral("0"));
    QTest::mouseClick(form.Button1, Qt::LeftButton);

    // These values are the boxes' starting values, with the percentage box typed as 0. The
    // engine's own answer therefore gives what the window must list.
    const TSearchSettings settings{3, 0, 3, 50};
    std::vector<std::string> expected;
    for (const std::string &word : words)
        if (WordMatches(word, query, settings))
            expected.push_back(word);
    QCOMPARE(boxes.shown.size(), std::size_t{0});
    // Pins the engine's answer, so the comparison below cannot pass on an empty list.
    QCOMPARE(expected, (std::vector<std::string>{"alma", "birsalma", "p\xE1lma", "szalma"}));
    QCOMPARE(form.ListBox1->Items(), expected);
}

void TProgramFolderTest::saveBeforeAnySearch()
{
    // A longer, older hit list is already there. Saving with no hits must leave the file at zero
    // bytes.
    RUN_IN_FOLDER_OR_SKIP("saveBeforeAnySearch", {{"kimenet.txt", "an older, longer hit list\r\n"}});
    TRecordedMessageBoxes boxes;
    TRecordingEditor editor;
    TForm1 form(editor);
    QVERIFY(ShowAndActivate(form));

    form.Button2->setFocus();
    QTest::keyClick(form.Button2, Qt::Key_Space);
    // Space and Return each trigger a save, so the editor is opened twice on the same file.
    QTest::keyClick(form.Button2, Qt::Key_Return);
    const fs::path saved = ProgramFolder() / "kimenet.txt";
    QCOMPARE(boxes.shown.size(), std::size_t{0});
    QCOMPARE(fs::file_size(saved), std::uintmax_t{0});
    QCOMPARE(editor.opened, (std::vector<std::string>{saved.string(), saved.string()}));
    // HitListPath names the same program-folder file that was just written.
    QCOMPARE(HitListPath(), saved.string());
}

void TProgramFolderTest::saveOntoADirectoryFails()
{
    // A directory named kimenet.txt stands where the hit list goes, so creating the file fails.
    RUN_IN_FOLDER_OR_SKIP("saveOntoADirectoryFails", {{"magyarag.dat", kExtendedList}},
                          [](const fs::path &folder) { fs::create_directory(folder / "kimenet.txt"); });
    TRecordedMessageBoxes boxes;
    TRecordingEditor editor;
    TForm1 form(editor);
    QVERIFY(ShowAndActivate(form));
    Search(form, QStringLiteral("kalács"));
    QCOMPARE(boxes.shown.size(), std::size_t{0});

    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QCOMPARE(boxes.shown.size(), std::size_t{1});
    const QString text = QString::fromStdString(boxes.shown.front().Text);
    const QString path = QString::fromStdString((ProgramFolder() / "kimenet.txt").string());
    QVERIFY2(text.startsWith("Cannot create file \"" + path + "\". "), qPrintable(text));
    // The reason appended after the quoted path must end with a single period, not two.
    QVERIFY2(text.endsWith('.') && !text.endsWith(".."), qPrintable(text));
    QCOMPARE(boxes.shown.front().Icon, TMessageBoxIcon::Stop);
    // A failed save opens no editor and leaves the hits and their caption as they were.
    QVERIFY(editor.opened.empty());
    QCOMPARE(form.ListBox1->Items(), kExpectedHits);
    QCOMPARE(form.GroupBox2->title(), QStringLiteral("Találatok: 4 db"));
}

void TProgramFolderTest::missingWordListEmptiesTheListAndKeepsTheCaption()
{
    RUN_IN_FOLDER_OR_SKIP("missingWordListEmptiesTheListAndKeepsTheCaption", {{"magyarag.dat", kExtendedList}});
    TRecordedMessageBoxes boxes;
    TRecordingEditor editor;
    TForm1 form(editor);
    QVERIFY(ShowAndActivate(form));
    Search(form, QStringLiteral("kalács"));
    QCOMPARE(form.ListBox1->Count(), 4);

    // No word list for RadioButton3 is written into the folder, so its search cannot find one.
    QTest::mouseClick(form.RadioButton3, Qt::LeftButton, {}, QPoint(6, 8));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(boxes.shown.size(), std::size_t{1});
    QCOMPARE(boxes.shown.front().Text, std::string("File not found."));
    // The failed search empties the list, yet the caption still shows the earlier count.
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
    // Only magyar.dat is written; RadioButton1 below selects it.
    RUN_IN_FOLDER_OR_SKIP("gaugePaintsOncePerPercent", {{"magyar.dat", list}});

    TRecordedMessageBoxes boxes;
    TRecordingEditor editor;
    TForm1 form(editor);
    QVERIFY(ShowAndActivate(form));
    QTest::mouseClick(form.RadioButton1, Qt::LeftButton, {}, QPoint(6, 8));
    form.Edit1->setText(QStringLiteral("kalács"));
    // Pending paints are handled before counting starts, so only paints caused by the search are
    // counted.
    QCoreApplication::processEvents();

    testing_support::TPaintCounter counter(form.Gauge1);
    const auto start = std::chrono::steady_clock::now();
    // The search runs inside click(), so elapsed covers the whole search and the results are ready
    // on return.
    form.Button1->click();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    qInfo("%d hits listed in %lld ms", lines,
          static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));

    QCOMPARE(boxes.shown.size(), std::size_t{0});
    // Twice the nominal length still gives exactly one paint for each percent from 1 to 100.
    QCOMPARE(counter.paints, 100);
    QCOMPARE(form.Gauge1->Progress(), 100);
    QCOMPARE(form.ListBox1->Count(), lines);
    QCOMPARE(form.GroupBox2->title(), QStringLiteral("Találatok: %1 db").arg(lines));
}

namespace {

// Runs the program's start-up and message loop, doing `end` to the main
// window once it is active. Returns the exit code; 99 when the loop had to
// be ended from outside.
int RunProgramAndEnd(const std::function<void(TForm1 &)> &end)
{
    // Stays false unless a TForm1 became active and `end` was applied to it.
    bool ended = false;
    // Fires once RunZengero's event loop is running; RunZengero is the call that creates the
    // window.
    QTimer::singleShot(0, [&] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *form = qobject_cast<TForm1 *>(window); form && QTest::qWaitForWindowActive(form)) {
                end(*form);
                ended = true;
            }
    });
    // If ending the window does not end the loop, this ends it with 99 after ten seconds.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    const int exitCode = RunZengero(*static_cast<TZengeroApplication *>(QCoreApplication::instance()));
    // -1 means no active main window was found; -2 means a TForm1 outlived the loop.
    if (!ended)
        return -1;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<TForm1 *>(window))
            return -2;
    return exitCode;
}

} // namespace

void TProgramFolderTest::altKEndsTheProgram()
{
    RUN_IN_FOLDER_OR_SKIP("altKEndsTheProgram", {});
    // Alt+K must end the program with exit code 0.
    QCOMPARE(RunProgramAndEnd([](TForm1 &form) { QTest::keyClick(&form, Qt::Key_K, Qt::AltModifier); }), 0);
}

void TProgramFolderTest::closingTheWindowEndsTheProgram()
{
    RUN_IN_FOLDER_OR_SKIP("closingTheWindowEndsTheProgram", {});
    // Closing the main window must end the program with exit code 0.
    QCOMPARE(RunProgramAndEnd([](TForm1 &form) { form.close(); }), 0);
}

ZENGERO_WINDOW_TEST_MAIN(TProgramFolderTest)
#include "ProgramFolderTest.moc"
