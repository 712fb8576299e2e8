// The Statistics dialog: a dialog template built in code, the records in a report-view list,
// which screen readers read as a table with its headers, and the controls laid out from the
// twip table at the dialog's DPI. Reset asks in a second small dialog of the same kind.
#include "frmstatstovrin.h"

#include "commands.h"
#include "controls.h"
#include "winutil.h"

#include <algorithm>
#include <commctrl.h>
#include <string>

namespace tovrin::win32 {
namespace {

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// An empty template: no menu, the standard class, no title and no controls; the title and the
// size come at WM_INITDIALOG, the size in pixels at the dialog's own DPI.
struct alignas(4) Template {
    DLGTEMPLATE dialog;
    WORD menu;
    WORD windowClass;
    WORD title;
};

INT_PTR showTemplate(HINSTANCE instance, HWND owner, DLGPROC proc, void* self) {
    Template dialog{};
    dialog.dialog.style = kDialogStyle;
    return DialogBoxIndirectParamW(instance, &dialog.dialog, owner, proc,
                                   reinterpret_cast<LPARAM>(self));
}

// The client area `width` x `height` pixels at `dpi`.
void sizeClient(HWND hwnd, int width, int height, UINT dpi) {
    RECT outer{0, 0, width, height};
    AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)), dpi);
    SetWindowPos(hwnd, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void place(HWND control, const RECT& r, HFONT font) {
    SetWindowPos(control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

HWND button(HWND parent, const std::string& caption, int id, bool isDefault) {
    const HINSTANCE instance =
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    return CreateWindowExW(
        0, L"BUTTON", wide(caption).c_str(),
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0, 0,
        0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

void centre(HWND hwnd) {
    const POINT centre = centredPosition(hwnd);
    SetWindowPos(hwnd, nullptr, centre.x, centre.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// Reset's question, modal to the Statistics dialog, in its face and font: Cancel has the focus
// and is the default, so that Enter and Esc both keep the records.
class ResetQuestion {
public:
    explicit ResetQuestion(HBRUSH face) : face_(face) {}
    ~ResetQuestion() {
        if (font_ != nullptr) {
            DeleteObject(font_);
        }
    }
    ResetQuestion(const ResetQuestion&) = delete;
    ResetQuestion& operator=(const ResetQuestion&) = delete;

    bool ask(HINSTANCE instance, HWND owner) {
        return showTemplate(instance, owner, &ResetQuestion::dialogProc, this) == kIdResetYes;
    }

private:
    static INT_PTR CALLBACK dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_INITDIALOG) {
            reinterpret_cast<ResetQuestion*>(lParam)->hwnd_ = hwnd;
            SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        }
        auto* question = reinterpret_cast<ResetQuestion*>(GetWindowLongPtrW(hwnd, DWLP_USER));
        return question == nullptr ? FALSE : question->handle(message, wParam, lParam);
    }

    INT_PTR handle(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_INITDIALOG: {
            SetWindowTextW(hwnd_, wide(i18n::tr(controls::kStatsCaption)).c_str());
            const HINSTANCE instance =
                reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(hwnd_, GWLP_HINSTANCE));
            text_ = CreateWindowExW(0, L"STATIC", wide(i18n::tr(controls::kResetQuestion)).c_str(),
                                    WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0,
                                    hwnd_, nullptr, instance, nullptr);
            yes_ = button(hwnd_, i18n::tr(controls::kResetYes), kIdResetYes, false);
            no_ = button(hwnd_, i18n::tr(controls::kResetNo), kIdResetNo, true);
            SendMessageW(hwnd_, DM_SETDEFID, kIdResetNo, 0);
            layOut(GetDpiForWindow(hwnd_));
            centre(hwnd_);
            SetFocus(no_);
            return FALSE; // the focus is set
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == kIdResetYes) {
                EndDialog(hwnd_, kIdResetYes);
            } else if (LOWORD(wParam) == kIdResetNo || LOWORD(wParam) == IDCANCEL) {
                EndDialog(hwnd_, kIdResetNo);
            }
            return TRUE;
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORBTN:
            return reinterpret_cast<INT_PTR>(face_);
        case WM_CTLCOLORSTATIC:
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            return reinterpret_cast<INT_PTR>(face_);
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

    // As wide as the Statistics dialog, with its margins and its buttons' places and sizes,
    // and as tall as the question's lines need.
    void layOut(UINT dpi) {
        using controls::kCmdReset, controls::kCmdStatsOK, controls::kStatsTable;
        if (font_ != nullptr) {
            DeleteObject(font_);
        }
        font_ = makeFont(controls::kAuthFontFamily, controls::kAuthFontPoints, false, dpi);
        const int margin = px(kStatsTable.left, dpi);
        const int width = px(controls::kStatsClientWidth, dpi);
        RECT text{margin, px(kStatsTable.top, dpi), width - margin, 0};
        HDC dc = GetDC(text_);
        HGDIOBJ old = SelectObject(dc, font_);
        const std::wstring question = windowText(text_);
        DrawTextW(dc, question.c_str(), -1, &text, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        SelectObject(dc, old);
        ReleaseDC(text_, dc);
        text.right = width - margin;
        place(text_, text, font_);

        const int gap = px(kCmdStatsOK.place.top - (kStatsTable.top + kStatsTable.height), dpi);
        const int below = px(
            controls::kStatsClientHeight - (kCmdStatsOK.place.top + kCmdStatsOK.place.height), dpi);
        const int top = text.bottom + gap;
        const int buttonWidth = px(kCmdReset.place.width, dpi);
        const int buttonHeight = px(kCmdReset.place.height, dpi);
        for (const auto& [answer, left] :
             {std::pair{yes_, kCmdStatsOK.place.left}, std::pair{no_, kCmdReset.place.left}}) {
            const int x = px(left, dpi);
            place(answer, {x, top, x + buttonWidth, top + buttonHeight}, font_);
        }
        sizeClient(hwnd_, width, top + buttonHeight + below, dpi);
        InvalidateRect(hwnd_, nullptr, TRUE);
    }

    HWND hwnd_ = nullptr;
    HWND text_ = nullptr;
    HWND yes_ = nullptr;
    HWND no_ = nullptr;
    HFONT font_ = nullptr;
    HBRUSH face_; // the Statistics dialog's
};

} // namespace

FrmStatsTovrin::~FrmStatsTovrin() {
    for (HGDIOBJ object : {static_cast<HGDIOBJ>(font_), static_cast<HGDIOBJ>(face_)}) {
        if (object != nullptr) {
            DeleteObject(object);
        }
    }
    if (rows_ != nullptr) {
        ImageList_Destroy(rows_);
    }
}

void FrmStatsTovrin::showModal(HINSTANCE instance, HWND owner) {
    // What another window of the game has added since.
    keeper_.refresh();
    showTemplate(instance, owner, &FrmStatsTovrin::dialogProc, this);
}

INT_PTR CALLBACK FrmStatsTovrin::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        reinterpret_cast<FrmStatsTovrin*>(lParam)->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    }
    auto* dialog = reinterpret_cast<FrmStatsTovrin*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    return dialog == nullptr ? FALSE : dialog->handle(message, wParam, lParam);
}

INT_PTR FrmStatsTovrin::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        Form_Load();
        SetFocus(CmdOK);
        return FALSE; // the focus is set
    case WM_COMMAND:
        // IDOK is OK and Enter; IDCANCEL is Esc and the close box, since OK is the cancel
        // button too.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(hwnd_, IDOK);
        } else if (LOWORD(wParam) == kIdCmdReset && HIWORD(wParam) == BN_CLICKED) {
            CmdReset_Click();
        }
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORBTN:
        return reinterpret_cast<INT_PTR>(face_);
    case WM_CTLCOLORSTATIC:
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<INT_PTR>(face_);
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

void FrmStatsTovrin::Form_Load() {
    const std::wstring caption = wide(i18n::tr(controls::kStatsCaption));
    SetWindowTextW(hwnd_, caption.c_str());
    face_ = CreateSolidBrush(
        RGB(controls::kAuthFace[0], controls::kAuthFace[1], controls::kAuthFace[2]));

    // Tab order follows creation order: the table, so that the keyboard reaches its rows, then
    // OK and Reset.
    const HINSTANCE instance =
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(hwnd_, GWLP_HINSTANCE));
    // A thin border: with the columns' widths the table leaves a pixel or two to spare, where a
    // list view filled exactly may take a scroll bar. LVS_SHAREIMAGELISTS: the image list that
    // sets the rows' height is this dialog's.
    LstStats = CreateWindowExW(0, WC_LISTVIEWW, caption.c_str(),
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT |
                                   LVS_NOSORTHEADER | LVS_SINGLESEL | LVS_SHAREIMAGELISTS,
                               0, 0, 0, 0, hwnd_,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(kIdStatsTable)),
                               instance, nullptr);
    // No grid lines: they take pixels above the first row that the table has no room for.
    SendMessageW(LstStats, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
    for (int column = 0; column < controls::kStatsColumnCount; ++column) {
        std::wstring header = wide(i18n::tr(controls::kStatsColumns[column]));
        LVCOLUMNW c{};
        c.mask = LVCF_TEXT | LVCF_FMT | LVCF_SUBITEM;
        // The counts and results line up on the right, as numbers do.
        c.fmt = column == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT;
        c.pszText = header.data();
        c.iSubItem = column;
        SendMessageW(LstStats, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column),
                     reinterpret_cast<LPARAM>(&c));
    }
    SetWindowSubclass(ListView_GetHeader(LstStats), &FrmStatsTovrin::headerProc, 0,
                      reinterpret_cast<DWORD_PTR>(this));
    CmdOK = button(hwnd_, controls::kCmdStatsOK.caption, IDOK, true);
    CmdReset = button(hwnd_, i18n::tr(controls::kCmdReset.caption), kIdCmdReset, false);

    // Sized before it holds rows, so that it never takes scroll bars it then keeps.
    layOut(GetDpiForWindow(hwnd_));
    fill();
    centre(hwnd_);
}

