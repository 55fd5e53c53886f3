/*
 * Builds the main window from the form description and handles its messages. The constructor
 * registers the class, makes the menu and the window, creates each control in description order
 * under its named parent, binds the named fields, attaches the accessible descriptions and sizes
 * the scroll bars; on a failure, Release undoes what was made. The static Proc finds the object
 * through the window's user data and runs HandleMessage inside CallHandler. HandleMessage sends
 * menu and button commands to the click handlers, paints the labels of the window and its
 * containers, and scrolls all the content whenever the client area is smaller than the scaled
 * layout.
 */
#include "window/win32/Form1.h"

#include "window/win32/WindowClass.h"

#include "export/HitListFile.h"
#include "search/Dictionaries.h"
#include "search/SearchRun.h"
#include "window/ApplicationTexts.h"
#include "window/MessageBoxContent.h"
#include "window/win32/Container.h"
#include "window/win32/EditBehaviour.h"
#include "window/HandlerCall.h"
#include "window/win32/FormSearchWindow.h"
#include "window/win32/Gauge.h"
#include "window/win32/ListBox.h"
#include "window/win32/MessageBoxes.h"
#include "window/win32/Picture.h"
#include "window/win32/RadioCaption.h"
#include "window/win32/SpinEdit.h"
#include "window/win32/WideText.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace zengero {

