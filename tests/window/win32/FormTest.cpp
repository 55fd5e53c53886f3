// The main window as it opens: controls, places, font, scaling, scrolling,
// the picture, the gauge, the owner window and the menu.

#include "WindowFixture.h"

#include "window/ApplicationTexts.h"
#include "window/FormDescription.h"
#include "window/win32/Gauge.h"
#include "window/win32/ListBox.h"
#include "window/win32/Picture.h"
#include "window/win32/SpinEdit.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

using namespace zengero;
using namespace zengero::testing_support;

namespace {

RECT RectInParent(HWND control)
{
    RECT bounds;
    ::GetWindowRect(control, &bounds);
    ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT *>(&bounds), 2);
    return bounds;
}

// The union of a spin edit's two windows.
RECT SpinEditRect(const TSpinEdit &spin)
{
    RECT edit = RectInParent(spin.Edit());
    const RECT upDown = RectInParent(spin.UpDown());
    ::UnionRect(&edit, &edit, &upDown);
    return edit;
}

std::wstring MenuText(HMENU menu, int index)
{
    wchar_t text[64]{};
    ::GetMenuStringW(menu, static_cast<UINT>(index), text, 64, MF_BYPOSITION);
    return text;
}

using TFormTest = TWindowTest;

TEST_F(TFormTest, StartsWithTheDefaults)
{
    EXPECT_EQ(Text(form->Handle()), "Zengerő");
    EXPECT_EQ(::SendMessageW(form->RadioButton2, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(::SendMessageW(form->RadioButton1, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(::SendMessageW(form->RadioButton3, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(::GetFocus(), form->RadioButton2);
    EXPECT_EQ(Text(form->Edit1), "");
    // Top to bottom.
    EXPECT_EQ(form->SpinEdit1->Text(), "3");
    EXPECT_EQ(form->SpinEdit4->Text(), "10");
    EXPECT_EQ(form->SpinEdit2->Text(), "3");
    EXPECT_EQ(form->SpinEdit3->Text(), "50");
    EXPECT_EQ(form->ListBox1->Count(), 0);
    EXPECT_EQ(::SendMessageW(form->ListBox1->Handle(), LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(form->Gauge1->Progress(), 0);
    EXPECT_EQ(Text(form->GroupBox2), "Találatok");
    EXPECT_EQ(Utf8(form->Label1.Caption()), "Válaszd ki milyen nyelven szeretnél rímeket keresni:");
    EXPECT_EQ(Text(form->RadioButton2), "Kiterjesztett magyar  (szóvégi ragokkal együtt 105 300 szó)");
    EXPECT_EQ(Utf8(form->Label3.Caption()), "Szóvégi egyezés (betű):");
    EXPECT_EQ(Text(form->Button1), "Keresd!");
    EXPECT_EQ(Text(form->Button2), "A találati lista mentése");
    EXPECT_EQ(Utf8(form->Label7.Caption()), "");
}

// The taskbar shows the application's window, which owns the main window.
TEST_F(TFormTest, ApplicationWindowOwnsTheMainWindow)
{
    HWND owner = ::GetWindow(form->Handle(), GW_OWNER);
    ASSERT_EQ(owner, application->Handle());
    EXPECT_EQ(Text(owner), "Zengerő 1.0");
    EXPECT_TRUE(::IsWindowVisible(owner));
    EXPECT_FALSE(::GetWindowLongW(owner, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(::GetWindowLongW(form->Handle(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
    RECT ownerBounds;
    ::GetWindowRect(owner, &ownerBounds);
    EXPECT_TRUE(::IsRectEmpty(&ownerBounds));
}

// Minimized, the program is its taskbar button; restored from there, the
// main window comes back.
TEST_F(TFormTest, MinimizesToTheApplicationsButton)
{
    ::SendMessageW(form->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Pump();
    EXPECT_TRUE(::IsIconic(application->Handle()));
    EXPECT_FALSE(::IsWindowVisible(form->Handle()));
    ::SendMessageW(application->Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    Settle();
    EXPECT_FALSE(::IsIconic(application->Handle()));
    EXPECT_TRUE(::IsWindowVisible(form->Handle()));
    EXPECT_FALSE(::IsIconic(form->Handle()));
}

TEST_F(TFormTest, IconIsTheThirtyTwoPixelMainIcon)
{
    HICON icon = reinterpret_cast<HICON>(::GetClassLongPtrW(form->Handle(), GCLP_HICON));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon, reinterpret_cast<HICON>(::GetClassLongPtrW(application->Handle(), GCLP_HICON)));
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(icon, &info));
    BITMAP colour{};
    ::GetObjectW(info.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, 32);
    EXPECT_EQ(colour.bmHeight, 32);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
}

TEST_F(TFormTest, WindowOpensAtItsPlaceAndSize)
{
    RECT bounds;
    ::GetWindowRect(form->Handle(), &bounds);
    EXPECT_EQ(bounds.left, 501);
    EXPECT_EQ(bounds.top, 103);
    EXPECT_EQ(bounds.right - bounds.left, 369);
    EXPECT_EQ(bounds.bottom - bounds.top, 609);
    const LONG style = ::GetWindowLongW(form->Handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_MAXIMIZEBOX);
    // The layout fits: no scroll bar at the starting size.
    EXPECT_FALSE(style & (WS_HSCROLL | WS_VSCROLL));
}

// Every control lies where the description puts it, relative to its parent;
// labels take the width of their text.
TEST_F(TFormTest, ControlsLieWhereTheLayoutPutsThem)
{
    for (const TControlDescription &control : FormControls()) {
        SCOPED_TRACE(std::string(control.Name));
        HWND parent = control.Parent.empty() ? form->Handle() : form->ControlHandle(control.Parent);
        if (control.Kind == TControlKind::Label) {
            const TLabel &label = form->LabelOf(control.Name);
            EXPECT_EQ(label.Parent(), parent);
            EXPECT_EQ(label.Bounds().left, control.Bounds.Left);
            EXPECT_EQ(label.Bounds().top, control.Bounds.Top);
            EXPECT_EQ(label.Bounds().bottom - label.Bounds().top, control.Bounds.Height);
            EXPECT_GT(label.Bounds().right, label.Bounds().left);
            continue;
        }
        HWND handle = form->ControlHandle(control.Name);
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(::GetParent(handle), parent);
        RECT actual = RectInParent(handle);
        if (control.Kind == TControlKind::SpinEdit) {
            const TSpinEdit *spins[] = {form->SpinEdit1.get(), form->SpinEdit2.get(), form->SpinEdit3.get(),
                                        form->SpinEdit4.get()};
            for (const TSpinEdit *spin : spins)
                if (spin->Edit() == handle)
                    actual = SpinEditRect(*spin);
        }
        const TBounds &expected = control.Bounds;
        EXPECT_EQ(actual.left, expected.Left);
        EXPECT_EQ(actual.top, expected.Top);
        EXPECT_EQ(actual.bottom - actual.top, expected.Height);
        if (control.Kind == TControlKind::RadioButton)
            EXPECT_GE(actual.right - actual.left, expected.Width);
        else
            EXPECT_EQ(actual.right - actual.left, expected.Width);
    }
}

// Among siblings a later control lies above an earlier one: the frames lie
// beneath the controls drawn over them.
TEST_F(TFormTest, FramesLieBeneathWhatTheyFrame)
{
    const auto above = [](HWND upper, HWND lower) {
        for (HWND at = ::GetWindow(lower, GW_HWNDPREV); at; at = ::GetWindow(at, GW_HWNDPREV))
            if (at == upper)
                return true;
        return false;
    };
    EXPECT_TRUE(above(form->RadioButton1, form->RadioGroup1));
    EXPECT_TRUE(above(form->RadioButton3, form->RadioGroup1));
    EXPECT_TRUE(above(form->Edit1, form->Panel1));
    EXPECT_TRUE(above(form->ListBox1->Handle(), form->GroupBox2));
}

// The radio buttons hold their whole captions and stay inside the frame of
// the dictionary choice, clear of its line, whatever the font's widths.
TEST_F(TFormTest, RadioCaptionsFitInsideTheirFrame)
{
    const RECT frame = RectInParent(form->RadioGroup1);
    for (HWND button : {form->RadioButton1, form->RadioButton2, form->RadioButton3}) {
        const std::wstring caption = WindowText(button);
        SCOPED_TRACE(Utf8(caption));
        const RECT bounds = RectInParent(button);
        EXPECT_LE(bounds.right, frame.right - 2 * ::GetSystemMetrics(SM_CXEDGE));
        HDC dc = ::GetDC(button);
        HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(button, WM_GETFONT, 0, 0)));
        SIZE extent{};
        ::GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        ::SelectObject(dc, old);
        ::ReleaseDC(button, dc);
        EXPECT_LE(extent.cx + ::GetSystemMetrics(SM_CXMENUCHECK) + 2 * ::GetSystemMetrics(SM_CXEDGE),
                  bounds.right - bounds.left);
    }
}

// The pixels of a window's client area as the screen shows them, row by row.
struct TPixels {
    int Width = 0;
    int Height = 0;
    std::vector<COLORREF> At;
    COLORREF operator()(int x, int y) const { return At[static_cast<std::size_t>(y * Width + x)]; }
};

TPixels Capture(HWND window)
{
    RECT client;
    ::GetClientRect(window, &client);
    TPixels pixels{client.right, client.bottom, {}};
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), pixels.Width, -pixels.Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void *bits = nullptr;
    HDC screen = ::GetDC(window);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, pixels.Width, pixels.Height, screen, 0, 0, SRCCOPY);
    ::GdiFlush();
    const auto *rgb = static_cast<const DWORD *>(bits);
    // The section's pixels are blue, green, red from the lowest byte up.
    for (int i = 0; i < pixels.Width * pixels.Height; ++i)
        pixels.At.push_back(RGB((rgb[i] >> 16) & 0xFF, (rgb[i] >> 8) & 0xFF, rgb[i] & 0xFF));
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(window, screen);
    return pixels;
}

// The focus frame goes round each radio caption, clear of it: right of the
// check mark, what the focus changes is only the frame's outline, and every
// pixel of the caption lies inside that outline.
TEST_F(TFormTest, RadioCaptionsLookTheSameWithTheFocusInsideItsFrame)
{
    // Focus frames show whether or not the keyboard has been used yet.
    ::SendMessageW(form->Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
    Settle();
    const int captionLeft = ::GetSystemMetrics(SM_CXMENUCHECK);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    for (HWND button : {form->RadioButton1, form->RadioButton2, form->RadioButton3}) {
        SCOPED_TRACE(Utf8(WindowText(button)));
        ::SetFocus(form->Edit1);
        Settle();
        const TPixels unfocused = Capture(button);
        ::SetFocus(button);
        Settle();
        const TPixels focused = Capture(button);
        ASSERT_EQ(focused.At.size(), unfocused.At.size());

        RECT frame{focused.Width, focused.Height, -1, -1};
        for (int y = 0; y < focused.Height; ++y)
            for (int x = captionLeft; x < focused.Width; ++x)
                if (focused(x, y) != unfocused(x, y)) {
                    frame.left = std::min<LONG>(frame.left, x);
                    frame.top = std::min<LONG>(frame.top, y);
                    frame.right = std::max<LONG>(frame.right, x);
                    frame.bottom = std::max<LONG>(frame.bottom, y);
                }
        ASSERT_LE(frame.left, frame.right) << "the focus shows";
        const auto inside = [&](int x, int y) {
            return x > frame.left && x < frame.right && y > frame.top && y < frame.bottom;
        };
        int changedOffOutline = 0;
        int inkOutside = 0;
        int ink = 0;
        for (int y = 0; y < focused.Height; ++y)
            for (int x = captionLeft; x < focused.Width; ++x) {
                const bool onOutline =
                    !inside(x, y) && x >= frame.left && x <= frame.right && y >= frame.top && y <= frame.bottom;
                if (focused(x, y) != unfocused(x, y) && !onOutline)
                    ++changedOffOutline;
                if (unfocused(x, y) != face) {
                    ++ink;
                    if (!inside(x, y))
                        ++inkOutside;
                }
            }
        EXPECT_GT(ink, 50) << "the caption is drawn";
        EXPECT_EQ(changedOffOutline, 0) << "the caption looks different with the focus";
        EXPECT_EQ(inkOutside, 0) << "the caption reaches the focus frame " << frame.left << "," << frame.top << "-"
                                 << frame.right << "," << frame.bottom << " in " << focused.Width << "x"
                                 << focused.Height;
    }
}

// Labels are painted on their parents' surfaces, beneath every control: the
// point at each control's border is the control's, and the caption shows.
TEST_F(TFormTest, LabelsLieBeneathTheControls)
{
    ::RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    for (const TControlDescription &control : FormControls()) {
        // The hit list's frame and the gauge share their edge rows with the
        // save button and the frame, as the layout has them.
        if (control.Kind == TControlKind::Label || control.Name == "GroupBox2" || control.Name == "Gauge1")
            continue;
        SCOPED_TRACE(std::string(control.Name));
        HWND handle = form->ControlHandle(control.Name);
        HWND parent = ::GetParent(handle);
        const RECT bounds = RectInParent(handle);
        for (const POINT corner : {POINT{bounds.left, bounds.top}, POINT{bounds.left, bounds.bottom - 1}}) {
            HWND found = ::ChildWindowFromPointEx(parent, corner, CWP_SKIPINVISIBLE);
            // A frame's corner belongs to the frame or to the box drawn in it.
            EXPECT_TRUE(found == handle || ::GetParent(found) == handle) << corner.x << "," << corner.y;
        }
    }
    for (const TLabel *label : {&form->Label1, &form->Label2, &form->Label3, &form->Label6}) {
        SCOPED_TRACE(Utf8(label->Caption()));
        const RECT &bounds = label->Bounds();
        HDC dc = ::GetDC(label->Parent());
        int dark = 0;
        for (int y = bounds.top; y < bounds.bottom; ++y)
            for (int x = bounds.left; x < bounds.right; ++x)
                if (GetRValue(::GetPixel(dc, x, y)) < 100)
                    ++dark;
        ::ReleaseDC(label->Parent(), dc);
        EXPECT_GT(dark, (bounds.right - bounds.left) * 2) << "the caption is painted";
    }
}

TEST_F(TFormTest, EveryControlUsesTahomaEightPoints)
{
    LOGFONTW font{};
    ::GetObjectW(form->Font(), sizeof font, &font);
    EXPECT_STREQ(font.lfFaceName, L"Tahoma");
    EXPECT_EQ(font.lfHeight, -11);
    EXPECT_EQ(font.lfWeight, FW_NORMAL);

    for (const TControlDescription &control : FormControls()) {
        if (control.Kind == TControlKind::Picture || control.Kind == TControlKind::Panel
            || control.Kind == TControlKind::Gauge || control.Kind == TControlKind::GroupBox
            || control.Kind == TControlKind::Label || control.Kind == TControlKind::RadioGroup)
            continue;
        SCOPED_TRACE(std::string(control.Name));
        HWND handle = form->ControlHandle(control.Name);
        HFONT used = reinterpret_cast<HFONT>(::SendMessageW(handle, WM_GETFONT, 0, 0));
        if (control.Kind == TControlKind::RadioButton && used != form->Font()) {
            // A caption too wide for its frame: the same face and height.
            LOGFONTW narrowed{};
            ::GetObjectW(used, sizeof narrowed, &narrowed);
            EXPECT_STREQ(narrowed.lfFaceName, font.lfFaceName);
            EXPECT_EQ(narrowed.lfHeight, font.lfHeight);
            EXPECT_EQ(narrowed.lfWeight, font.lfWeight);
            continue;
        }
        EXPECT_EQ(used, form->Font());
    }
    // The frames' captions are drawn by the group boxes within them.
    for (HWND frame : {form->RadioGroup1, form->GroupBox1, form->GroupBox2}) {
        HWND caption = ::GetWindow(frame, GW_CHILD);
        while (caption && (::GetWindowLongW(caption, GWL_STYLE) & BS_TYPEMASK) != BS_GROUPBOX)
            caption = ::GetWindow(caption, GW_HWNDNEXT);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(WindowText(caption), WindowText(frame));
        EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(caption, WM_GETFONT, 0, 0)), form->Font());
    }
    // The text line the layout is made for.
    HDC dc = ::GetDC(form->Handle());
    HGDIOBJ old = ::SelectObject(dc, form->Font());
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(form->Handle(), dc);
    EXPECT_EQ(metrics.tmHeight, kDesignLineHeight);
}

TEST_F(TFormTest, ListRowsAreOneTextLineHigh)
{
    EXPECT_EQ(::SendMessageW(form->ListBox1->Handle(), LB_GETITEMHEIGHT, 0, 0), kDesignLineHeight);
    const LONG style = ::GetWindowLongW(form->ListBox1->Handle(), GWL_STYLE);
    EXPECT_FALSE(style & LBS_SORT);
    EXPECT_FALSE(style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL));
}

TEST_F(TFormTest, MenuHasTwoCommandsWithAccessKeys)
{
    HMENU menu = ::GetMenu(form->Handle());
    ASSERT_EQ(menu, form->MainMenu1);
    ASSERT_EQ(::GetMenuItemCount(menu), 2);
    EXPECT_EQ(MenuText(menu, 0), L"&Kil\u00e9p\u00e9s");
    EXPECT_EQ(MenuText(menu, 1), L"&N\u00e9vjegy");
    EXPECT_EQ(::GetSubMenu(menu, 0), nullptr);
    EXPECT_EQ(::GetSubMenu(menu, 1), nullptr);
}

// On a screen of 120 dots per inch the font and every place and size grow by
// a quarter; the window's position stays in screen pixels.
// Refuses the window of a push button, as a system short of resources may.
LRESULT CALLBACK RefusePushButtons(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTW &create = *reinterpret_cast<CBT_CREATEWNDW *>(lParam)->lpcs;
        wchar_t name[16]{};
        ::GetClassNameW(reinterpret_cast<HWND>(wParam), name, 16);
        if (::lstrcmpiW(name, L"BUTTON") == 0 && (create.style & BS_TYPEMASK) == BS_PUSHBUTTON)
            return 1;
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// A control that cannot be made ends the creation: the main window goes
// with it, before the objects of the controls made so far do.
TEST(TFormCreationTest, FailedControlTakesTheWindowWithIt)
{
    TApplication application;
    HHOOK hook = ::SetWindowsHookExW(WH_CBT, RefusePushButtons, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    EXPECT_THROW(TForm1(application.Handle(), RecordedShellEditor(), ProgramDirectory, 96), std::runtime_error);
    ::UnhookWindowsHookEx(hook);
    EXPECT_EQ(::FindWindowW(L"TForm1", nullptr), nullptr);
    // The thread's late messages find no window of the form.
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessageW(&message);
    // A window made afterwards is whole.
    TForm1 form(application.Handle(), RecordedShellEditor(), ProgramDirectory, 96);
    EXPECT_NE(form.Button1, nullptr);
}

TEST(TScaledFormTest, EverythingScalesWithTheScreen)
{
    TApplication application;
    TForm1 form(application.Handle(), RecordedShellEditor(), ProgramDirectory, 120);
    RECT bounds;
    ::GetWindowRect(form.Handle(), &bounds);
    EXPECT_EQ(bounds.left, 501);
    EXPECT_EQ(bounds.top, 103);
    EXPECT_EQ(bounds.right - bounds.left, 461);
    EXPECT_EQ(bounds.bottom - bounds.top, 761);
    LOGFONTW font{};
    ::GetObjectW(form.Font(), sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -14);
    const RECT button = RectInParent(form.Button1);
    EXPECT_EQ(button.left, 260);
    EXPECT_EQ(button.top, 30);
    EXPECT_EQ(button.right - button.left, 144);
    EXPECT_EQ(button.bottom - button.top, 31);
    EXPECT_EQ(::SendMessageW(form.ListBox1->Handle(), LB_GETITEMHEIGHT, 0, 0), 16);
}

// A smaller window shows scroll bars; a larger one leaves empty space; the
// controls keep their places and sizes.
TEST_F(TFormTest, SmallWindowScrollsAndControlsStayPut)
{
    const RECT before = RectInParent(form->Button2);
    ::SetWindowPos(form->Handle(), nullptr, 0, 0, 200, 250, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    LONG style = ::GetWindowLongW(form->Handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_VSCROLL);
    EXPECT_TRUE(style & WS_HSCROLL);
    RECT now = RectInParent(form->Button2);
    EXPECT_TRUE(::EqualRect(&before, &now));

    // Scrolled to the end, the last control comes into view.
    ::SendMessageW(form->Handle(), WM_VSCROLL, SB_BOTTOM, 0);
    Pump();
    RECT client;
    ::GetClientRect(form->Handle(), &client);
    now = RectInParent(form->Button2);
    EXPECT_LE(now.bottom, client.bottom);
    EXPECT_EQ(now.bottom - now.top, before.bottom - before.top);

    ::SetWindowPos(form->Handle(), nullptr, 0, 0, 800, 900, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    style = ::GetWindowLongW(form->Handle(), GWL_STYLE);
    EXPECT_FALSE(style & (WS_HSCROLL | WS_VSCROLL));
    now = RectInParent(form->Button2);
    EXPECT_TRUE(::EqualRect(&before, &now));
}

// The picture fills its whole box, and its white shows the frame's face.
TEST_F(TFormTest, PictureIsStretchedAndLetsTheFrameShowThrough)
{
    ASSERT_TRUE(form->Image1->HasBitmap());
    HWND picture = form->Image1->Handle();
    RECT box;
    ::GetClientRect(picture, &box);
    ASSERT_EQ(box.right, 121);
    ASSERT_EQ(box.bottom, 137);
    // Drawn into a bitmap filled with a colour of neither the picture nor
    // the face, to see what the picture leaves out.
    HDC screen = ::GetDC(picture);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, box.right, box.bottom);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    const COLORREF marker = RGB(1, 2, 3);
    HBRUSH brush = ::CreateSolidBrush(marker);
    ::FillRect(dc, &box, brush);
    ::DeleteObject(brush);
    ::SendMessageW(picture, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    const COLORREF corner = ::GetPixel(dc, 0, box.bottom - 1);
    const COLORREF middle = ::GetPixel(dc, box.right / 2, box.bottom / 2);
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    ::ReleaseDC(picture, screen);
    EXPECT_EQ(corner, marker) << "white is left out";
    EXPECT_NE(middle, marker) << "the books are drawn";
    EXPECT_NE(middle, RGB(255, 255, 255));
}

TEST_F(TFormTest, GaugeClampsAndPaintsOnlyOnChange)
{
    TGauge &gauge = *form->Gauge1;
    const int before = gauge.Paints();
    gauge.SetProgress(150);
    EXPECT_EQ(gauge.Progress(), 100);
    EXPECT_EQ(gauge.Paints(), before + 1) << "painted at once, without the message loop";
    gauge.SetProgress(100);
    gauge.SetProgress(250);
    EXPECT_EQ(gauge.Paints(), before + 1);
    gauge.SetProgress(-5);
    EXPECT_EQ(gauge.Progress(), 0);
    EXPECT_EQ(gauge.Paints(), before + 2);
}

// What a search shows while it runs, when no message is handled: the
// window's own pixels, read back right after each change.
TEST_F(TFormTest, GaugeShowsEachPercentageOnTheWindowAtOnce)
{
    TGauge &gauge = *form->Gauge1;
    RECT box;
    ::GetClientRect(gauge.Handle(), &box);
    const auto pixelNearTheLeft = [&] {
        HDC dc = ::GetDC(gauge.Handle());
        const COLORREF pixel = ::GetPixel(dc, 3, box.bottom / 2);
        ::ReleaseDC(gauge.Handle(), dc);
        return pixel;
    };
    gauge.SetProgress(0);
    EXPECT_EQ(pixelNearTheLeft(), ::GetSysColor(COLOR_WINDOW));
    gauge.SetProgress(100);
    EXPECT_EQ(pixelNearTheLeft(), ::GetSysColor(COLOR_HIGHLIGHT));
    gauge.SetProgress(0);
    EXPECT_EQ(pixelNearTheLeft(), ::GetSysColor(COLOR_WINDOW));
}

} // namespace
