// The credits dialog: a dialog template built in code with no caption, so no title bar; the
// controls are laid out from the twip table at the dialog's DPI.
#include "frmauthtovrin.h"

#include "controls.h"
#include "pictures.h"
#include "winutil.h"

#include <algorithm>
#include <commctrl.h>
#include <vector>

namespace tovrin::win32 {
namespace {

// A fixed dialog frame without WS_CAPTION: a border and no title bar.
constexpr DWORD kDialogStyle = WS_POPUP | WS_DLGFRAME | DS_MODALFRAME;

// An empty template: no menu, the standard class, no title and no controls; the size comes
// at WM_INITDIALOG, in pixels at the dialog's own DPI.
struct alignas(4) Template {
    DLGTEMPLATE dialog;
    WORD menu;
    WORD windowClass;
    WORD title;
};

// A colour cursor from plain pixels; alpha 0 is transparent. The caller destroys it.
HCURSOR makeCursor(const PixelImage& image, int hotX, int hotY) {
    BITMAPINFO info = dibHeader(image);
    void* bits = nullptr;
    HBITMAP colour = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    // The AND mask marks the transparent pixels for displays that ignore alpha; its rows are
    // padded to whole 16-bit words.
    const int maskStride = (image.width + 15) / 16 * 2;
    std::vector<BYTE> mask(static_cast<std::size_t>(maskStride * image.height), 0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t argb = image.pixel(x, y);
            const bool transparent = (argb >> 24) == 0;
            pixels[y * image.width + x] = transparent ? 0 : argb;
            if (transparent) {
                BYTE& bitsOf8 = mask[static_cast<std::size_t>(y * maskStride + x / 8)];
                bitsOf8 = static_cast<BYTE>(bitsOf8 | (0x80 >> (x % 8)));
            }
        }
    }
    HBITMAP andMask = CreateBitmap(image.width, image.height, 1, 1, mask.data());
    ICONINFO icon{};
    icon.fIcon = FALSE;
    icon.xHotspot = static_cast<DWORD>(hotX);
    icon.yHotspot = static_cast<DWORD>(hotY);
    icon.hbmMask = andMask;
    icon.hbmColor = colour;
    HCURSOR cursor = CreateIconIndirect(&icon);
    DeleteObject(andMask);
    DeleteObject(colour);
    return cursor;
}

SIZE textSize(HWND control, HFONT font) {
    const std::wstring text = windowText(control);
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return size;
}

} // namespace

FrmAuthTovrin::~FrmAuthTovrin() {
    for (HGDIOBJ object : {static_cast<HGDIOBJ>(font_), static_cast<HGDIOBJ>(labelFont_),
                           static_cast<HGDIOBJ>(face_)}) {
        if (object != nullptr) {
            DeleteObject(object);
        }
    }
    if (cursor_ != nullptr) {
        DestroyCursor(cursor_);
    }
}

void FrmAuthTovrin::showModal(HINSTANCE instance, HWND owner) {
    Template dialog{};
    dialog.dialog.style = kDialogStyle;
    DialogBoxIndirectParamW(instance, &dialog.dialog, owner, &FrmAuthTovrin::dialogProc,
                            reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK FrmAuthTovrin::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* dialog = reinterpret_cast<FrmAuthTovrin*>(lParam);
        dialog->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    }
    auto* dialog = reinterpret_cast<FrmAuthTovrin*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    return dialog == nullptr ? FALSE : dialog->handle(message, wParam, lParam);
}

INT_PTR FrmAuthTovrin::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        Form_Load();
        SetFocus(CmdOK);
        return FALSE; // the focus is set
    case WM_COMMAND:
        // IDOK is OK and Enter; IDCANCEL is Esc, since OK is the cancel button too.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            CmdOK_Click();
        }
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORBTN:
        return reinterpret_cast<INT_PTR>(face_);
    case WM_CTLCOLORSTATIC:
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<INT_PTR>(face_);
    case WM_SETCURSOR:
        // Over the dialog and its controls alike.
        SetCursor(cursor_);
        SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, TRUE);
        return TRUE;
    case WM_DPICHANGED: {
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        layOut(HIWORD(wParam));
        return TRUE;
    }
    default:
        return FALSE;
    }
}

