// The window as a screen reader reads it through MSAA: each control's
// accessible object as AccessibleObjectFromWindow gives it, with the name,
// role and value or state the Qt window gives through its own interfaces.

#include "WindowFixture.h"

#include "window/win32/Gauge.h"
#include "window/win32/ListBox.h"
#include "window/win32/Picture.h"
#include "window/win32/SpinEdit.h"

#include <oleacc.h>
#include <servprov.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

using namespace zengero;
using namespace zengero::testing_support;

namespace {

VARIANT Self()
{
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

std::wstring Take(BSTR text)
{
    std::wstring taken(text ? text : L"");
    ::SysFreeString(text);
    return taken;
}

// What a screen reader reads of one control.
struct TRead {
    std::wstring Name;
    long Role = 0;
    std::optional<std::wstring> Value; // none: the object has none
    long State = 0;
};

// A property of the control read through late binding, by its name, as a
// script or a client that only knows IDispatch reads it.
VARIANT Invoked(IAccessible *accessible, const wchar_t *property, DISPID expected)
{
    DISPID id = 0;
    LPOLESTR name = const_cast<LPOLESTR>(property);
    EXPECT_EQ(accessible->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id), S_OK) << Utf8(property);
    EXPECT_EQ(id, expected) << Utf8(property);
    VARIANT child = Self();
    DISPPARAMS parameters{&child, nullptr, 1, 0};
    VARIANT result;
    ::VariantInit(&result);
    const HRESULT invoked = accessible->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &parameters,
                                               &result, nullptr, nullptr);
    EXPECT_TRUE(SUCCEEDED(invoked)) << Utf8(property) << std::hex << invoked;
    return result;
}

// What late binding reads of the control agrees with the direct calls.
void ExpectTheSameThroughInvoke(IAccessible *accessible, const TRead &read)
{
    VARIANT name = Invoked(accessible, L"accName", DISPID_ACC_NAME);
    EXPECT_EQ(name.vt == VT_BSTR ? Take(name.bstrVal) : std::wstring(), read.Name);
    if (name.vt != VT_BSTR)
        ::VariantClear(&name);
    VARIANT role = Invoked(accessible, L"accRole", DISPID_ACC_ROLE);
    EXPECT_EQ(role.vt == VT_I4 ? role.lVal : -1, read.Role);
    ::VariantClear(&role);
    VARIANT state = Invoked(accessible, L"accState", DISPID_ACC_STATE);
    EXPECT_EQ(state.vt == VT_I4 ? state.lVal : -1, read.State);
    ::VariantClear(&state);
    if (read.Value) {
        VARIANT value = Invoked(accessible, L"accValue", DISPID_ACC_VALUE);
        EXPECT_EQ(value.vt == VT_BSTR ? Take(value.bstrVal) : std::wstring(L"(none)"), *read.Value);
        if (value.vt != VT_BSTR)
            ::VariantClear(&value);
    }
}

TRead Read(HWND control)
{
    IAccessible *accessible = nullptr;
    const HRESULT found = ::AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                       reinterpret_cast<void **>(&accessible));
    EXPECT_TRUE(SUCCEEDED(found)) << std::hex << found;
    if (FAILED(found))
        return {};
    TRead read;
    BSTR text = nullptr;
    // S_FALSE: no name.
    EXPECT_TRUE(SUCCEEDED(accessible->get_accName(Self(), &text)));
    read.Name = Take(text);
    VARIANT role{};
    EXPECT_EQ(accessible->get_accRole(Self(), &role), S_OK);
    read.Role = role.vt == VT_I4 ? role.lVal : -1;
    text = nullptr;
    if (accessible->get_accValue(Self(), &text) == S_OK)
        read.Value = Take(text);
    else
        ::SysFreeString(text);
    VARIANT state{};
    EXPECT_EQ(accessible->get_accState(Self(), &state), S_OK);
    read.State = state.vt == VT_I4 ? state.lVal : -1;
    // The object stands for the control's window.
    HWND window = nullptr;
    EXPECT_TRUE(SUCCEEDED(::WindowFromAccessibleObject(accessible, &window)));
    EXPECT_EQ(window, control);
    ExpectTheSameThroughInvoke(accessible, read);
    accessible->Release();
    return read;
}

class TAccessibilityTest : public TWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr)));
        TWindowTest::SetUp();
    }
    void TearDown() override
    {
        TWindowTest::TearDown();
        ::CoUninitialize();
    }
};

