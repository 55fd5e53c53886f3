/*
 * Wraps the system's standard accessible object of a control so that it answers with the caller's
 * TAccessibleFacts. SetAccessibleFacts subclasses the control and stores the facts on the heap. On
 * a client-area WM_GETOBJECT, the subclass procedure creates the standard object, wraps it in
 * TControlAccessible and returns it through LresultFromObject. The wrapper answers the control's
 * name, role, value and state from the facts. It exposes list-box rows through accessible_rows
 * when RowText is set, and other windows when Children is set. Everything else it forwards to the
 * inner object.
 */
#include "window/win32/AccessibleControl.h"

#include "window/win32/AccessibleListRows.h"

#include <commctrl.h>
#include <oleacc.h>
#include <oleauto.h>

#include <memory>
#include <new>
#include <utility>

namespace zengero {

namespace {

// Identifies this subclass on a control; installing and removing must pass the same id together
// with DescribedProc.
constexpr UINT_PTR kSubclassId = 3;

// The description of IAccessible in the type library that the accessibility
// DLL carries, loaded once; none where it cannot be loaded.
ITypeInfo *AccessibleTypeInfo()
{
    // A function-local static, so the type library is loaded once, on first use, and the reference
    // found is kept for the rest of the program.
    static ITypeInfo *const info = [] {
        ITypeLib *library = nullptr;
        ITypeInfo *found = nullptr;
        if (SUCCEEDED(::LoadTypeLibEx(L"oleacc.dll", REGKIND_NONE, &library))) {
            // A failed lookup resets the pointer, so null always means no description, whatever
            // the call left behind.
            if (FAILED(library->GetTypeInfoOfGuid(__uuidof(IAccessible), &found)))
                found = nullptr;
            library->Release();
        }
        return found;
    }();
    return info;
}

// The system's accessible object of a control with the facts put in;
// everything else it passes on. (The interface's identifier comes from
// __uuidof: the import library's IID_IAccessible is the DLL's export, not
// the identifier itself.)
class TControlAccessible final : public IAccessible, public IOleWindow {
public:
    // Takes over the caller's reference to inner, dropped when this object's own count reaches
    // zero; the facts are shared, so the wrapper keeps them after the control's subclass data is
    // freed.
    TControlAccessible(IAccessible *inner, HWND control, std::shared_ptr<const TAccessibleFacts> facts)
        : inner_(inner), control_(control), facts_(std::move(facts))
    {
    }
    // A copy would share inner and the reference count, and both copies would release them.
    TControlAccessible(const TControlAccessible &) = delete;
    TControlAccessible &operator=(const TControlAccessible &) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        // Every IAccessible method reached through IDispatch and every interface requested resolve
        // to this one object, whose identity is its IAccessible pointer.
        if (!object)
            return E_POINTER;
        // One object answers for all its interfaces, so that asking any of
        // them for IUnknown or IAccessible gives this object back. The
        // system object's other interfaces are not handed out: they would
        // lead back to it, without the facts put in.
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == __uuidof(IAccessible))
            *object = static_cast<IAccessible *>(this);
        else if (iid == __uuidof(IOleWindow))
            *object = static_cast<IOleWindow *>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        // Each successful lookup adds a reference for the pointer handed out, as COM requires.
        AddRef();
        return S_OK;
    }
    // The count is changed atomically, so concurrent AddRef and Release calls cannot lose an
    // update.
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(::InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // left is the count after the decrement; at zero the inner object's reference is dropped
        // before this object deletes itself, and only the local left is used afterwards.
        const LONG left = ::InterlockedDecrement(&references_);
        if (left == 0) {
            inner_->Release();
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    // IOleWindow: the control's window, as the system object would answer.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND *window) override
    {
        if (!window)
            return E_POINTER;
        *window = control_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IDispatch: late binding reaches this object's own methods through
    // the system's description of IAccessible, so a client that reads
    // accName through Invoke hears the facts too.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override
    {
        // One description exists only when the IAccessible type info loaded; without it, the
        // IDispatch calls below answer E_NOTIMPL.
        if (!count)
            return E_POINTER;
        *count = AccessibleTypeInfo() ? 1 : 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo **info) override
    {
        if (!info)
            return E_POINTER;
        *info = nullptr;
        // Index 0 is the only type info there is.
        if (index != 0)
            return DISP_E_BADINDEX;
        // The shared static description is handed out with an added reference, which the caller
        // releases; the static keeps its own.
        if (!AccessibleTypeInfo())
            return E_NOTIMPL;
        *info = AccessibleTypeInfo();
        (*info)->AddRef();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR *names, UINT count, LCID, DISPID *ids) override
    {
        // IDispatch requires IID_NULL here; any other identifier is refused.
        if (iid != IID_NULL)
            return DISP_E_UNKNOWNINTERFACE;
        if (!AccessibleTypeInfo())
            return E_NOTIMPL;
        return ::DispGetIDsOfNames(AccessibleTypeInfo(), names, count, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS *parameters, VARIANT *result,
                                     EXCEPINFO *exception, UINT *argument) override
    {
        if (iid != IID_NULL)
            return DISP_E_UNKNOWNINTERFACE;
        if (!AccessibleTypeInfo())
            return E_NOTIMPL;
        // DispInvoke maps the dispatch id through the IAccessible description to this object's
        // virtual methods, so late-bound calls land in the overrides below.
        return ::DispInvoke(static_cast<IAccessible *>(this), AccessibleTypeInfo(), id, flags, parameters, result,
                            exception, argument);
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override
    {
        if (!name)
            return E_POINTER;
        // A row child takes its text from RowText with the zero-based row: child 3 reads row 2.
        if (const int row = Row(child); row >= 0)
            return Text(facts_->RowText(row), name);
        // Only the control itself, and only when Name is set, gets the facts' name; other children
        // go to the system object.
        if (!Answers(child, static_cast<bool>(facts_->Name)))
            return inner_->get_accName(child, name);
        return Text(facts_->Name(), name);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override
    {
        if (!parent)
            return E_POINTER;
        // With no Parent given, or once the control's window is gone, the system object answers.
        if (!facts_->Parent || !::IsWindow(control_))
            return inner_->get_accParent(parent);
        return ObjectOf(facts_->Parent, parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long *count) override
    {
        if (!count)
            return E_POINTER;
        // Children take precedence over rows; the count is however many windows Children returns
        // right now.
        if (HasChildren()) {
            *count = static_cast<long>(facts_->Children().size());
            return S_OK;
        }
        // Without either, the system's count; with rows, the list box's own row count.
        if (!HasRows())
            return inner_->get_accChildCount(count);
        *count = accessible_rows::Count(control_);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override
    {
        if (!object)
            return E_POINTER;
        // Child identifiers are 1-based: child n is Children()[n - 1]. With three windows, child 3
        // is the third and child 4 gives E_INVALIDARG.
        if (HasChildren() && child.vt == VT_I4 && child.lVal != CHILDID_SELF) {
            *object = nullptr;
            // Children is called afresh on each request, so the answer follows the windows as they
            // are at that moment.
            const std::vector<HWND> children = facts_->Children();
            if (child.lVal < 1 || static_cast<std::size_t>(child.lVal) > children.size())
                return E_INVALIDARG;
            return ObjectOf(children[static_cast<std::size_t>(child.lVal - 1)], object);
        }
        if (Row(child) < 0)
            return inner_->get_accChild(child, object);
        // A row is an element of the list's object, not an object itself.
        *object = nullptr;
        // S_FALSE with a null object tells the client to keep addressing the row by its child id
        // on the list's object.
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override
    {
        if (!value)
            return E_POINTER;
        // Rows carry no value, only a name.
        if (Row(child) >= 0)
            return NoText(value);
        if (!Answers(child, static_cast<bool>(facts_->Value)))
            return inner_->get_accValue(child, value);
        return Text(facts_->Value(), value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *text) override
    {
        return Row(child) >= 0 ? NoText(text) : inner_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override
    {
        if (!role)
            return E_POINTER;
        const bool row = Row(child) >= 0;
        // A row's role is always a list item. The control's own role comes from the facts only
        // when Role is nonzero.
        if (!row && !Answers(child, facts_->Role != 0))
            return inner_->get_accRole(child, role);
        ::VariantInit(role);
        role->vt = VT_I4;
        role->lVal = row ? ROLE_SYSTEM_LISTITEM : facts_->Role;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override
    {
        if (!state)
            return E_POINTER;
        // A row's state is built from the list box alone; the system object is not asked.
        if (const int row = Row(child); row >= 0) {
            ::VariantInit(state);
            state->vt = VT_I4;
            state->lVal = accessible_rows::State(control_, row);
            return S_OK;
        }
        // The control's state starts from the system's answer, and only the bits in StateMask are
        // replaced. For example, system 0x100004, mask 0x4 and facts state 0 give 0x100000.
        const HRESULT result = inner_->get_accState(child, state);
        // A failed call, a state that is not an integer, or a zero mask or missing State function
        // leave the system's answer as it is.
        if (FAILED(result) || state->vt != VT_I4 || !Answers(child, facts_->StateMask != 0 && facts_->State))
            return result;
        state->lVal = (state->lVal & ~facts_->StateMask) | (facts_->State() & facts_->StateMask);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override
    {
        return Row(child) >= 0 ? NoText(help) : inner_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, long *topic) override
    {
        // The help topic is forwarded for rows as well.
        return inner_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override
    {
        return Row(child) >= 0 ? NoText(shortcut) : inner_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *child) override
    {
        if (!child)
            return E_POINTER;
        // With rows, the caret row is reported as a 1-based child while the list has the focus.
        if (!HasRows())
            return inner_->get_accFocus(child);
        *child = accessible_rows::Focus(control_);
        // An empty VARIANT means nothing has the focus, reported as S_FALSE.
        return child->vt == VT_EMPTY ? S_FALSE : S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *children) override
    {
        if (!children)
            return E_POINTER;
        if (!HasRows())
            return inner_->get_accSelection(children);
        *children = accessible_rows::Selection(control_);
        return children->vt == VT_EMPTY ? S_FALSE : S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override
    {
        return Row(child) >= 0 ? NoText(action) : inner_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        const int row = Row(child);
        // Rows are selected through the list box's own messages; the control itself goes to the
        // system object.
        return row >= 0 ? accessible_rows::Select(control_, flags, row) : inner_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long *left, long *top, long *width, long *height, VARIANT child) override
    {
        const int row = Row(child);
        return row >= 0 ? accessible_rows::Location(control_, row, left, top, width, height)
                        : inner_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT *end) override
    {
        // Navigating from the list among its siblings comes back from Navigate as E_NOTIMPL and
        // falls through to the system object; any other result, S_FALSE at either end included, is
        // final.
        if (HasRows()) {
            const HRESULT result = accessible_rows::Navigate(control_, direction, start, end);
            if (result != E_NOTIMPL)
                return result;
        }
        return inner_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT *child) override
    {
        if (!child)
            return E_POINTER;
        if (!HasRows())
            return inner_->accHitTest(x, y, child);
        *child = accessible_rows::HitTest(control_, x, y);
        return child->vt == VT_EMPTY ? S_FALSE : S_OK;
    }
    // Default actions and the writes to name and value always go to the system object, rows
    // included.
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return inner_->accDoDefaultAction(child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return inner_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return inner_->put_accValue(child, value);
    }

private:
    // Whether this object answers for the part itself: only for the control
    // as a whole, and only while its window lives, which the facts ask.
    bool Answers(const VARIANT &child, bool known) const
    {
        return known && child.vt == VT_I4 && child.lVal == CHILDID_SELF && ::IsWindow(control_);
    }

    // Both paths need their function and a live window; once the window is destroyed, row and
    // child requests fall back to the system object.
    bool HasRows() const { return facts_->RowText && ::IsWindow(control_); }
    bool HasChildren() const { return facts_->Children && ::IsWindow(control_); }

    // The accessible object of a window's inside, as its client area.
    static HRESULT ObjectOf(HWND window, IDispatch **object)
    {
        *object = nullptr;
        // Asks for the window's client-area object, the same kind this file answers for, so a
        // neighbour subclassed here answers with its own facts.
        return ::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IDispatch,
                                            reinterpret_cast<void **>(object));
    }
    // The row a child identifier names; -1 for the control itself and for
    // a control without rows.
    int Row(const VARIANT &child) const { return HasRows() ? accessible_rows::RowOf(control_, child) : -1; }

    // S_FALSE with a null string means the property exists but holds nothing.
    static HRESULT NoText(BSTR *out)
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        return S_FALSE;
    }

    // out must be non-null; each caller checks it first. The length is passed explicitly, so the
    // string is copied whole.
    static HRESULT Text(const std::wstring &text, BSTR *out)
    {
        *out = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return *out ? S_OK : E_OUTOFMEMORY;
    }

    // The system's standard object, held by one reference that Release drops.
    IAccessible *inner_;
    // Not owned: the window may be destroyed while clients still hold this object, which is why
    // each use checks IsWindow.
    HWND control_;
    std::shared_ptr<const TAccessibleFacts> facts_;
    // Starts at 1 for the creator, which drops it once LresultFromObject has taken its own
    // reference.
    LONG references_ = 1;
};

using TSharedFacts = std::shared_ptr<const TAccessibleFacts>;

LRESULT CALLBACK DescribedProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    // data is the heap TSharedFacts pointer given to SetWindowSubclass; it stays valid until
    // WM_NCDESTROY.
    auto *facts = reinterpret_cast<TSharedFacts *>(data);
    switch (message) {
    case WM_GETOBJECT:
        // Only the client-area request is answered here; requests for other object ids get default
        // processing.
        if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
            IAccessible *inner = nullptr;
            if (SUCCEEDED(::CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                                      reinterpret_cast<void **>(&inner)))) {
                // The wrapper copies the shared pointer, so it still has the facts after
                // WM_NCDESTROY deletes the stored copy.
                auto *described = new (std::nothrow) TControlAccessible(inner, control, *facts);
                // Without memory, the inner reference is released and the request gets default
                // processing.
                if (!described) {
                    inner->Release();
                    break;
                }
                const LRESULT result =
                    ::LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible *>(described));
                // LresultFromObject holds its own reference, so dropping the creator's leaves the
                // object alive for the client alone.
                described->Release();
                return result;
            }
        }
        break;
    case WM_SETFOCUS:
        // A list that takes the focus tells a screen reader of its current
        // row after itself, as a reader that returns to it expects to hear
        // the row; Wine's list box tells of itself alone.
        if ((*facts)->RowText) {
            // Default processing comes first, so the list's own focus event precedes the row's.
            const LRESULT result = ::DefSubclassProc(control, message, wParam, lParam);
            const LRESULT caret = ::SendMessageW(control, LB_GETCARETINDEX, 0, 0);
            // The caret is zero-based and the event's child id is caret + 1. It is sent only when
            // the caret names an existing row; LB_ERR is negative.
            if (caret >= 0 && caret < ::SendMessageW(control, LB_GETCOUNT, 0, 0))
                ::NotifyWinEvent(EVENT_OBJECT_FOCUS, control, OBJID_CLIENT, static_cast<LONG>(caret + 1));
            return result;
        }
        break;
    // The last message the window receives: the subclass is removed and the stored pointer freed,
    // while wrappers still held keep the facts through their own copies.
    case WM_NCDESTROY:
        ::RemoveWindowSubclass(control, DescribedProc, kSubclassId);
        delete facts;
        break;
    }
    return ::DefSubclassProc(control, message, wParam, lParam);
}

} // namespace

void SetAccessibleFacts(HWND control, TAccessibleFacts facts)
{
    // A screen reader may hold the object after the window is gone; the
    // object keeps the facts it answers with.
    auto *stored = new TSharedFacts(std::make_shared<const TAccessibleFacts>(std::move(facts)));
    // If the subclass cannot be installed, nothing else would ever free the stored pointer, so it
    // is deleted here.
    if (!::SetWindowSubclass(control, DescribedProc, kSubclassId, reinterpret_cast<DWORD_PTR>(stored)))
        delete stored;
}

} // namespace zengero
