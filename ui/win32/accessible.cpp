// Accessible objects that answer some questions themselves and pass the rest to the standard
// object Windows makes for the window (parent, navigation, hit testing, focus).
#include "accessible.h"

#include "controls.h"
#include "winutil.h"

#include <oleacc.h>
#include <string>

namespace tovrin::win32 {
namespace {

// MinGW's IID_IAccessible resolves to an import thunk, not the interface id: every query for it
// would fail. __uuidof gives the id itself.
const IID& kIidAccessible = __uuidof(IAccessible);

// Copies `value` into a new BSTR for an IAccessible getter, with its length passed explicitly; the
// caller of the getter owns and frees the string. A null out slot gives E_POINTER and a failed
// allocation gives E_OUTOFMEMORY.
HRESULT text(const std::wstring& value, BSTR* out) {
    if (out == nullptr) {
        return E_POINTER;
    }
    *out = SysAllocStringLen(value.data(), static_cast<UINT>(value.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// Puts a long into a VT_I4 variant, the form that role and state answers take; VariantInit sets
// the slot to empty first, so no stale type is left in it.
HRESULT number(long value, VARIANT* out) {
    if (out == nullptr) {
        return E_POINTER;
    }
    VariantInit(out);
    out->vt = VT_I4;
    out->lVal = value;
    return S_OK;
}

// The base accessible object keeps its own COM reference count and answers queries for IUnknown,
// IDispatch and IAccessible. It forwards every IAccessible method to the standard object; the
// subclasses below override only what they answer themselves.
class Delegating : public IAccessible {
public:
    // Takes over the caller's reference to `standard` without adding one; answer() hands it the
    // reference that CreateStdAccessibleObject returned, and the destructor releases it.
    Delegating(HWND hwnd, IAccessible* standard) : hwnd_(hwnd), standard_(standard) {}
    virtual ~Delegating() { standard_->Release(); }
    Delegating(const Delegating&) = delete;
    Delegating& operator=(const Delegating&) = delete;

    // All three ids yield the same pointer, since IAccessible derives from IDispatch and IDispatch
    // from IUnknown. Any other id clears `*object`, as COM requires.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == kIidAccessible) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override {
        return static_cast<ULONG>(InterlockedIncrement(&references_));
    }
    // The count is read from `left` rather than the member, because after `delete this` the member
    // no longer exists.
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    // No type information: clients call IAccessible's methods, not IDispatch::Invoke.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) {
            return E_POINTER;
        }
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // Each call from here to put_accValue passes its arguments to the standard object unchanged,
    // so parent, children, navigation, focus and hit testing come from Windows.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        return standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return standard_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        return standard_->get_accFocus(focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        return standard_->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        return standard_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

protected:
    // S_OK when `child` is the object itself, which has no children, and its window is alive.
    HRESULT self(const VARIANT& child) const {
        // The window is checked first, so a dead window reports disconnection whatever child was
        // asked for.
        if (!IsWindow(hwnd_)) {
            return RPC_E_DISCONNECTED; // a reader kept the object past the window's end
        }
        // Only CHILDID_SELF in a VT_I4 variant passes; another child id or variant type gives
        // E_INVALIDARG, so overrides fail before touching their out pointers.
        return child.vt == VT_I4 && child.lVal == CHILDID_SELF ? S_OK : E_INVALIDARG;
    }

    HWND hwnd_;

private:
    IAccessible* standard_;
    // Starts at 1 for the reference held by whoever made the object.
    LONG references_ = 1;
};

// A board cell's object takes its name from the window text and its description from the cell's
// own window procedure. Its role is push button, its state comes from cellTakesClick and
// visibility, and its default action clicks the cell.
class CellAccessible final : public Delegating {
public:
    using Delegating::Delegating;

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        const HRESULT ok = self(child);
        return FAILED(ok) ? ok : text(windowText(hwnd_), name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        const HRESULT ok = self(child);
        if (FAILED(ok)) {
            return ok;
        }
        std::wstring value;
        // The cell fills `value` through the pointer in lParam. SendMessageW returns only after
        // the message is handled, so the local string is still alive; if nothing handles it, the
        // description stays empty.
        SendMessageW(hwnd_, kCellDescription, 0, reinterpret_cast<LPARAM>(&value));
        return text(value, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        const HRESULT ok = self(child);
        return FAILED(ok) ? ok : number(ROLE_SYSTEM_PUSHBUTTON, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        const HRESULT ok = self(child);
        if (FAILED(ok)) {
            return ok;
        }
        // The cell is unavailable when either it or its top-level window is disabled. For example,
        // an enabled but hidden cell reports STATE_SYSTEM_INVISIBLE alone.
        long flags = cellTakesClick(hwnd_) ? 0 : STATE_SYSTEM_UNAVAILABLE;
        if (!IsWindowVisible(hwnd_)) {
            flags |= STATE_SYSTEM_INVISIBLE;
        }
        return number(flags, state);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        const HRESULT ok = self(child);
        return FAILED(ok) ? ok : text(wide(i18n::tr(controls::kPressAction)), action);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        const HRESULT ok = self(child);
        if (FAILED(ok)) {
            return ok;
        }
        // E_FAIL tells the reader the press did nothing, because the cell would not take a click.
        return clickCell(hwnd_) ? S_OK : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        const HRESULT ok = self(child);
        if (FAILED(ok)) {
            return ok;
        }
        // Checked after self(), so a dead window still reports RPC_E_DISCONNECTED even if a
        // pointer is null.
        if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) {
            return E_POINTER;
        }
        RECT r;
        // GetWindowRect gives screen coordinates of the whole cell window, the frame accLocation
        // reports in.
        GetWindowRect(hwnd_, &r);
        *left = r.left;
        *top = r.top;
        *width = r.right - r.left;
        *height = r.bottom - r.top;
        return S_OK;
    }
};

// An object for a control whose name and description are fixed by the caller. Both are copied into
// members, so the caller's pointers need not outlive it; everything else is delegated.
class NamedAccessible final : public Delegating {
public:
    NamedAccessible(HWND hwnd, IAccessible* standard, const wchar_t* name,
                    const wchar_t* description)
        : Delegating(hwnd, standard), name_(name), description_(description) {}

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        const HRESULT ok = self(child);
        return FAILED(ok) ? ok : text(name_, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        const HRESULT ok = self(child);
        return FAILED(ok) ? ok : text(description_, description);
    }

private:
    std::wstring name_;
    std::wstring description_;
};

// Builds the answer to WM_GETOBJECT for either object type; `facts` are the extra constructor
// arguments after the window and the standard object.
template <typename Object, typename... Facts>
LRESULT answer(HWND hwnd, WPARAM wParam, LPARAM lParam, Facts... facts) {
    // Only the client object is replaced. Other ids, such as the window or caret, get 0, which
    // tells Windows to give its own answer.
    if (static_cast<LONG>(lParam) != OBJID_CLIENT) {
        return 0;
    }
    IAccessible* standard = nullptr;
    // Without a standard object to delegate to, returning 0 leaves the window's default accessible
    // object in place.
    if (FAILED(CreateStdAccessibleObject(hwnd, OBJID_CLIENT, kIidAccessible,
                                         reinterpret_cast<void**>(&standard)))) {
        return 0;
    }
    auto* object = new Object(hwnd, standard, facts...);
    // The reader holds the object now, through the marshalled reference; this one is ours.
    const LRESULT result = LresultFromObject(kIidAccessible, wParam, object);
    // This drops the creation reference. If LresultFromObject failed, it was the only one, and the
    // object deletes itself here.
    object->Release();
    // Where it cannot be handed over, the window's default answer is better than none.
    return FAILED(static_cast<HRESULT>(result)) ? 0 : result;
}

} // namespace

// A click counts only when the cell and its root window are both enabled, so cells under a
// disabled main window refuse too.
bool cellTakesClick(HWND cell) {
    return IsWindowEnabled(cell) && IsWindowEnabled(GetAncestor(cell, GA_ROOT));
}

// Clicks the cell as a button would, by sending WM_COMMAND with BN_CLICKED and the cell's id to
// its parent, the same path a mouse click takes. Returns false and sends nothing when the cell
// would not take a click.
bool clickCell(HWND cell) {
    if (!cellTakesClick(cell)) {
        return false;
    }
    SendMessageW(GetParent(cell), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(cell), BN_CLICKED),
                 reinterpret_cast<LPARAM>(cell));
    return true;
}

// Called from a cell's WM_GETOBJECT handler; the WPARAM and LPARAM of that message pass straight
// through.
LRESULT cellObject(HWND cell, WPARAM wParam, LPARAM lParam) {
    return answer<CellAccessible>(cell, wParam, lParam);
}

// `name` and `description` must stay valid only until this call returns, since the object copies
// them.
LRESULT namedObject(HWND control, WPARAM wParam, LPARAM lParam, const wchar_t* name,
                    const wchar_t* description) {
    return answer<NamedAccessible>(control, wParam, lParam, name, description);
}

// These three raise WinEvents on the cell's client object, so a reader asks again for the name,
// state or description that the cell has changed.
void notifyNameChange(HWND cell) {
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, cell, OBJID_CLIENT, CHILDID_SELF);
}

void notifyStateChange(HWND cell) {
    NotifyWinEvent(EVENT_OBJECT_STATECHANGE, cell, OBJID_CLIENT, CHILDID_SELF);
}

void notifyDescriptionChange(HWND cell) {
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, cell, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace tovrin::win32