TEST_F(TAccessibilityTest, EachControlHasItsNameRoleAndValueOrState)
{
    ::SetWindowTextW(form->Edit1, L"h\u00e1z");
    form->Gauge1->SetProgress(37);
    const struct {
        HWND Control;
        const wchar_t *Name;
        long Role;
        const wchar_t *Value; // nullptr: none
        long StateSet;
        long StateClear;
    } table[] = {
        {form->Edit1, L"A keresett sz\u00f3, vagy kifejez\u00e9s", ROLE_SYSTEM_TEXT, L"h\u00e1z", 0, 0},
        {form->SpinEdit1->Edit(), L"Sz\u00f3v\u00e9gi egyez\u00e9s (bet\u0171)", ROLE_SYSTEM_TEXT, L"3", 0, 0},
        {form->SpinEdit4->Edit(), L"Sz\u00e1zal\u00e9kos egyez\u00e9s", ROLE_SYSTEM_TEXT, L"10", 0, 0},
        {form->SpinEdit2->Edit(), L"Minimum sz\u00f3hossz", ROLE_SYSTEM_TEXT, L"3", 0, 0},
        {form->SpinEdit3->Edit(), L"Maximum sz\u00f3hossz", ROLE_SYSTEM_TEXT, L"50", 0, 0},
        // The arrows are named after their box and show its value.
        {form->SpinEdit1->UpDown(), L"Sz\u00f3v\u00e9gi egyez\u00e9s (bet\u0171)", ROLE_SYSTEM_SPINBUTTON, L"3", 0, 0},
        {form->SpinEdit4->UpDown(), L"Sz\u00e1zal\u00e9kos egyez\u00e9s", ROLE_SYSTEM_SPINBUTTON, L"10", 0, 0},
        {form->SpinEdit2->UpDown(), L"Minimum sz\u00f3hossz", ROLE_SYSTEM_SPINBUTTON, L"3", 0, 0},
        {form->SpinEdit3->UpDown(), L"Maximum sz\u00f3hossz", ROLE_SYSTEM_SPINBUTTON, L"50", 0, 0},
        {form->ListBox1->Handle(), L"Tal\u00e1latok", ROLE_SYSTEM_LIST, nullptr, 0, 0},
        {form->Gauge1->Handle(), L"Keres\u00e9s \u00e1llapota", ROLE_SYSTEM_PROGRESSBAR, L"37%", STATE_SYSTEM_READONLY,
         STATE_SYSTEM_FOCUSABLE},
        {form->Image1->Handle(), L"", ROLE_SYSTEM_GRAPHIC, nullptr, 0, STATE_SYSTEM_FOCUSABLE},
        {form->RadioButton1, L"Magyar (33 600 sz\u00f3)", ROLE_SYSTEM_RADIOBUTTON, nullptr, 0, STATE_SYSTEM_CHECKED},
        {form->RadioButton2, L"Kiterjesztett magyar  (sz\u00f3v\u00e9gi ragokkal egy\u00fctt 105 300 sz\u00f3)",
         ROLE_SYSTEM_RADIOBUTTON, nullptr, STATE_SYSTEM_CHECKED | STATE_SYSTEM_FOCUSED, 0},
        {form->RadioButton3, L"Angol (192 700 sz\u00f3)", ROLE_SYSTEM_RADIOBUTTON, nullptr, 0, STATE_SYSTEM_CHECKED},
        {form->Button1, L"Keresd!", ROLE_SYSTEM_PUSHBUTTON, nullptr, 0, 0},
        {form->Button2, L"A tal\u00e1lati lista ment\u00e9se", ROLE_SYSTEM_PUSHBUTTON, nullptr, 0, 0},
        {form->RadioGroup1, L"Sz\u00f3t\u00e1r kiv\u00e1laszt\u00e1sa", ROLE_SYSTEM_GROUPING, nullptr, 0, 0},
        {form->GroupBox1, L"Be\u00e1l\u00edt\u00e1sok (aj\u00e1nlott)", ROLE_SYSTEM_GROUPING, nullptr, 0, 0},
        {form->GroupBox2, L"Tal\u00e1latok", ROLE_SYSTEM_GROUPING, nullptr, 0, 0},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(Utf8(row.Name));
        const TRead read = Read(row.Control);
        EXPECT_EQ(read.Name, row.Name);
        EXPECT_EQ(read.Role, row.Role);
        if (row.Value) {
            EXPECT_EQ(read.Value.value_or(L"(none)"), row.Value);
        }
        EXPECT_EQ(read.State & row.StateSet, row.StateSet);
        EXPECT_EQ(read.State & row.StateClear, 0);
    }
}

