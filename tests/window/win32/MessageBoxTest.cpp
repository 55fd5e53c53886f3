// The error box and the About box: through the seam for the failures, and
// twice as real system boxes, closed by a helper thread.

#include "WindowFixture.h"

#include "window/HandlerCall.h"

#include <atomic>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>

using namespace zengero;
using namespace zengero::testing_support;

namespace {

using TMessageBoxTest = TWindowTest;

// Every handler here throws; the boxes recorded through the seam show the message with a full stop
// added only where it lacks one ("Disk full" gives "Disk full.", "Invalid filename." stays as it
// is), and bad_alloc gets its own text.
TEST_F(TMessageBoxTest, FailureLeavingAHandlerReachesTheErrorBox)
{
    CallHandler([] { throw std::runtime_error("Disk full"); });
    CallHandler([] { throw std::bad_alloc(); });
    CallHandler([] { throw std::runtime_error("Invalid filename."); });
    // Asserted, not expected, so the indexing below never reads past the end of shown.
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].Text, "Disk full.");
    EXPECT_EQ(boxes.shown[1].Text, "Out of memory.");
    EXPECT_EQ(boxes.shown[2].Text, "Invalid filename.");
    for (const TMessageBoxContent &box : boxes.shown) {
        EXPECT_EQ(box.Title, "Zengerő 1.0");
        EXPECT_EQ(box.Icon, TMessageBoxIcon::Stop);
    }
}

// What a helper thread saw of a real message box before it pressed OK.
struct TSeenBox {
    std::wstring Title;
    std::wstring Text;
    bool HasIcon = false;
    bool MainWindowDisabled = false;
    bool TitleFits = false;
    HWND Owner = nullptr;
    // How many lines the text takes, and whether the box holds it whole.
    int TextLines = 0;
    bool TextFits = false;
};

