// A search against fixture word lists next to the test program, the gauge's
// paints, the saved file and the editor call, and the failures the user sees.

#include "WindowFixture.h"

#include "export/HitListFile.h"
#include "os/win32/OpenInEditorWin32.h"
#include "tests/support/DecomposedLetters.h"
#include "tests/support/ReadBytes.h"
#include "tests/support/TempDirectory.h"
#include "window/FormDescription.h"
#include "window/win32/FormSearchWindow.h"
#include "window/win32/Gauge.h"
#include "window/win32/ListBox.h"
#include "window/win32/SpinEdit.h"

#include <commctrl.h>

#include <filesystem>
#include <functional>

using namespace zengero;
using namespace zengero::testing_support;

namespace {

// "kalács" and its rhymes in Windows-1250, with a duplicate and two misses.
const std::string kExtendedList = "kal\xE1"
                                  "cs\r\n"
                                  "h\xE1z\r\n"
                                  "pal\xE1"
                                  "cs\r\n"
                                  "f\xF5kal\xE1"
                                  "cs\r\n"
                                  "almafa\r\n"
                                  "kal\xE1"
                                  "cs\r\n";
const std::vector<std::string> kExpectedHits = {"kal\xE1"
                                                "cs",
                                                "pal\xE1"
                                                "cs",
                                                "f\xF5kal\xE1"
                                                "cs",
                                                "kal\xE1"
                                                "cs"};

// The one word of the list a test writes for the table's row `i`.
std::string ListWord(std::size_t i)
{
    std::string word = "lista";
    word += std::to_string(i);
    return word;
}

class TSearchAndSaveTest : public TWindowTest {
protected:
    void SearchFor(const wchar_t *query)
    {
        ::SetWindowTextW(form->Edit1, query);
        Click(form->Button1);
    }
    std::filesystem::path HitListFile() const { return std::filesystem::path(HitListPath()); }