// A screen reader checks a radio button as a click does, and reads the new
// state from the same object.
// Each interface of a control's object leads back to the same object, as
// COM requires; its window is the control's.
TEST_F(TAccessibilityTest, ControlObjectKeepsItsIdentity)
{
    const HWND control = form->ListBox1->Handle();
    IAccessible *accessible = nullptr;
    ASSERT_TRUE(SUCCEEDED(::AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                       reinterpret_cast<void **>(&accessible))));
    IUnknown *identity = nullptr;
    ASSERT_EQ(accessible->QueryInterface(IID_IUnknown, reinterpret_cast<void **>(&identity)), S_OK);

    IOleWindow *window = nullptr;
    ASSERT_EQ(accessible->QueryInterface(__uuidof(IOleWindow), reinterpret_cast<void **>(&window)), S_OK);
    HWND answered = nullptr;
    EXPECT_EQ(window->GetWindow(&answered), S_OK);
    EXPECT_EQ(answered, control);
    window->Release();

    for (const IID &iid : {__uuidof(IOleWindow), __uuidof(IEnumVARIANT), __uuidof(IServiceProvider)}) {
        IUnknown *other = nullptr;
        if (FAILED(accessible->QueryInterface(iid, reinterpret_cast<void **>(&other))))
            continue;
        IUnknown *back = nullptr;
        EXPECT_EQ(other->QueryInterface(IID_IUnknown, reinterpret_cast<void **>(&back)), S_OK);
        EXPECT_EQ(back, identity);
        if (back)
            back->Release();
        other->Release();
    }
    identity->Release();
    accessible->Release();
}

TEST_F(TAccessibilityTest, RadioButtonsStateFollowsTheCheck)
{
    Click(form->RadioButton3);
    EXPECT_EQ(Read(form->RadioButton3).State & STATE_SYSTEM_CHECKED, STATE_SYSTEM_CHECKED);
    EXPECT_EQ(Read(form->RadioButton2).State & STATE_SYSTEM_CHECKED, 0);
    EXPECT_EQ(Read(form->RadioButton1).State & STATE_SYSTEM_CHECKED, 0);
}