namespace {

constexpr wchar_t kClassName[] = L"TForm1";
// Menu items are numbered from 1 in their list order and controls from 100 by their place in the
// description, so the two ranges stay apart while there are fewer than 99 menu items.
constexpr UINT kFirstMenuId = 1;
constexpr int kFirstControlId = 100;
constexpr wchar_t kPictureResource[] = L"BOOKS";
constexpr wchar_t kIconResource[] = L"MAINICON";

// The arrow buttons at a numeric box's right edge.
constexpr int kSpinButtonWidth = 16;

// The line the arrow of a scroll bar moves by.
constexpr int kScrollLine = 8;

// Throws instead of returning null, so callers need no check. The font is set without a redraw
// because the control has not been shown yet.
HWND CreateChild(DWORD exStyle, const wchar_t *className, std::string_view caption, DWORD style, const RECT &bounds,
                 HWND parent, int id, HFONT font)
{
    HWND child =
        ::CreateWindowExW(exStyle, className, Wide(caption).c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
                          bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleW(nullptr), nullptr);
    if (!child)
        throw std::runtime_error("Cannot create a control of the main window");
    ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

} // namespace

TForm1::TForm1(HWND owner, TEditorLauncher &editor, TProgramFolder programFolder, int dpi)
    : scale_(dpi), font_(CreateWindowFont(scale_)), editor_(editor), programFolder_(std::move(programFolder))
{
    // The function-local static makes the common-control classes register once per process,
    // however many windows are built; the flag only gives the initializer a value.
    static const bool commonControls = [] {
        INITCOMMONCONTROLSEX init{sizeof init, ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
        return ::InitCommonControlsEx(&init) != FALSE;
    }();
    (void)commonControls;
    // No destructor runs when the constructor throws: what was made so far
    // is undone here, before the controls' objects go and their windows
    // could still reach them.
    try {
        RegisterWindowClass(kClassName, Proc, TClassBackground::ButtonFace, kIconResource);
        CreateMenu();
        // The position is screen pixels and stays as it is on every screen;
        // the size scales with the layout.
        handle_ = ::CreateWindowExW(0, kClassName, Wide(kWindowCaption).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                    kWindowBounds.Left, kWindowBounds.Top, scale_(kWindowBounds.Width),
                                    scale_(kWindowBounds.Height), owner, MainMenu1, ::GetModuleHandleW(nullptr), this);
        // Proc has already set handle_ on WM_NCCREATE from the `this` passed as creation data, so
        // messages sent during creation reach this object.
        if (!handle_)
            throw std::runtime_error("Cannot create the main window");
        // The order matters: BindFields reads the handles that CreateControls recorded,
        // DescribeControls uses the bound fields such as GroupBox2 and ListBox1, and the scroll
        // bars need the finished window.
        CreateControls();
        BindFields();
        DescribeControls();
        UpdateScrollBars();
    } catch (...) {
        Release();
        throw;
    }
}

TForm1::~TForm1()
{
    Release();
}

// Each handle is nulled after it is released, so a second call destroys nothing again. Destroying
// the window also destroys all of its child controls.
void TForm1::Release()
{
    // The window takes its menu with it; a menu it never got is destroyed
    // on its own.
    if (handle_)
        ::DestroyWindow(handle_);
    else if (MainMenu1)
        ::DestroyMenu(MainMenu1);
    handle_ = nullptr;
    MainMenu1 = nullptr;
    ::DeleteObject(font_);
    font_ = nullptr;
    for (HFONT font : narrowFonts_)
        ::DeleteObject(font);
    narrowFonts_.clear();
}

void TForm1::CreateMenu()
{
    MainMenu1 = ::CreateMenu();
    UINT id = kFirstMenuId;
    for (const TMenuItemDescription &item : MenuItems())
        ::AppendMenuW(MainMenu1, MF_STRING, id++, Wide(MarkedCaption(item)).c_str());
    // These ids are fixed to the first two items, so they match the handlers only while the
    // description lists those two items first.
    Kilps1 = kFirstMenuId;
    Nvjegy1 = kFirstMenuId + 1;
}

// The description lists the controls in creation order; each new control is
// laid above its earlier siblings, so frames lie beneath what they frame.
void TForm1::CreateControls()
{
    const auto controls = FormControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const TControlDescription &control = controls[i];
        // A parent must come earlier in the description than its children; at() throws for a name
        // that has not been made yet.
        HWND parent = control.Parent.empty() ? handle_ : handles_.at(control.Parent);
        // The id follows the position in the description, labels included: the fourth entry gets
        // 103 even if an earlier entry was a label.
        HWND created = CreateControl(control, parent, kFirstControlId + static_cast<int>(i));
        if (!created)
            continue; // a label, painted by its parent
        handles_[control.Name] = created;
        ::SetWindowPos(created, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        // The arrows of a numeric box are raised again after the box, so that they stay above it.
        if (control.Kind == TControlKind::SpinEdit)
            ::SetWindowPos(SpinField(control.Name)->UpDown(), HWND_TOP, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

HWND TForm1::CreateControl(const TControlDescription &control, HWND parent, int id)
{
    const RECT bounds = scale_.Of(control.Bounds);
    switch (control.Kind) {
    case TControlKind::Label:
        // A label is no window: it is stored to be painted by its parent, and nullptr tells
        // CreateControls to skip it.
        LabelField(control.Name) = TLabel(parent, bounds, Wide(control.Caption), font_);
        return nullptr;
    case TControlKind::RadioGroup:
    case TControlKind::GroupBox:
    case TControlKind::Panel: {
        // A frame of its own paints its inside, also where it holds no child.
        const auto look = control.Kind == TControlKind::Panel ? TContainerLook::RaisedPanel : TContainerLook::GroupBox;
        HWND container = CreateContainer(parent, bounds, look, Wide(control.Caption).c_str(), font_);
        if (!container)
            throw std::runtime_error("Cannot create a control of the main window");
        ::SetWindowLongPtrW(container, GWLP_ID, id);
        return container;
    }
    case TControlKind::RadioButton: {
        // An automatic radio button unchecks the buttons of its group, which
        // runs down the stacking order from a WS_GROUP control. Each control
        // is laid above the earlier ones, so the last radio button starts
        // the group that holds them all.
        const DWORD group = control.Dictionary + 1 == static_cast<int>(kDictionaries.size()) ? WS_GROUP : 0;
        HWND button = CreateChild(0, L"BUTTON", control.Caption, BS_AUTORADIOBUTTON | WS_TABSTOP | group, bounds,
                                  parent, id, font_);
        // Within the frame of the dictionary choice, clear of its line.
        const RECT frame = scale_.Of(FindControl("RadioGroup1").Bounds);
        // The caption may reach the frame's right edge less two system edge widths; a narrowed
        // font that comes back is kept so that Release can delete it.
        if (HFONT narrowed = FitRadioCaption(button, font_, frame.right - 2 * ::GetSystemMetrics(SM_CXEDGE)))
            narrowFonts_.push_back(narrowed);
        DrawOwnRadioCaption(button);
        if (control.Dictionary == kDefaultDictionary)
            ::SendMessageW(button, BM_SETCHECK, BST_CHECKED, 0);
        return button;
    }
    case TControlKind::SpinEdit: {
        std::unique_ptr<TSpinEdit> &field = SpinField(control.Name);
        // The numeric box's edit control is returned as its handle, because it is the part that
        // takes the focus.
        field = std::make_unique<TSpinEdit>(parent, bounds, scale_(kSpinButtonWidth), control.Spin, id, font_);
        return field->Edit();
    }
    case TControlKind::Picture: {
        Image1 = std::make_unique<TPicture>(parent, bounds, kPictureResource);
        return Image1->Handle();
    }
    case TControlKind::Edit: {
        HWND edit = CreateChild(WS_EX_CLIENTEDGE, L"EDIT", "", ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, bounds, parent,
                                id, font_);
        // WS_GROUP makes the edit box end the radio buttons' group, which is the group that arrow
        // keys move through.
        MakeSingleLineEdit(edit);
        return edit;
    }
    case TControlKind::Button:
        return CreateChild(0, L"BUTTON", control.Caption, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, bounds, parent, id,
                           font_);
    case TControlKind::ListBox:
        ListBox1 = std::make_unique<TListBox>(parent, bounds, id, scale_(kDesignLineHeight), font_);
        return ListBox1->Handle();
    case TControlKind::Gauge: Gauge1 = std::make_unique<TGauge>(parent, bounds, font_); return Gauge1->Handle();
    }
    // Reached only for a kind value that the switch does not list.
    throw std::logic_error("unknown control kind");
}

// at() throws for any framed control that is missing. The numeric boxes, list, gauge and picture
// are set while they are created, so they are checked here instead.
void TForm1::BindFields()
{
    const auto at = [this](std::string_view name) { return handles_.at(name); };
    RadioGroup1 = at("RadioGroup1");
    RadioButton1 = at("RadioButton1");
    RadioButton2 = at("RadioButton2");
    RadioButton3 = at("RadioButton3");
    Edit1 = at("Edit1");
    GroupBox1 = at("GroupBox1");
    Panel1 = at("Panel1");
    GroupBox2 = at("GroupBox2");
    Button1 = at("Button1");
    Button2 = at("Button2");
    if (!SpinEdit1 || !SpinEdit2 || !SpinEdit3 || !SpinEdit4 || !ListBox1 || !Gauge1 || !Image1)
        throw std::logic_error("the description lacks a control of the window");
}

// A label is painted only by the window it belongs to, shifted by the origin given.
void TForm1::PaintLabels(HWND parent, HDC dc, POINT origin) const
{
    for (const TLabel *label : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7})
        if (label->Parent() == parent)
            label->Paint(dc, origin);
}

TLabel &TForm1::LabelField(std::string_view name)
{
    TLabel *labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
    // "Label3" gives index 2; "Label0" wraps to a huge index, and "Label10" has seven characters
    // and gives 7, so both throw.
    const std::size_t index = name.size() == 6 && name.starts_with("Label") ? std::size_t(name[5] - '1') : 7;
    if (index >= std::size(labels))
        throw std::logic_error("the window has no label " + std::string(name));
    return *labels[index];
}

const TLabel &TForm1::LabelOf(std::string_view name) const
{
    // LabelField changes nothing, so dropping the const only reuses the name lookup.
    return const_cast<TForm1 *>(this)->LabelField(name);
}

std::unique_ptr<TSpinEdit> &TForm1::SpinField(std::string_view name)
{
    if (name == "SpinEdit1")
        return SpinEdit1;
    if (name == "SpinEdit2")
        return SpinEdit2;
    if (name == "SpinEdit3")
        return SpinEdit3;
    if (name == "SpinEdit4")
        return SpinEdit4;
    throw std::logic_error("the window has no field for " + std::string(name));
}

HWND TForm1::ControlHandle(std::string_view name) const
{
    const auto found = handles_.find(name);
    return found == handles_.end() ? nullptr : found->second;
}

void TForm1::Show()
{
    ::ShowWindow(handle_, SW_SHOWNORMAL);
    ::UpdateWindow(handle_);
    FocusFirst();
}

void TForm1::UpdateScrollBars()
{
    // Showing or hiding one bar resizes the client area and so changes what
    // the other needs; the nested WM_SIZE is left to this loop.
    if (updatingScrollBars_)
        return;
    updatingScrollBars_ = true;
    // Three passes let the two bars settle after each one has changed the client size that the
    // other uses.
    for (int pass = 0; pass < 3; ++pass) {
        for (const int bar : {SB_HORZ, SB_VERT}) {
            RECT client;
            ::GetClientRect(handle_, &client);
            const int extent = scale_(bar == SB_HORZ ? kClientWidth : kClientHeight);
            const int page =
                std::max(0, bar == SB_HORZ ? static_cast<int>(client.right) : static_cast<int>(client.bottom));
            // The range spans the scaled layout. When the client area is at least as large as the
            // layout, the page covers the whole range and the system hides that bar.
            SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, 0, extent - 1, static_cast<UINT>(page), 0, 0};
            ::SetScrollInfo(handle_, bar, &info, TRUE);
            const int position = bar == SB_HORZ ? scrollX_ : scrollY_;
            // For example, a layout 500 high in a client 400 high gives last = 100, so a position
            // of 150 is pulled back to 100.
            const int last = std::max(0, extent - page);
            if (position > last)
                ScrollTo(bar, last);
        }
    }
    updatingScrollBars_ = false;
}

void TForm1::ScrollTo(int bar, int position)
{
    int &current = bar == SB_HORZ ? scrollX_ : scrollY_;
    if (position == current)
        return;
    // The content moves against the scroll: going from 0 to 30 gives a delta of -30, which moves
    // everything, children included, up by 30 pixels.
    const int delta = current - position;
    current = position;
    ::ScrollWindowEx(handle_, bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0, nullptr, nullptr, nullptr,
                     nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    ::SetScrollPos(handle_, bar, position, TRUE);
}

void TForm1::OnCommand(WPARAM wParam, LPARAM lParam)
{
    HWND sender = reinterpret_cast<HWND>(lParam);
    // With no control behind it, the command comes from the menu (code 0) or an accelerator (code
    // 1); only menu commands are handled.
    if (!sender) {
        if (HIWORD(wParam) != 0)
            return;
        if (LOWORD(wParam) == Kilps1)
            CallHandler([this] { Kilps1Click(nullptr); });
        else if (LOWORD(wParam) == Nvjegy1)
            CallHandler([this] { Nvjegy1Click(nullptr); });
        return;
    }
    // Buttons report only BN_CLICKED here; their other notifications are ignored.
    if (HIWORD(wParam) != BN_CLICKED)
        return;
    if (sender == Button1)
        CallHandler([this, sender] { Button1Click(sender); });
    else if (sender == Button2)
        CallHandler([this, sender] { Button2Click(sender); });
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: OnCommand(wParam, lParam); return 0;
    case WM_NOTIFY:
        if (TSpinEdit::HandleNotify(*reinterpret_cast<const NMHDR *>(lParam)))
            return 1; // the up-down control keeps no position of its own
        break;
    case WM_MEASUREITEM: {
        auto &item = *reinterpret_cast<MEASUREITEMSTRUCT *>(lParam);
        if (item.CtlType == ODT_LISTBOX) {
            // Each list row is one scaled design line high.
            item.itemHeight = static_cast<UINT>(scale_(kDesignLineHeight));
            return TRUE;
        }
        break;
    }
    case WM_DRAWITEM: {
        const auto &item = *reinterpret_cast<const DRAWITEMSTRUCT *>(lParam);
        if (ListBox1 && item.hwndItem == ListBox1->Handle()) {
            CallHandler([&] { ListBox1->DrawItem(item); });
            return TRUE;
        }
        break;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = ::BeginPaint(handle_, &paint);
        // Labels on the window scroll with the content, so they are painted shifted by the scroll
        // position.
        PaintLabels(handle_, dc, {-scrollX_, -scrollY_});
        ::EndPaint(handle_, &paint);
        return 0;
    }
    case kPaintLabelsMessage:
        // A container moves as a whole when the window scrolls, so its labels stay at its own
        // client coordinates.
        PaintLabels(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam), {0, 0});
        return 0;
    case WM_SIZE: UpdateScrollBars(); return 0;
    case WM_HSCROLL:
    case WM_VSCROLL: {
        const int bar = message == WM_HSCROLL ? SB_HORZ : SB_VERT;
        // SIF_ALL includes nTrackPos, which is needed for dragging the thumb.
        SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
        ::GetScrollInfo(handle_, bar, &info);
        const int page = static_cast<int>(info.nPage);
        int position = info.nPos;
        switch (LOWORD(wParam)) {
        case SB_LINEUP: position -= scale_(kScrollLine); break;
        case SB_LINEDOWN: position += scale_(kScrollLine); break;
        case SB_PAGEUP: position -= page; break;
        case SB_PAGEDOWN: position += page; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: position = info.nTrackPos; break;
        case SB_TOP: position = info.nMin; break;
        case SB_BOTTOM: position = info.nMax; break;
        default: return 0;
        }
        // For example, with nMax 499 and a page of 400, positions are clamped to the range 0 to
        // 100; SB_BOTTOM asks for 499 and lands on 100.
        ScrollTo(bar, std::clamp(position, 0, std::max(0, info.nMax + 1 - page)));
        return 0;
    }
    case WM_ACTIVATE:
        // The focused control is kept when the window is deactivated and given back on activation;
        // if it is gone, the first control gets the focus.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = ::GetFocus();
            if (focus && ::IsChild(handle_, focus))
                lastFocus_ = focus;
        } else if (lastFocus_ && ::IsWindow(lastFocus_)) {
            ::SetFocus(lastFocus_);
        } else {
            FocusFirst();
        }
        return 0;
    case WM_CLOSE:
        // Closing the window ends the program, as Kilépés does.
        ::PostQuitMessage(0);
        return 0;
    case WM_SYSCOMMAND:
        // The program minimizes to its taskbar button, which belongs to the
        // application's window; the main window hides until it is restored.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            // Only a window made with an owner minimizes this way; otherwise the default handling
            // runs.
            if (HWND owner = ::GetWindow(handle_, GW_OWNER)) {
                ::ShowWindow(owner, SW_MINIMIZE);
                ::ShowWindow(handle_, SW_HIDE);
                return 0;
            }
        }
        break;
    }
    return ::DefWindowProcW(handle_, message, wParam, lParam);
}

