// The keyboard, as the window's table says: Tab order and the radio rules,
// the numeric boxes' keys and clamping, Enter, space and Escape, the menu's
// access keys, and the query box's paste and length.

#include "WindowFixture.h"

#include "tests/support/SpinEditCases.h"
#include "window/win32/FormSearchWindow.h"
#include "window/win32/Gauge.h"
#include "window/win32/ListBox.h"
#include "window/win32/SpinEdit.h"

#include <commctrl.h>

#include <cstring>

using namespace zengero;
using namespace zengero::testing_support;

namespace {

// Extends the window fixture with typing helpers and the expected Tab chain; the tests drive the
// form's real windows and read back focus, texts and the fixture's records of message boxes, shell
// calls and quitCode.
class TKeyboardTest : public TWindowTest {
protected:
    // Types a text into the focused box, one character at a time.
    void Type(const std::wstring &text)
    {
        // WM_CHAR goes to whatever holds the focus at each character, with a repeat count of one,
        // so no key-down message precedes it.
        for (wchar_t c : text)
            ::SendMessageW(::GetFocus(), WM_CHAR, c, 1);
        // Pumping afterwards lets any messages posted in reply to the characters run before the
        // test checks the result.
        Pump();
    }

    // Sets the text directly rather than by typing, so the characters pass through no WM_CHAR
    // handling; the UTF-8 argument is widened first.
    void SetText(HWND edit, const std::string &utf8) { ::SetWindowTextW(edit, Wide(utf8).c_str()); }