// The hits are the list's children, each a list item with its word, its
// place and whether it is selected and focused: the list box holds no
// strings a screen reader could read from the control.
TEST_F(TAccessibilityTest, HitsAreTheListsItems)
{
    WriteProgramFile("magyarag.dat", "alma\r\nszalma\r\nkutya\r\nzalma\r\n");
    ::SetWindowTextW(form->Edit1, L"alma");
    Click(form->Button1);
    HWND list = form->ListBox1->Handle();
    IAccessible *accessible = nullptr;
    ASSERT_TRUE(SUCCEEDED(::AccessibleObjectFromWindow(list, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                       reinterpret_cast<void **>(&accessible))));
    long count = 0;
    EXPECT_EQ(accessible->get_accChildCount(&count), S_OK);
    ASSERT_EQ(count, 3);
    ::SetFocus(list);
    ::SendMessageW(list, LB_SETCURSEL, 1, 0);
    for (long id = 1; id <= count; ++id) {
        SCOPED_TRACE(id);
        VARIANT child{};
        child.vt = VT_I4;
        child.lVal = id;
        BSTR name = nullptr;
        EXPECT_EQ(accessible->get_accName(child, &name), S_OK);
        EXPECT_EQ(Take(name), WordToWide(form->ListBox1->Item(static_cast<int>(id - 1))));
        IDispatch *object = reinterpret_cast<IDispatch *>(1);
        EXPECT_EQ(accessible->get_accChild(child, &object), S_FALSE);
        EXPECT_EQ(object, nullptr);
        VARIANT role{};
        EXPECT_EQ(accessible->get_accRole(child, &role), S_OK);
        EXPECT_EQ(role.lVal, ROLE_SYSTEM_LISTITEM);
        VARIANT state{};
        EXPECT_EQ(accessible->get_accState(child, &state), S_OK);
        const long chosen = STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED;
        EXPECT_EQ(state.lVal & chosen, id == 2 ? chosen : 0);
        EXPECT_EQ(state.lVal & STATE_SYSTEM_INVISIBLE, 0);
        long left = 0, top = 0, width = 0, height = 0;
        EXPECT_EQ(accessible->accLocation(&left, &top, &width, &height, child), S_OK);
        RECT item{};
        ::SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(id - 1), reinterpret_cast<LPARAM>(&item));
        ::MapWindowPoints(list, nullptr, reinterpret_cast<POINT *>(&item), 2);
        EXPECT_TRUE(left == item.left && top == item.top && width == item.right - item.left
                    && height == item.bottom - item.top);
        VARIANT hit{};
        EXPECT_EQ(accessible->accHitTest(left + 1, top + height / 2, &hit), S_OK);
        EXPECT_EQ(hit.vt, VT_I4);
        EXPECT_EQ(hit.lVal, id);
    }
    VARIANT focus{};
    EXPECT_EQ(accessible->get_accFocus(&focus), S_OK);
    EXPECT_EQ(focus.lVal, 2);
    VARIANT selection{};
    EXPECT_EQ(accessible->get_accSelection(&selection), S_OK);
    EXPECT_EQ(selection.lVal, 2);
    VARIANT next{};
    EXPECT_EQ(accessible->accNavigate(NAVDIR_NEXT, focus, &next), S_OK);
    EXPECT_EQ(next.lVal, 3);
    EXPECT_EQ(accessible->accNavigate(NAVDIR_NEXT, next, &next), S_FALSE);
    VARIANT first{};
    EXPECT_EQ(accessible->accNavigate(NAVDIR_FIRSTCHILD, Self(), &first), S_OK);
    EXPECT_EQ(first.lVal, 1);
    // A screen reader selects a hit as a click does.
    EXPECT_EQ(accessible->accSelect(SELFLAG_TAKESELECTION, first), S_OK);
    EXPECT_EQ(::SendMessageW(list, LB_GETCURSEL, 0, 0), 0);
    VARIANT beyond{};
    beyond.vt = VT_I4;
    beyond.lVal = 4;
    BSTR none = nullptr;
    EXPECT_TRUE(FAILED(accessible->get_accName(beyond, &none)));
    ::SysFreeString(none);
    accessible->Release();
}

namespace {

IAccessible *ObjectOf(HWND window)
{
    IAccessible *accessible = nullptr;
    EXPECT_TRUE(SUCCEEDED(::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                       reinterpret_cast<void **>(&accessible))));
    return accessible;
}

HWND WindowOf(IDispatch *object)
{
    HWND window = nullptr;
    IAccessible *accessible = nullptr;
    if (object && SUCCEEDED(object->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void **>(&accessible)))) {
        ::WindowFromAccessibleObject(accessible, &window);
        accessible->Release();
    }
    return window;
}

// The windows of an object's children, as a reader walks them one by one.
std::vector<HWND> ChildrenSeen(HWND window)
{
    std::vector<HWND> children;
    IAccessible *accessible = ObjectOf(window);
    if (!accessible)
        return children;
    long count = 0;
    EXPECT_EQ(accessible->get_accChildCount(&count), S_OK);
    for (long id = 1; id <= count; ++id) {
        VARIANT child{};
        child.vt = VT_I4;
        child.lVal = id;
        IDispatch *object = nullptr;
        EXPECT_EQ(accessible->get_accChild(child, &object), S_OK) << id;
        children.push_back(WindowOf(object));
        if (object)
            object->Release();
    }
    accessible->Release();
    return children;
}

} // namespace