void FrmStatsTovrin::CmdReset_Click() {
    ResetQuestion question(face_);
    const HINSTANCE instance =
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(hwnd_, GWLP_HINSTANCE));
    if (question.ask(instance, hwnd_)) {
        keeper_.reset();
        fill();
    }
}

// A row per difficulty and one for today's puzzle, each cell the text the core gives it.
void FrmStatsTovrin::fill() {
    SendMessageW(LstStats, LVM_DELETEALLITEMS, 0, 0);
    const score::Records& records = keeper_.records();
    for (int row = 0; row < controls::kStatsRowCount; ++row) {
        for (int column = 0; column < controls::kStatsColumnCount; ++column) {
            std::wstring text = wide(controls::statsCell(records, row, column, today_));
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = row;
            item.iSubItem = column;
            item.pszText = text.data();
            SendMessageW(LstStats, column == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW,
                         static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        }
    }
    fitRows();
    // The keyboard starts from the first row when the table takes the focus.
    LVITEMW first{};
    first.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
    first.state = first.stateMask;
    SendMessageW(LstStats, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&first));
}

// The header takes the place the list view gives it, at the height of a row.
LRESULT CALLBACK FrmStatsTovrin::headerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR, DWORD_PTR self) {
    const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
    const int height = reinterpret_cast<const FrmStatsTovrin*>(self)->rowHeight_;
    if (message == HDM_LAYOUT && height > 0) {
        auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
        layout->pwpos->cy = height;
        layout->prc->top = layout->pwpos->y + height;
    }
    return result;
}