    std::string dir_;
};

TEST_F(TSearchAndSaveTest, SearchListsTheExactHitsAndCountsThem)
{
    WriteProgramFile("magyarag.dat", kExtendedList);
    SearchFor(L"kal\u00e1cs");
    EXPECT_EQ(form->ListBox1->Items(), kExpectedHits);
    EXPECT_EQ(::SendMessageW(form->ListBox1->Handle(), LB_GETCOUNT, 0, 0), 4);
    EXPECT_EQ(Text(form->GroupBox2), "Találatok: 4 db");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(::GetFocus(), form->Button1);

    // A second search replaces the list rather than add to it.
    SearchFor(L"kal\u00e1cs");
    EXPECT_EQ(form->ListBox1->Items(), kExpectedHits);
}

// The query reaches the search in Windows-1250, ő and ű included; a
// character beyond the first 65536, two UTF-16 units, is one '?'.
TEST_F(TSearchAndSaveTest, QueryIsTakenInTheWordListsCodePage)
{
    ::SetWindowTextW(form->Edit1, L"\u0151\u0171 \u00e1\u00e9 \u20ac\u4e2d \U0001F600");
    TFormSearchWindow window(*form);
    EXPECT_EQ(window.Query(), "\xF5\xFB \xE1\xE9 \x80? ?");
}

// A query with combining accents, as some keyboards and pastes give it,
// finds what the composed query finds.
TEST_F(TSearchAndSaveTest, DecomposedAccentsFindWhatComposedOnesFind)
{
    const auto &letters = testing_support::kDecomposedLetters;
    std::string list;
    for (const auto &letter : letters)
        list += std::string("kh") + letter.Byte + "z\r\nakh" + letter.Byte + "z\r\nkhaz\r\n";
    WriteProgramFile("magyarag.dat", list);
    for (const auto &letter : letters) {
        SCOPED_TRACE(std::string(1, letter.Byte));
        SearchFor((std::wstring(L"kh") + wchar_t(letter.Composed) + L"z").c_str());
        const std::vector<std::string> composed = form->ListBox1->Items();
        EXPECT_EQ(composed, (std::vector<std::string>{std::string("kh") + letter.Byte + "z",
                                                      std::string("akh") + letter.Byte + "z"}));
        SearchFor((std::wstring(L"kh") + wchar_t(letter.Base) + wchar_t(letter.Mark) + L"z").c_str());
        EXPECT_EQ(form->ListBox1->Items(), composed);
        EXPECT_EQ(Text(form->GroupBox2), "Találatok: 2 db");
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// The gauge paints once for every percentage it shows, at most 101 times.
TEST_F(TSearchAndSaveTest, GaugePaintsOncePerPercent)
{
    std::string list;
    for (int i = 0; i < kDictionaries[0].NominalWordCount; ++i)
        list += "sor\r\n";
    WriteProgramFile("magyar.dat", list);
    Click(form->RadioButton1);

    int before = form->Gauge1->Paints();
    SearchFor(L"sor");
    EXPECT_EQ(form->Gauge1->Progress(), 100);
    EXPECT_EQ(form->Gauge1->Paints() - before, 100) << "1% to 100%; 0% was shown already";

    before = form->Gauge1->Paints();
    SearchFor(L"sor");
    const int paints = form->Gauge1->Paints() - before;
    EXPECT_EQ(paints, 101) << "back to 0%, then up to 100%";
    std::printf("gauge paints per search: %d\n", paints);
}

TEST_F(TSearchAndSaveTest, SaveWritesTheHitsAndOpensTheEditorOwnedByTheWindow)
{
    WriteProgramFile("magyarag.dat", kExtendedList);
    RemoveAfterTest(HitListFile());
    SearchFor(L"kal\u00e1cs");
    Click(form->Button2);

    std::string expected;
    for (const std::string &hit : kExpectedHits)
        expected += hit + "\r\n";
    EXPECT_EQ(ReadBytes(HitListFile()), expected);
    ASSERT_EQ(ShellCalls().size(), 1u);
    const TShellCall &call = ShellCalls()[0];
    EXPECT_EQ(call.Owner, form->Handle());
    EXPECT_EQ(call.Operation, "open");
    EXPECT_EQ(call.File, os::kTextEditorPath);
    std::string quoted(1, '"');
    quoted.append(HitListPath()).push_back('"');
    EXPECT_EQ(call.Parameters, quoted);
    EXPECT_FALSE(call.HasDirectory);
    EXPECT_EQ(call.Show, SW_SHOWNORMAL);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TSearchAndSaveTest, WordListsAndTheHitListLieInTheFolderTheWindowIsGiven)
{
    TTempDirectory folder;
    dir_ = folder.Path().string() + '\\';
    form = std::make_unique<TForm1>(
        application->Handle(), RecordedShellEditor(), [this] { return dir_; }, 96);
    application->SetMainWindow(form->Handle());
    folder.Write("magyarag.dat", kExtendedList);
    SearchFor(L"kal\u00e1cs");
    EXPECT_EQ(form->ListBox1->Items(), kExpectedHits);

    // The folder is asked again when the button is pressed.
    TTempDirectory later;
    dir_ = later.Path().string() + '\\';
    Click(form->Button2);
    std::string expected;
    for (const std::string &hit : kExpectedHits)
        expected += hit + "\r\n";
    EXPECT_EQ(ReadBytes(later.Path() / "kimenet.txt"), expected);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "kimenet.txt"));
    ASSERT_EQ(ShellCalls().size(), 1u);
    EXPECT_EQ(ShellCalls()[0].Parameters, "\"" + dir_ + "kimenet.txt\"");
    EXPECT_TRUE(boxes.shown.empty());
}

// Each row of the word-list table has its radio button, found by the name
// the description gives it, and checking it searches that row's file.
TEST_F(TSearchAndSaveTest, EachRadioButtonSearchesItsOwnList)
{
    TTempDirectory folder;
    dir_ = folder.Path().string() + '\\';
    form = std::make_unique<TForm1>(
        application->Handle(), RecordedShellEditor(), [this] { return dir_; }, 96);
    application->SetMainWindow(form->Handle());
    for (std::size_t i = 0; i < kDictionaries.size(); ++i)
        folder.Write(kDictionaries[i].FileName, ListWord(i) + "\r\n");
    const auto buttons = RadioButtons();
    ASSERT_EQ(buttons.size(), kDictionaries.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        HWND button = form->ControlHandle(buttons[i]->Name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(Text(button), kDictionaries[i].RadioCaption);
        Click(button);
        // It alone is checked.
        for (std::size_t j = 0; j < buttons.size(); ++j)
            EXPECT_EQ(::SendMessageW(form->ControlHandle(buttons[j]->Name), BM_GETCHECK, 0, 0) == BST_CHECKED, i == j)
                << buttons[j]->Name;
        SearchFor(Wide(ListWord(i)).c_str());
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(form->ListBox1->Items(), std::vector<std::string>{ListWord(i)});
    }
}

// A new search's hits are shown from the first, with no row selected,
// however the list before was scrolled or selected.
TEST_F(TSearchAndSaveTest, EverySearchShowsTheHitsFromTheTop)
{
    // 300 words that all rhyme with "szalma".
    std::string list;
    for (char a = 'a'; a < 'a' + 15; ++a)
        for (char b = 'a'; b < 'a' + 20; ++b)
            list += std::string{a, b} + "szalma\r\n";
    WriteProgramFile("magyarag.dat", list);
    HWND hits = form->ListBox1->Handle();
    const auto top = [&] { return ::SendMessageW(hits, LB_GETTOPINDEX, 0, 0); };
    const struct {
        const char *Name;
        std::function<void()> Move;
    } table[] = {
        {"scrolled by the wheel",
         [&] {
             RECT bounds;
             ::GetWindowRect(hits, &bounds);
             ::SendMessageW(hits, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA * 10)),
                            MAKELPARAM(bounds.left + 20, bounds.top + 20));
         }},
        {"after End",
         [&] {
             ::SetFocus(hits);
             // Wine's list box takes the first key in a list without a
             // selection to select the row at its caret; the second moves.
             PressKey(VK_END);
             PressKey(VK_END);
         }},
        {"a row selected", [&] { ::SendMessageW(hits, LB_SETCURSEL, 250, 0); }},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.Name);
        SearchFor(L"szalma");
        ASSERT_EQ(form->ListBox1->Count(), 300);
        row.Move();
        Pump();
        ASSERT_GT(top(), 0) << "the list moved";
        SearchFor(L"szalma");
        EXPECT_EQ(form->ListBox1->Count(), 300);
        EXPECT_EQ(top(), 0);
        EXPECT_EQ(::SendMessageW(hits, LB_GETCURSEL, 0, 0), LB_ERR);
        EXPECT_EQ(::SendMessageW(hits, LB_GETCARETINDEX, 0, 0), 0);
    }
}