void FrmAuthTovrin::Form_Load() {
    // Shown on a captionless window by no one, but read out by assistive technology.
    SetWindowTextW(hwnd_, wide(i18n::tr(controls::kAuthSpokenName)).c_str());
    face_ = CreateSolidBrush(
        RGB(controls::kAuthFace[0], controls::kAuthFace[1], controls::kAuthFace[2]));
    cursor_ = makeCursor(authorCursorImage(), kAuthorCursorHotX, kAuthorCursorHotY);

    const HINSTANCE instance =
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(hwnd_, GWLP_HINSTANCE));
    CmdOK =
        CreateWindowExW(0, L"BUTTON", wide(controls::kCmdOK.caption).c_str(),
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0, 0, 0, hwnd_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), instance, nullptr);
    // SS_NOTIFY lets a label see the mouse, and so show its tooltip.
    const DWORD labelStyle = WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | SS_NOTIFY;
    Label1 = CreateWindowExW(0, L"STATIC", wide(i18n::tr(controls::kLabel1.caption)).c_str(),
                             labelStyle, 0, 0, 0, 0, hwnd_, nullptr, instance, nullptr);
    Label4 = CreateWindowExW(0, L"STATIC", wide(controls::kLabel4.caption).c_str(), labelStyle, 0,
                             0, 0, 0, hwnd_, nullptr, instance, nullptr);

    tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                            WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr, instance, nullptr);
    addTip(CmdOK, i18n::tr(controls::kCmdOKTip));
    addTip(Label1, i18n::tr(controls::kLabel1.tip));
    addTip(Label4, controls::kLabel4.tip);

    layOut(GetDpiForWindow(hwnd_));

    // Centre on the screen by the outer size, left first, then top.
    RECT outer;
    GetWindowRect(hwnd_, &outer);
    const POINT centre = centredPosition(hwnd_);
    SetWindowPos(hwnd_, nullptr, centre.x, outer.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetWindowPos(hwnd_, nullptr, centre.x, centre.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void FrmAuthTovrin::CmdOK_Click() {
    EndDialog(hwnd_, IDOK);
}

void FrmAuthTovrin::addTip(HWND control, const char* text) {
    std::wstring tip = wide(text);
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    // TTF_SUBCLASS: the tooltip watches the control's mouse messages itself.
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = hwnd_;
    info.uId = reinterpret_cast<UINT_PTR>(control);
    info.lpszText = tip.data();
    SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void FrmAuthTovrin::layOut(UINT dpi) {
    for (HFONT font : {font_, labelFont_}) {
        if (font != nullptr) {
            DeleteObject(font);
        }
    }
    font_ = makeFont(controls::kAuthFontFamily, controls::kAuthFontPoints, false, dpi);
    labelFont_ = makeFont(controls::kLabelFontFamily, controls::kLabelFontPoints, true, dpi);

    RECT outer{0, 0, px(controls::kAuthClientWidth, dpi), px(controls::kAuthClientHeight, dpi)};
    AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_EXSTYLE)), dpi);
    SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    const RECT ok = pxRect(controls::kCmdOK.place, dpi);
    SetWindowPos(CmdOK, nullptr, ok.left, ok.top, ok.right - ok.left, ok.bottom - ok.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(CmdOK, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);

    // The labels take the size of their text; a wider fallback face must not run the name
    // into "Written by".
    int right = 0;
    for (const auto& [label, place] :
         {std::pair{Label1, controls::kLabel1.place}, std::pair{Label4, controls::kLabel4.place}}) {
        SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(labelFont_), FALSE);
        const SIZE size = textSize(label, labelFont_);
        const int left = std::max(px(place.left, dpi), right);
        SetWindowPos(label, nullptr, left, px(place.top, dpi), size.cx, size.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        right = left + size.cx;
    }
    InvalidateRect(hwnd_, nullptr, TRUE);
}

} // namespace tovrin::win32