// A list view's rows are as tall as its small images, or its font, give or take a pixel by
// system: the image's height is what the first row then lacks.
void FrmStatsTovrin::fitRows() {
    int image = rowHeight_;
    for (int tries = 0; tries < 2; ++tries) {
        if (rows_ != nullptr) {
            ImageList_Destroy(rows_);
        }
        rows_ = ImageList_Create(1, image, ILC_COLOR32, 1, 0);
        SendMessageW(LstStats, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(rows_));
        RECT row{LVIR_BOUNDS, 0, 0, 0};
        if (!SendMessageW(LstStats, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row))) {
            break; // no row yet to measure
        }
        const int missing = rowHeight_ - (row.bottom - row.top);
        if (missing == 0 || image + missing <= 0) {
            break;
        }
        image += missing;
    }
    // Scroll bars taken while the table was smaller or emptier would keep it too small for its
    // rows: it decides again without them, and needs none.
    ShowScrollBar(LstStats, SB_BOTH, FALSE);
}

void FrmStatsTovrin::layOut(UINT dpi) {
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
    font_ = makeFont(controls::kAuthFontFamily, controls::kAuthFontPoints, false, dpi);
    sizeClient(hwnd_, px(controls::kStatsClientWidth, dpi), px(controls::kStatsClientHeight, dpi),
               dpi);

    for (int column = 0; column < controls::kStatsColumnCount; ++column) {
        SendMessageW(LstStats, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column),
                     px(controls::kStatsColumnWidths[column], dpi));
    }
    // The header and the rows all as tall as the table says, so that every row fits.
    rowHeight_ = px(controls::kStatsRowHeight, dpi);
    place(LstStats, pxRect(controls::kStatsTable, dpi), font_);
    fitRows();
    place(CmdOK, pxRect(controls::kCmdStatsOK.place, dpi), font_);
    place(CmdReset, pxRect(controls::kCmdReset.place, dpi), font_);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

} // namespace tovrin::win32