TEST_F(TSearchAndSaveTest, SaveBeforeAnySearchWritesAnEmptyFile)
{
    RemoveAfterTest(HitListFile());
    Click(form->Button2);
    EXPECT_TRUE(std::filesystem::exists(HitListFile()));
    EXPECT_EQ(ReadBytes(HitListFile()), "");
    EXPECT_EQ(ShellCalls().size(), 1u);
}

TEST_F(TSearchAndSaveTest, MissingWordListEmptiesTheListAndKeepsTheCaption)
{
    WriteProgramFile("magyarag.dat", kExtendedList);
    SearchFor(L"kal\u00e1cs");
    ASSERT_EQ(form->ListBox1->Count(), 4);
    const int progress = form->Gauge1->Progress();

    Click(form->RadioButton3);
    std::filesystem::remove(std::filesystem::path(ProgramDirectory()) / "angol.dat");
    SearchFor(L"kal\u00e1cs");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].Title, "Zengerő 1.0");
    EXPECT_EQ(boxes.shown[0].Text, "File not found.");
    EXPECT_EQ(boxes.shown[0].Icon, TMessageBoxIcon::Stop);
    EXPECT_EQ(form->ListBox1->Count(), 0);
    EXPECT_EQ(::SendMessageW(form->ListBox1->Handle(), LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(Text(form->GroupBox2), "Találatok: 4 db");
    EXPECT_EQ(form->Gauge1->Progress(), progress);
}

TEST_F(TSearchAndSaveTest, FolderNamedLikeTheHitListGivesTheCreationFailureBox)
{
    WriteProgramFile("magyarag.dat", kExtendedList);
    SearchFor(L"kal\u00e1cs");
    std::filesystem::create_directory(HitListFile());
    RemoveAfterTest(HitListFile());
    Click(form->Button2);

    ASSERT_EQ(boxes.shown.size(), 1u);
    const TMessageBoxContent &box = boxes.shown[0];
    EXPECT_EQ(box.Title, "Zengerő 1.0");
    EXPECT_EQ(box.Icon, TMessageBoxIcon::Stop);
    const std::string start = "Cannot create file \"" + HitListPath() + "\". ";
    EXPECT_EQ(box.Text.rfind(start, 0), 0u) << box.Text;
    EXPECT_EQ(box.Text.back(), '.');
    EXPECT_TRUE(ShellCalls().empty()) << "the editor does not start";
    EXPECT_EQ(form->ListBox1->Items(), kExpectedHits);
    EXPECT_TRUE(std::filesystem::is_directory(HitListFile()));
}

LRESULT CALLBACK RefuseRows(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == LB_SETCOUNT && wParam > 0)
        return LB_ERRSPACE;
    return ::DefSubclassProc(list, message, wParam, lParam);
}

// A list box that takes no more rows ends the run with its own message;
// the caption shows no count.
TEST_F(TSearchAndSaveTest, RefusedRowsGiveUnableToInsertALine)
{
    WriteProgramFile("magyarag.dat", kExtendedList);
    HWND list = form->ListBox1->Handle();
    ASSERT_TRUE(::SetWindowSubclass(list, RefuseRows, 1, 0));
    SearchFor(L"kal\u00e1cs");
    ::RemoveWindowSubclass(list, RefuseRows, 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].Text, "Unable to insert a line.");
    EXPECT_EQ(boxes.shown[0].Icon, TMessageBoxIcon::Stop);
    EXPECT_EQ(Text(form->GroupBox2), "Találatok");
    EXPECT_EQ(form->ListBox1->Count(), ::SendMessageW(list, LB_GETCOUNT, 0, 0));
}

TEST_F(TSearchAndSaveTest, SettingsReachTheSearchAsTheBoxesShowThem)
{
    WriteProgramFile("magyarag.dat", "ab\r\nabc\r\nabcd\r\nabcde\r\n");
    ::SetFocus(form->SpinEdit3->Edit());
    ::SetWindowTextW(form->SpinEdit3->Edit(), L"");
    ::SetFocus(form->SpinEdit1->Edit());
    ::SetWindowTextW(form->SpinEdit1->Edit(), L"1");
    SearchFor(L"abcd");
    // An empty maximum reads as 3: only words of four characters pass; the
    // suffix box was clamped to 2 when the button took the focus.
    EXPECT_EQ(form->SpinEdit1->Text(), "2");
    EXPECT_EQ(form->ListBox1->Items(), std::vector<std::string>{"abcd"});
}

} // namespace