// The frame of the dictionary choice holds its radio buttons for a screen
// reader, and each names it as its parent, so a reader that names a
// control's group from its parent says "Szótár kiválasztása". No frame
// appears twice: the system group box that draws one is no child of it.
TEST_F(TAccessibilityTest, RadioButtonsLieInTheirFrame)
{
    const std::vector<HWND> radios{form->RadioButton1, form->RadioButton2, form->RadioButton3};
    EXPECT_EQ(ChildrenSeen(form->RadioGroup1), radios);
    for (HWND radio : radios) {
        IAccessible *accessible = ObjectOf(radio);
        ASSERT_TRUE(accessible);
        IDispatch *parent = nullptr;
        EXPECT_EQ(accessible->get_accParent(&parent), S_OK);
        EXPECT_EQ(WindowOf(parent), form->RadioGroup1);
        IAccessible *group = nullptr;
        if (parent && SUCCEEDED(parent->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void **>(&group)))) {
            BSTR name = nullptr;
            EXPECT_EQ(group->get_accName(Self(), &name), S_OK);
            EXPECT_EQ(Take(name), L"Sz\u00f3t\u00e1r kiv\u00e1laszt\u00e1sa");
            group->Release();
        }
        if (parent)
            parent->Release();
        accessible->Release();
    }
    // The settings frame holds its boxes and the picture, the hit list's
    // frame nothing: the list lies beside it, named after it.
    const std::vector<HWND> settings = ChildrenSeen(form->GroupBox1);
    EXPECT_NE(std::find(settings.begin(), settings.end(), form->SpinEdit1->Edit()), settings.end());
    EXPECT_NE(std::find(settings.begin(), settings.end(), form->Image1->Handle()), settings.end());
    EXPECT_EQ(ChildrenSeen(form->GroupBox2), std::vector<HWND>{});
    for (HWND child : settings) {
        EXPECT_EQ(::GetParent(child), form->GroupBox1);
        EXPECT_NE(Text(child), Text(form->GroupBox1));
    }
    // The window's own children leave the radio buttons to their frame.
    const std::vector<HWND> top = ChildrenSeen(form->Handle());
    EXPECT_NE(std::find(top.begin(), top.end(), form->RadioGroup1), top.end());
    for (HWND radio : radios)
        EXPECT_EQ(std::find(top.begin(), top.end(), radio), top.end());
}

// The events a screen reader receives about controls as a whole.
struct TEvent {
    DWORD Event;
    HWND Window;
    friend bool operator==(const TEvent &, const TEvent &) = default;
};

std::vector<TEvent> &Events()
{
    static std::vector<TEvent> events;
    return events;
}

void CALLBACK RecordEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (object == OBJID_CLIENT && child == CHILDID_SELF)
        Events().push_back({event, window});
}

using THook = std::unique_ptr<std::remove_pointer_t<HWINEVENTHOOK>, decltype(&::UnhookWinEvent)>;

// Records the name and value changes of this process's controls while it lives.
THook RecordNameAndValueChanges()
{
    Events().clear();
    static_assert(EVENT_OBJECT_NAMECHANGE < EVENT_OBJECT_VALUECHANGE);
    return THook(::SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, RecordEvent,
                                   ::GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT),
                 &::UnhookWinEvent);
}

long CountOf(const TEvent &event)
{
    return static_cast<long>(std::count(Events().begin(), Events().end(), event));
}

// A screen reader following the gauge hears each new value once.
TEST_F(TAccessibilityTest, GaugeTellsItsNewValue)
{
    const THook hook = RecordNameAndValueChanges();
    ASSERT_TRUE(hook);
    HWND gauge = form->Gauge1->Handle();
    form->Gauge1->SetProgress(37);
    form->Gauge1->SetProgress(37);
    Settle();
    EXPECT_EQ(CountOf({EVENT_OBJECT_VALUECHANGE, gauge}), 1);
    EXPECT_EQ(Read(gauge).Value.value_or(L""), L"37%");
}

// The hit list is named after its frame, so its name carries the count
// after a search, and a screen reader is told the name changed.
TEST_F(TAccessibilityTest, HitListIsNamedAfterItsFrame)
{
    // Three of the four words rhyme with "alma".
    WriteProgramFile("magyarag.dat", "alma\r\nszalma\r\nkutya\r\nzalma\r\n");
    const THook hook = RecordNameAndValueChanges();
    ASSERT_TRUE(hook);
    HWND list = form->ListBox1->Handle();
    ::SetWindowTextW(form->Edit1, L"alma");
    Click(form->Button1);
    Settle();
    EXPECT_EQ(Text(form->GroupBox2), "Találatok: 3 db");
    EXPECT_EQ(Read(list).Name, L"Tal\u00e1latok: 3 db");
    EXPECT_EQ(CountOf({EVENT_OBJECT_NAMECHANGE, list}), 1);
    EXPECT_EQ(Read(form->Gauge1->Handle()).Value.value_or(L""), Wide(form->Gauge1->PercentText()));

    ::SetWindowTextW(form->Edit1, L"kutya");
    Click(form->Button1);
    EXPECT_EQ(Read(list).Name, L"Tal\u00e1latok: 1 db");

    // A search that fails before its end leaves the frame, and so the name,
    // as they were.
    Click(form->RadioButton3);
    std::filesystem::remove(std::filesystem::path(ProgramDirectory()) / "angol.dat");
    Click(form->Button1);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(Read(list).Name, L"Tal\u00e1latok: 1 db");
}