// EnumChildWindows callback: lParam carries the TSeenBox, and every path returns TRUE so the
// enumeration goes on over all children.
BOOL CALLBACK FindStaticTexts(HWND child, LPARAM found)
{
    // Longer class names are cut to 31 characters and then fail the compare.
    wchar_t className[32]{};
    ::GetClassNameW(child, className, 32);
    if (::lstrcmpiW(className, L"Static") != 0)
        return TRUE;
    auto &seen = *reinterpret_cast<TSeenBox *>(found);
    // SS_ICON tells the icon static from the text static; HasIcon is ORed so a later icon static
    // with no icon cannot clear it.
    if (::GetWindowLongW(child, GWL_STYLE) & SS_ICON) {
        seen.HasIcon = seen.HasIcon || ::SendMessageW(child, STM_GETICON, 0, 0) != 0;
    } else if (::GetWindowTextLengthW(child) > 0) {
        seen.Text = WindowText(child);
        HDC dc = ::GetDC(child);
        // Measured with the control's own font so the extent matches what the box draws; the old
        // object goes back before the DC is released.
        HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(child, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        ::GetTextMetricsW(dc, &metrics);
        SIZE extent{};
        ::GetTextExtentPoint32W(dc, seen.Text.c_str(), static_cast<int>(seen.Text.size()), &extent);
        ::SelectObject(dc, old);
        ::ReleaseDC(child, dc);
        RECT bounds;
        ::GetClientRect(child, &bounds);
        // Integer division: a label 26 pixels high with 13-pixel lines counts as 2 lines, one 20
        // pixels high as 1.
        seen.TextLines = bounds.bottom / metrics.tmHeight;
        RECT box;
        ::GetClientRect(::GetParent(child), &box);
        ::MapWindowPoints(child, ::GetParent(child), reinterpret_cast<POINT *>(&bounds), 2);
        // The text fits when the label is at least as wide as the one-line text and lies
        // horizontally inside the box.
        seen.TextFits = bounds.right - bounds.left >= extent.cx && bounds.left >= 0 && bounds.right <= box.right;
    }
    return TRUE;
}

// Waits for the box, looks at it and closes it with OK.
std::thread CloseBoxWhenShown(HWND mainWindow, TSeenBox &seen, std::atomic<bool> &closed)
{
    // seen and closed are captured by reference, so the caller must keep both alive and join
    // before reading them; closed is atomic because both threads touch it.
    return std::thread([mainWindow, &seen, &closed] {
        // At most 500 tries 10 ms apart, about five seconds; the loop ends after one box has been
        // closed.
        for (int i = 0; i < 500 && !closed; ++i) {
            // The box is matched by the dialog class name together with the exact title.
            HWND box = ::FindWindowW(L"#32770", L"Zenger\u0151 1.0");
            // A box that exists but is not yet visible may not have its children laid out, so the
            // helper waits.
            if (!box || !::IsWindowVisible(box)) {
                ::Sleep(10);
                continue;
            }
            seen.Title = WindowText(box);
            ::EnumChildWindows(box, FindStaticTexts, reinterpret_cast<LPARAM>(&seen));
            // Read while the box is still up, as a modal box disables its owner.
            seen.MainWindowDisabled = !::IsWindowEnabled(mainWindow);
            seen.Owner = ::GetWindow(box, GW_OWNER);
            // The caption bar holds the whole title beside the close button.
            TITLEBARINFO bar{};
            bar.cbSize = sizeof bar;
            ::GetTitleBarInfo(box, &bar);
            NONCLIENTMETRICSW metrics{};
            metrics.cbSize = sizeof metrics;
            ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
            // The caption font comes from the system's non-client metrics; it is deselected before
            // it is deleted.
            HFONT font = ::CreateFontIndirectW(&metrics.lfCaptionFont);
            HDC dc = ::GetDC(box);
            HGDIOBJ old = ::SelectObject(dc, font);
            SIZE extent{};
            ::GetTextExtentPoint32W(dc, seen.Title.c_str(), static_cast<int>(seen.Title.size()), &extent);
            ::SelectObject(dc, old);
            ::ReleaseDC(box, dc);
            ::DeleteObject(font);
            // Room is the bar width less two caption buttons and a small icon, e.g. 300 - 2*36 -
            // 16 = 212 pixels.
            const int room = (bar.rcTitleBar.right - bar.rcTitleBar.left) - 2 * ::GetSystemMetrics(SM_CXSIZE)
                             - ::GetSystemMetrics(SM_CXSMICON);
            seen.TitleFits = extent.cx <= room;
            ::PostMessageW(box, WM_COMMAND, IDOK, 0);
            closed = true;
        }
    });
}

// What the hooks below saw of the boxes' windows.
struct THookRecord {
    int FontsGoneBeforeTheirControls = 0;
    int ControlsDestroyed = 0;
    int BoxesRefused = 0;
};
// Global because hook procedures take no context pointer; each test resets it before hooking.
THookRecord hookRecord;

bool IsBox(HWND window)
{
    wchar_t name[16]{};
    ::GetClassNameW(window, name, 16);
    return std::wstring(name) == L"#32770";
}

// Each control of a box, as it is destroyed, must still have its font.
LRESULT CALLBACK WatchControlsGoing(int code, WPARAM wParam, LPARAM lParam)
{
    // For WH_CALLWNDPROC, lParam points at the message about to reach the window.
    const auto &sent = *reinterpret_cast<const CWPSTRUCT *>(lParam);
    if (code == HC_ACTION && sent.message == WM_DESTROY && IsBox(::GetParent(sent.hwnd))) {
        ++hookRecord.ControlsDestroyed;
        // A handle that no longer names a font means the font was deleted while its control still
        // held it; a null font is not counted.
        const auto font = reinterpret_cast<HGDIOBJ>(::SendMessageW(sent.hwnd, WM_GETFONT, 0, 0));
        if (font && ::GetObjectType(font) != OBJ_FONT)
            ++hookRecord.FontsGoneBeforeTheirControls;
    }
    // Passed on so any other hooks still see the message.
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(TMessageBoxTest, ControlsKeepTheirFontUntilTheyAreGone)
{
    // A null seam shows real system boxes; the recorder is put back after the hook is removed.
    SetMessageBoxes(nullptr);
    hookRecord = {};
    // Hooked on this thread only, the thread that makes and runs the box.
    HHOOK hook = ::SetWindowsHookExW(WH_CALLWNDPROC, WatchControlsGoing, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    TSeenBox about;
    std::atomic<bool> closed{false};
    std::thread helper = CloseBoxWhenShown(form->Handle(), about, closed);
    form->Nvjegy1Click(nullptr);
    // Joined before unhooking and before about or closed are read.
    helper.join();
    ::UnhookWindowsHookEx(hook);
    SetMessageBoxes(&boxes);
    // With no box shown, the counts below would prove nothing.
    ASSERT_TRUE(closed) << "no About box appeared";
    EXPECT_GT(hookRecord.ControlsDestroyed, 0);
    EXPECT_EQ(hookRecord.FontsGoneBeforeTheirControls, 0);
}

// Refuses the first box's window, as a system short of resources may.
LRESULT CALLBACK RefuseTheFirstBox(int code, WPARAM wParam, LPARAM lParam)
{
    // For HCBT_CREATEWND, wParam is the window being made and a nonzero return stops its creation;
    // only the first dialog is refused.
    if (code == HCBT_CREATEWND && hookRecord.BoxesRefused == 0 && IsBox(reinterpret_cast<HWND>(wParam))) {
        ++hookRecord.BoxesRefused;
        return 1;
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(TMessageBoxTest, BoxThatCannotBeMadeSaysItsTextAllTheSame)
{
    SetMessageBoxes(nullptr);
    hookRecord = {};
    HHOOK hook = ::SetWindowsHookExW(WH_CBT, RefuseTheFirstBox, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    TSeenBox error;
    std::atomic<bool> closed{false};
    std::thread helper = CloseBoxWhenShown(form->Handle(), error, closed);
    CallHandler([] { throw std::runtime_error("File not found"); });
    helper.join();
    ::UnhookWindowsHookEx(hook);
    SetMessageBoxes(&boxes);
    // Exactly one refusal means the box the helper closed was made by a later attempt.
    EXPECT_EQ(hookRecord.BoxesRefused, 1);
    ASSERT_TRUE(closed) << "the error was never shown";
    EXPECT_EQ(error.Title, L"Zenger\u0151 1.0");
    EXPECT_EQ(error.Text, L"File not found.");
    EXPECT_TRUE(::IsWindowEnabled(form->Handle()));
}

TEST_F(TMessageBoxTest, RealBoxesAreModalTitledAndClosedWithOk)
{
    // The seam is off for the whole test, so both boxes below are real.
    SetMessageBoxes(nullptr);
    ::SetFocus(form->Edit1);

    TSeenBox about;
    std::atomic<bool> closed{false};
    std::thread helper = CloseBoxWhenShown(form->Handle(), about, closed);
    form->Nvjegy1Click(nullptr);
    helper.join();
    ASSERT_TRUE(closed) << "no About box appeared";
    EXPECT_EQ(about.Title, L"Zenger\u0151 1.0");
    // rfind from position 0 is a starts-with test.
    EXPECT_EQ(about.Text.rfind(L"K\u00e9sz\u00edt\u0151: ", 0), 0u);
    // The About box has no icon, while the error box below does.
    EXPECT_FALSE(about.HasIcon);
    EXPECT_TRUE(about.MainWindowDisabled);
    EXPECT_TRUE(about.TitleFits);
    // Owned by the main window, the box stays above it under a window
    // manager too; the credit is one line, and the box as wide as it.
    EXPECT_EQ(about.Owner, form->Handle());
    EXPECT_EQ(about.TextLines, 1);
    EXPECT_TRUE(about.TextFits);
    EXPECT_TRUE(::IsWindowEnabled(form->Handle()));
    // Focus set on Edit1 before the box must be back there once it closes.
    EXPECT_EQ(::GetFocus(), form->Edit1) << "the focus comes back";

    TSeenBox error;
    // The first helper is already joined, so assigning a new thread to helper is allowed.
    closed = false;
    helper = CloseBoxWhenShown(form->Handle(), error, closed);
    CallHandler([] { throw std::runtime_error("File not found"); });
    helper.join();
    ASSERT_TRUE(closed) << "no error box appeared";
    EXPECT_EQ(error.Title, L"Zenger\u0151 1.0");
    EXPECT_EQ(error.Text, L"File not found.");
    EXPECT_TRUE(error.HasIcon);
    EXPECT_TRUE(error.MainWindowDisabled);
    EXPECT_TRUE(error.TitleFits);
    EXPECT_EQ(error.Owner, form->Handle());
    EXPECT_EQ(error.TextLines, 1);
    EXPECT_TRUE(error.TextFits);
    SetMessageBoxes(&boxes);
}

} // namespace