LRESULT CALLBACK TForm1::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_NCCREATE carries the object that the constructor passed; it is stored in the user data,
    // where every later message finds it.
    if (message == WM_NCCREATE) {
        const auto *create = reinterpret_cast<const CREATESTRUCTW *>(lParam);
        auto *form = static_cast<TForm1 *>(create->lpCreateParams);
        form->handle_ = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto *form = reinterpret_cast<TForm1 *>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that arrive before WM_NCCREATE find no object, and WM_NCDESTROY is kept from
    // HandleMessage; both get only the default handling.
    if (!form || message == WM_NCDESTROY)
        return ::DefWindowProcW(window, message, wParam, lParam);
    LRESULT result = 0;
    bool handled = false;
    CallHandler([&] {
        result = form->HandleMessage(message, wParam, lParam);
        handled = true;
    });
    // If the handler failed, the error box has already been shown and the message is answered with
    // 0.
    return handled ? result : 0;
}

void TForm1::Kilps1Click(HWND)
{
    ::PostQuitMessage(0);
}

void TForm1::Nvjegy1Click(HWND)
{
    ShowMessageBox(AboutBoxContent());
}

void TForm1::Button1Click(HWND)
{
    // The search window wraps this form and lasts only for the one search run.
    TFormSearchWindow window(*this);
    RunSearch(window, WordListsIn(programFolder_));
}

// The editor's window belongs to the active window, this one, whose button
// asked for the file.
void TForm1::Button2Click(HWND)
{
    // The hit list is saved first, and the editor is then opened on the saved file.
    const std::string path = HitListPath(programFolder_());
    SaveHitList(ListBox1->Items(), path);
    editor_.Open(path);
}

} // namespace zengero