struct TFocusEvent {
    HWND Window;
    LONG Object;
    LONG Child;
    friend bool operator==(const TFocusEvent &, const TFocusEvent &) = default;
};

std::vector<TFocusEvent> &FocusEvents()
{
    static std::vector<TFocusEvent> events;
    return events;
}

void CALLBACK RecordFocus(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    FocusEvents().push_back({window, object, child});
}

// Back in the hit list by the keyboard, the last focus a screen reader is
// told of is the current hit's, as on the first entry.
TEST_F(TAccessibilityTest, ReturningToTheListTellsTheCurrentHit)
{
    WriteProgramFile("magyarag.dat", "alma\r\nszalma\r\nkutya\r\nzalma\r\n");
    ::SetWindowTextW(form->Edit1, L"alma");
    Click(form->Button1);
    HWND list = form->ListBox1->Handle();
    ::SetFocus(form->Button1);
    Settle();
    PressKey(VK_TAB, {VK_SHIFT});
    ASSERT_EQ(::GetFocus(), list);
    PressKey(VK_DOWN);
    PressKey(VK_DOWN);
    const LONG current = static_cast<LONG>(::SendMessageW(list, LB_GETCARETINDEX, 0, 0));
    ASSERT_GT(current, 0);
    PressKey(VK_TAB);
    FocusEvents().clear();
    const THook hook(::SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, RecordFocus,
                                       ::GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT),
                     &::UnhookWinEvent);
    ASSERT_TRUE(hook);
    PressKey(VK_TAB, {VK_SHIFT});
    Settle();
    ASSERT_FALSE(FocusEvents().empty());
    EXPECT_EQ(FocusEvents().front(), (TFocusEvent{list, OBJID_CLIENT, CHILDID_SELF}));
    EXPECT_EQ(FocusEvents().back(), (TFocusEvent{list, OBJID_CLIENT, current + 1}));
}

// The About box chosen from the menu bar by the keyboard (F10, Right,
// Enter) and closed with Enter or Escape gives the focus back to the
// control that had it, and a screen reader is told so.
TEST_F(TAccessibilityTest, AboutFromTheMenuByKeyboardGivesTheFocusBack)
{
    for (const WPARAM closing : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(closing == IDOK ? "Enter" : "Escape");
        SetMessageBoxes(nullptr);
        ::SetFocus(form->Edit1);
        Settle();
        FocusEvents().clear();
        const THook hook(::SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, RecordFocus,
                                           ::GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT),
                         &::UnhookWinEvent);
        std::atomic<bool> closed{false};
        std::thread closer([&closed, closing] {
            for (int i = 0; i < 500 && !closed; ++i) {
                HWND box = ::FindWindowW(L"#32770", L"Zenger\u0151 1.0");
                if (box && ::IsWindowVisible(box)) {
                    ::Sleep(100);
                    ::PostMessageW(box, WM_COMMAND, closing, 0);
                    closed = true;
                }
                ::Sleep(10);
            }
        });
        INPUT keys[6]{};
        const WORD sequence[] = {VK_F10, VK_F10, VK_RIGHT, VK_RIGHT, VK_RETURN, VK_RETURN};
        for (int i = 0; i < 6; ++i) {
            keys[i].type = INPUT_KEYBOARD;
            keys[i].ki.wVk = sequence[i];
            keys[i].ki.dwFlags = i % 2 ? KEYEVENTF_KEYUP : 0;
        }
        ::SendInput(6, keys, sizeof(INPUT));
        Settle();
        closer.join();
        Settle();
        SetMessageBoxes(&boxes);
        ASSERT_TRUE(closed) << "no About box appeared";
        EXPECT_EQ(::GetFocus(), form->Edit1);
        ASSERT_FALSE(FocusEvents().empty());
        EXPECT_EQ(FocusEvents().back(), (TFocusEvent{form->Edit1, OBJID_CLIENT, CHILDID_SELF}));
    }
}

} // namespace