    // Only RadioButton2, the button checked at start, stands for the radio group; labels and
    // frames are never Tab stops.
    std::vector<HWND> TabChainHandles() const
    {
        return {form->RadioButton2,
                form->Edit1,
                form->SpinEdit1->Edit(),
                form->SpinEdit2->Edit(),
                form->SpinEdit3->Edit(),
                form->SpinEdit4->Edit(),
                form->ListBox1->Handle(),
                form->Button1,
                form->Button2};
    }
};

TEST_F(TKeyboardTest, TabVisitsTheControlsInOrder)
{
    ASSERT_EQ(::GetFocus(), form->RadioButton2);
    const std::vector<HWND> chain = TabChainHandles();
    // Counting from 1 makes the last Tab wrap: with nine stops, the ninth press expects chain[9 %
    // 9], back at RadioButton2.
    for (std::size_t i = 1; i <= chain.size(); ++i) {
        PressKey(VK_TAB);
        EXPECT_EQ(::GetFocus(), chain[i % chain.size()]) << "after " << i << " Tab";
    }
    // The i-- > 0 form runs i from size-1 down to 0, so the first Shift+Tab from RadioButton2
    // expects Button2 and the last expects RadioButton2 again.
    for (std::size_t i = chain.size(); i-- > 0;) {
        PressKey(VK_TAB, {VK_SHIFT});
        EXPECT_EQ(::GetFocus(), chain[i]) << "Shift+Tab back to " << i;
    }
}

TEST_F(TKeyboardTest, TabReachesOnlyTheCheckedRadioButton)
{
    // Clicking RadioButton3 checks it and clears the other two, which the next three checks
    // confirm before the Tab order is tested.
    Click(form->RadioButton3);
    EXPECT_EQ(::SendMessageW(form->RadioButton3, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(::SendMessageW(form->RadioButton2, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(::SendMessageW(form->RadioButton1, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    ::SetFocus(form->Button2);
    // From the last stop Tab wraps into the group and must land on the checked button, not the
    // first one.
    PressKey(VK_TAB);
    EXPECT_EQ(::GetFocus(), form->RadioButton3);
    // Twenty presses exceed two turns of the nine-stop chain, so every stop is passed at least
    // twice.
    for (int i = 0; i < 20; ++i) {
        PressKey(VK_TAB);
        EXPECT_NE(::GetFocus(), form->RadioButton1);
        EXPECT_NE(::GetFocus(), form->RadioButton2);
    }
    // Space checks the focused radio button; the arrows move the choice.
    ::SetFocus(form->RadioButton3);
    // Up moves from RadioButton3 to RadioButton2 and checks it in the same step.
    PressKey(VK_UP);
    EXPECT_EQ(::GetFocus(), form->RadioButton2);
    EXPECT_EQ(::SendMessageW(form->RadioButton2, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(::SendMessageW(form->RadioButton3, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(TKeyboardTest, IntegerTextReadsAsTheSharedRulesSay)
{
    TSpinEdit &spin = *form->SpinEdit1;
    for (const TIntegerTextCase &c : kIntegerTextCases) {
        SCOPED_TRACE(c.Name);
        SetText(spin.Edit(), c.Text);
        // A case with no value reads as the shared range's minimum.
        EXPECT_EQ(spin.Value(), c.Value.value_or(kCaseRange.MinValue));
        EXPECT_EQ(spin.Text(), c.Text) << "reading never changes the text";
    }
}

TEST_F(TKeyboardTest, SpinEditsClampWhenLeft)
{
    TSpinEdit &spin = *form->SpinEdit1;
    for (const TLeavingCase &c : kLeavingCases) {
        SCOPED_TRACE(c.Name);
        ::SetFocus(spin.Edit());
        ::SendMessageW(spin.Edit(), EM_SETSEL, 0, -1);
        Type(Wide(c.Typed));
        // An empty Typed string sends no characters, so the box has to be emptied by hand.
        if (*c.Typed == '\0')
            ::SetWindowTextW(spin.Edit(), L"");
        // Tab takes the focus away, and leaving the box is what clamps its text; Shown is the text
        // after that.
        PressKey(VK_TAB);
        EXPECT_NE(::GetFocus(), spin.Edit());
        EXPECT_EQ(spin.Text(), c.Shown);
        EXPECT_EQ(spin.Value(), c.Value);
    }
    // The other boxes' ranges.
    ::SetFocus(form->SpinEdit4->Edit());
    // The same clamp on leaving, with other bounds: SpinEdit4 turns -7 into 0 and SpinEdit3 turns
    // 99 into 50.
    SetText(form->SpinEdit4->Edit(), "-7");
    PressKey(VK_TAB);
    EXPECT_EQ(form->SpinEdit4->Text(), "0");
    ::SetFocus(form->SpinEdit3->Edit());
    SetText(form->SpinEdit3->Edit(), "99");
    PressKey(VK_TAB);
    EXPECT_EQ(form->SpinEdit3->Text(), "50");
}

TEST_F(TKeyboardTest, ArrowKeysAndArrowButtonsStepAndClamp)
{
    TSpinEdit &spin = *form->SpinEdit1;
    for (const TSteppingCase &c : kSteppingCases) {
        SCOPED_TRACE(c.Name);
        ::SetFocus(spin.Edit());
        SetText(spin.Edit(), c.Text);
        // One press per case; only the sign of Steps matters here, choosing Up or Down.
        PressKey(c.Steps > 0 ? VK_UP : VK_DOWN);
        EXPECT_EQ(spin.Text(), c.Shown);
    }
    // The up-down control's buttons: a click on its upper half, then on its
    // lower half. Its own position plays no part.
    SetText(spin.Edit(), "19");
    RECT arrows;
    ::GetClientRect(spin.UpDown(), &arrows);
    const auto clickAt = [&](int y) {
        // Button messages take client coordinates; x is the middle of the arrows' width.
        const LPARAM at = MAKELPARAM(arrows.right / 2, y);
        ::SendMessageW(spin.UpDown(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageW(spin.UpDown(), WM_LBUTTONUP, 0, at);
        Pump();
    };
    // A quarter of the height lies in the upper arrow: with a client height of 20, y is 5 here and
    // 15 for the lower click.
    clickAt(arrows.bottom / 4);
    EXPECT_EQ(spin.Text(), "20");
    // A second step up leaves 20, so 20 is SpinEdit1's top.
    clickAt(arrows.bottom / 4);
    EXPECT_EQ(spin.Text(), "20");
    clickAt(arrows.bottom * 3 / 4);
    EXPECT_EQ(spin.Text(), "19");
    SetText(spin.Edit(), "");
    clickAt(arrows.bottom / 4);
    EXPECT_EQ(spin.Text(), "3") << "an empty box steps from its minimum";
}

TEST_F(TKeyboardTest, EmptiedSpinEditReadsItsMinimum)
{
    TSpinEdit &spin = *form->SpinEdit2;
    ::SetFocus(spin.Edit());
    SetText(spin.Edit(), "");
    PressKey(VK_TAB);
    // Leaving an empty box keeps it empty while Value still reads the minimum, 3; an Up press then
    // steps from that 3 to 4.
    EXPECT_EQ(spin.Text(), "");
    EXPECT_EQ(spin.Value(), 3);
    ::SetFocus(spin.Edit());
    PressKey(VK_UP);
    EXPECT_EQ(spin.Text(), "4");
}

// Without a word list a search shows the error box, which tells whether a
// key started one.
TEST_F(TKeyboardTest, EnterStartsNothingOutsideAButtonAndEscapeNothingAtAll)
{
    // None of these is a button, so Enter and Escape must leave the focus in place and start no
    // search, which would show the error box.
    const std::vector<HWND> notButtons = {form->RadioButton2, form->Edit1, form->SpinEdit1->Edit(),
                                          form->SpinEdit4->Edit(), form->ListBox1->Handle()};
    for (HWND control : notButtons) {
        ::SetFocus(control);
        PressKey(VK_RETURN);
        PressKey(VK_ESCAPE);
        EXPECT_EQ(::GetFocus(), control);
    }
    ::SetFocus(form->Button1);
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(ShellCalls().empty());
    // quitCode stays -1 unless the program ends, which sets 0 as the Alt+K test shows.
    EXPECT_EQ(quitCode, -1);
}

TEST_F(TKeyboardTest, EnterAndSpacePressAFocusedButton)
{
    // Button2 saves and opens the editor; Button1 searches (here it meets no
    // word list).
    ::SetFocus(form->Button2);
    PressKey(VK_RETURN);
    // Each press on Button2 makes exactly one shell call; the file it saves in the program
    // directory is removed after the test.
    EXPECT_EQ(ShellCalls().size(), 1u);
    PressKey(VK_SPACE);
    EXPECT_EQ(ShellCalls().size(), 2u);
    RemoveAfterTest(std::filesystem::path(ProgramDirectory()) / "kimenet.txt");

    // A two-word list in which both words end in alma, so the query alma finds 2 and xyz finds 0.
    WriteProgramFile("magyarag.dat", "alma\r\npalma\r\n");
    ::SetFocus(form->Edit1);
    Type(L"alma");
    ::SetFocus(form->Button1);
    PressKey(VK_RETURN);
    EXPECT_EQ(Text(form->GroupBox2), "Találatok: 2 db");
    SetText(form->Edit1, "xyz");
    ::SetFocus(form->Button1);
    PressKey(VK_SPACE);
    EXPECT_EQ(Text(form->GroupBox2), "Találatok: 0 db");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TKeyboardTest, AltNShowsTheAboutBox)
{
    ::SetFocus(form->Edit1);
    PressKey('N', {VK_MENU});
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].Title, "Zengerő 1.0");
    // rfind at position 0 tests only whether the text starts with that prefix.
    EXPECT_EQ(boxes.shown[0].Text.rfind("Készítő: ", 0), 0u);
    EXPECT_EQ(boxes.shown[0].Icon, TMessageBoxIcon::None);
    EXPECT_EQ(quitCode, -1);
}

// Counts entries into menu mode through the pointer passed as reference data, and hands every
// message on unchanged.
LRESULT CALLBACK CountMenuLoops(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR loops)
{
    if (message == WM_ENTERMENULOOP)
        ++*reinterpret_cast<int *>(loops);
    return ::DefSubclassProc(window, message, wParam, lParam);
}

// F10 opens the menu bar as the system does; Escape leaves it and nothing
// is chosen.
TEST_F(TKeyboardTest, F10OpensTheMenu)
{
    int loops = 0;
    // The subclass is removed again below, before the counter it points to goes out of scope.
    ASSERT_TRUE(::SetWindowSubclass(form->Handle(), CountMenuLoops, 1, reinterpret_cast<DWORD_PTR>(&loops)));
    ::SetFocus(form->Edit1);
    INPUT keys[4]{};
    // Real input through SendInput; odd entries are key-ups, so this is F10 pressed and released,
    // then Escape pressed and released.
    const WORD sequence[] = {VK_F10, VK_F10, VK_ESCAPE, VK_ESCAPE};
    for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = sequence[i];
        keys[i].ki.dwFlags = i % 2 ? KEYEVENTF_KEYUP : 0;
    }
    ::SendInput(4, keys, sizeof(INPUT));
    Settle();
    PressKey(VK_ESCAPE);
    ::RemoveWindowSubclass(form->Handle(), CountMenuLoops, 1);
    // Exactly one menu loop means F10 entered the menu and nothing reopened it.
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(quitCode, -1);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TKeyboardTest, AltKEndsTheProgram)
{
    ::SetFocus(form->SpinEdit3->Edit());
    // Alt+K reaches the menu's first item even while a numeric box holds the focus.
    PressKey('K', {VK_MENU});
    EXPECT_EQ(quitCode, 0);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TKeyboardTest, ClosingTheWindowEndsTheProgram)
{
    ::SendMessageW(form->Handle(), WM_CLOSE, 0, 0);
    Pump();
    EXPECT_EQ(quitCode, 0);
}

// A pasted line break ends the pasted text; the box holds any length.
TEST_F(TKeyboardTest, QueryBoxTakesOneLineOfAnyLength)
{
    // The line break splits the text; only the part before it should arrive in the box.
    const std::wstring pasted = L"f\u0151kal\u00e1cs\r\nm\u00e1sodik sor";
    ASSERT_TRUE(::OpenClipboard(form->Handle()));
    ::EmptyClipboard();
    // One extra character's room holds the terminating null; once SetClipboardData succeeds, the
    // clipboard owns this memory.
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, (pasted.size() + 1) * sizeof(wchar_t));
    std::memcpy(::GlobalLock(memory), pasted.c_str(), (pasted.size() + 1) * sizeof(wchar_t));
    ::GlobalUnlock(memory);
    ::SetClipboardData(CF_UNICODETEXT, memory);
    ::CloseClipboard();

    ::SetFocus(form->Edit1);
    ::SendMessageW(form->Edit1, WM_PASTE, 0, 0);
    Pump();
    EXPECT_EQ(Text(form->Edit1), "főkalács");

    // The box's limit is above a million characters, and it then takes 100 000 inserted at once.
    EXPECT_GT(::SendMessageW(form->Edit1, EM_GETLIMITTEXT, 0, 0), 1'000'000);
    const std::wstring longText(100'000, L'a');
    ::SetWindowTextW(form->Edit1, L"");
    ::SendMessageW(form->Edit1, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(longText.c_str()));
    EXPECT_EQ(::GetWindowTextLengthW(form->Edit1), 100'000);

    // A search takes the whole query, whatever its length; the lengths
    // around 255 are where reading the text changes its way.
    for (const std::size_t length : {0, 1, 254, 255, 256, 257, 100'000}) {
        const std::wstring query(length, L'\u0151');
        ::SetWindowTextW(form->Edit1, query.c_str());
        // Query yields one byte per character, here byte F5 for each one, so a length-n query
        // gives n bytes.
        EXPECT_EQ(TFormSearchWindow(*form).Query(), std::string(length, '\xF5')) << length << " characters";
    }
}

} // namespace
