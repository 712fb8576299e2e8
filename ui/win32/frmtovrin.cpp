// The puzzle window: lays out its controls from the twip table at the window's DPI, carries out
// the board's cell operations, and hands every click and arrow key to the board.
#include "frmtovrin.h"

#include "accessible.h"
#include "commands.h"
#include "controls.h"
#include "frmauthtovrin.h"
#include "frmstatstovrin.h"
#include "settings.h"
#include "store.h"
#include "winutil.h"

#include <algorithm>
#include <commctrl.h>
#include <cstring>
#include <optional>
#include <string>
#include <vector>
#include <wtsapi32.h>

namespace tovrin::win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"FrmTovrin";
constexpr wchar_t kCellClass[] = L"TovrinCell";
constexpr UINT_PTR kHintTimer = 1, kSolveTimer = 2;
constexpr DWORD kFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFrameExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

void paintCell(HWND hwnd, const FrmTovrin::CellState& state) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    RECT client;
    GetClientRect(hwnd, &client);
    const PixelImage* picture = state.picture;
    if (picture == nullptr || picture->isNull()) {
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        EndPaint(hwnd, &paint);
        return;
    }
    // Whole device-pixel blocks: a fractional scale would draw pixels of mixed sizes.
    const int width = client.right;
    const int height = client.bottom;
    const int block = std::max(1, std::min(width / picture->width, height / picture->height));
    const int scaledWidth = picture->width * block;
    const int scaledHeight = picture->height * block;
    const int left = (width - scaledWidth) / 2;
    const int top = (height - scaledHeight) / 2;
    if (scaledWidth != width || scaledHeight != height) {
        // The margin takes the picture's own background.
        const std::uint32_t argb = picture->pixel(0, 0);
        HBRUSH margin = CreateSolidBrush(RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF));
        FillRect(dc, &client, margin);
        DeleteObject(margin);
    }
    const BITMAPINFO info = dibHeader(*picture);
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, left, top, scaledWidth, scaledHeight, 0, 0, picture->width, picture->height,
                  picture->argb.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    EndPaint(hwnd, &paint);
}

// A board cell: shows its picture and reports a click, a left press and release both inside
// it, to its parent as WM_COMMAND. A disabled window gets no mouse input at all. To a screen
// reader it is a push button that a Press clicks.
LRESULT CALLBACK cellProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<FrmTovrin::CellState*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (message) {
    case WM_NCCREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        break;
    }
    case WM_ERASEBKGND:
        return 1; // WM_PAINT covers every pixel
    case WM_PAINT:
        paintCell(hwnd, *state);
        return 0;
    case WM_LBUTTONDOWN:
        state->pressed = true;
        SetCapture(hwnd);
        return 0;
    case WM_LBUTTONUP: {
        const bool wasPressed = state->pressed;
        state->pressed = false;
        if (GetCapture() == hwnd) {
            ReleaseCapture();
        }
        RECT client;
        GetClientRect(hwnd, &client);
        const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (wasPressed && PtInRect(&client, at)) {
            clickCell(hwnd);
        }
        return 0;
    }
    case WM_CAPTURECHANGED:
        state->pressed = false;
        return 0;
    case WM_GETOBJECT:
        if (const LRESULT object = cellObject(hwnd, wParam, lParam)) {
            return object;
        }
        break;
    case kCellDescription:
        // The hint, until the next move; else where the cell stands.
        *reinterpret_cast<std::wstring*>(lParam) = state->hint.empty() ? state->place : state->hint;
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void registerClasses(HINSTANCE instance, WNDPROC frameProc) {
    WNDCLASSEXW frame{};
    frame.cbSize = sizeof(frame);
    frame.lpfnWndProc = frameProc;
    frame.hInstance = instance;
    frame.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    frame.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                  GetSystemMetrics(SM_CXSMICON),
                                                  GetSystemMetrics(SM_CYSMICON), 0));
    frame.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    frame.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    frame.lpszClassName = kWindowClass;
    RegisterClassExW(&frame);

    WNDCLASSEXW cell{};
    cell.cbSize = sizeof(cell);
    cell.lpfnWndProc = cellProc;
    cell.hInstance = instance;
    cell.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cell.lpszClassName = kCellClass;
    RegisterClassExW(&cell);
}

HWND commandButton(const char* caption, int id, HWND parent, HINSTANCE instance) {
    // BS_NOTIFY reports focus changes, so the focused button can become the default one.
    return CreateWindowExW(0, L"BUTTON", wide(caption).c_str(),
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY, 0, 0, 0,
                           0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                           nullptr);
}

// CmdNone's own answer to a screen reader: what the game is and how to play.
LRESULT CALLBACK cmdNoneProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR) {
    if (message == WM_GETOBJECT) {
        const std::wstring name = wide(i18n::tr(controls::kCmdNoneSpokenName));
        const std::wstring description = wide(i18n::tr(controls::kCmdNoneSpokenDescription));
        if (const LRESULT object =
                namedObject(hwnd, wParam, lParam, name.c_str(), description.c_str())) {
            return object;
        }
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

void setCaption(HWND hwnd, const std::wstring& caption) {
    if (caption != windowText(hwnd)) {
        SetWindowTextW(hwnd, caption.c_str());
    }
}

// The Game menu, each command with its first shortcut shown, and a table of all its shortcuts.
HMENU gameMenu(HACCEL& accelerators) {
    HMENU menu = CreatePopupMenu();
    std::vector<ACCEL> keys;
    for (const controls::MenuItem& item : controls::kGameMenu) {
        const int id = gameItemId(item);
        std::string text = i18n::tr(item.caption);
        for (int i = 0; i < item.shortcutCount; ++i) {
            const controls::Shortcut& key = item.shortcuts[i];
            if (i == 0) {
                text += "\t" + controls::shortcutText(key);
            }
            const BYTE flags = FVIRTKEY | FCONTROL | (key.shift ? FSHIFT : 0);
            keys.push_back({flags, static_cast<WORD>(key.letter), static_cast<WORD>(id)});
        }
        if (item.separatorBefore) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        }
        AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(id), wide(text).c_str());
    }
    accelerators = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
    return menu;
}

} // namespace

FrmTovrin::FrmTovrin(HINSTANCE instance) : instance_(instance) {
    registerClasses(instance, &FrmTovrin::windowProc);
    for (int k = 0; k < kPictureCount; ++k) {
        ImgSrc[static_cast<std::size_t>(k)] = boardPicture(k);
    }
    menu_ = CreateMenu();
    AppendMenuW(menu_, MF_STRING, kIdMnuAuthor, wide(i18n::tr(controls::kMenuAuthor)).c_str());
    MnuGame = gameMenu(accelerators_);
    AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(MnuGame),
                wide(i18n::tr(controls::kMenuGame)).c_str());
    hwnd_ = CreateWindowExW(kFrameExStyle, kWindowClass, wide(controls::kFormCaption).c_str(),
                            kFrameStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, menu_,
                            instance, this);
    dpi_ = GetDpiForWindow(hwnd_);

    // Tab order follows creation order: CmdNone, CmdMix, CmdExit.
    // CmdNone's caption is never seen; a screen reader says it.
    CmdNone = commandButton(i18n::tr(controls::kCmdNoneSpokenName), kIdCmdNone, hwnd_, instance);
    CmdMix = commandButton(i18n::tr(controls::kCmdMix.caption), kIdCmdMix, hwnd_, instance);
    CmdExit = commandButton(i18n::tr(controls::kCmdExit.caption), kIdCmdExit, hwnd_, instance);
    SetWindowSubclass(CmdNone, cmdNoneProc, 0, 0);
    for (Cell c : kCells) {
        cells_[static_cast<std::size_t>(c)].place =
            wide(controls::cellSpokenPlace(rowOf(c), columnOf(c)));
        ImgGrid[static_cast<std::size_t>(c)] =
            CreateWindowExW(0, kCellClass, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hwnd_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kIdFirstCell + c)),
                            instance, &cells_[static_cast<std::size_t>(c)]);
    }
    layOut();
    // CmdNone lies beyond the client area, never seen: it holds the focus at start so that
    // Enter does nothing until the player picks a button.
    makeDefault(CmdNone);
    focus_ = CmdNone;
    // WM_WTSSESSION_CHANGE: a locked screen hides the game as a minimised window does.
    WTSRegisterSessionNotification(hwnd_, NOTIFY_FOR_THIS_SESSION);
    Form_Load();
}

FrmTovrin::~FrmTovrin() {
    if (IsWindow(hwnd_)) {
        DestroyWindow(hwnd_);
    }
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
    if (accelerators_ != nullptr) {
        DestroyAcceleratorTable(accelerators_);
    }
}

void FrmTovrin::show(int how) {
    ShowWindow(hwnd_, how);
    UpdateWindow(hwnd_);
    SetFocus(focus_);
}

void FrmTovrin::Form_Load() {
    // Centre by the window's size as it stands, top first, then left.
    RECT outer;
    GetWindowRect(hwnd_, &outer);
    const int width = outer.right - outer.left;
    const POINT centre = centredPosition(hwnd_);
    SetWindowPos(hwnd_, nullptr, outer.left, centre.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(hwnd_, nullptr, centre.x, centre.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    // The outer height, after the centring; where this frame's title and menu bars make it
    // disagree with the client height, the client height wins.
    SetWindowPos(hwnd_, nullptr, 0, 0, width, px(controls::kFormOuterHeight, dpi_),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    fitClientHeight();

    // Before the first mix, which is of the kept difficulty.
    difficulty_ = settings::difficultyFrom(storedText(kStoreDifficulty));
    board_.SetSound(settings::soundFrom(storedText(kStoreSound)));
    showSettings();

    board_.InitBoard();
    board_.Mix(difficulty_);
}

void FrmTovrin::ImgGrid_Click(Cell c) {
    board_.ClickCell(c);
}

void FrmTovrin::CmdMix_Click() {
    board_.Mix(difficulty_);
}

void FrmTovrin::MnuDifficulty_Click(Difficulty d) {
    difficulty_ = d;
    showSettings();
    board_.Mix(difficulty_);
    // A store that cannot be written leaves this run as chosen.
    storeText(kStoreDifficulty, settings::difficultyText(d));
}

// The day's layout; the difficulty chosen for Mix, and the one stored, stay as they are.
void FrmTovrin::MnuToday_Click() {
    board_.MixToday();
}

void FrmTovrin::MnuShare_Click() {
    const std::optional<score::DayResult> result = board_.SharedResult();
    if (!result) {
        return;
    }
    const std::wstring line = wide(controls::shareText(*result));
    if (!OpenClipboard(hwnd_)) {
        return; // another program holds it: nothing is said that did not happen
    }
    EmptyClipboard();
    const SIZE_T bytes = (line.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool put = false;
    if (memory != nullptr) {
        if (void* to = GlobalLock(memory)) {
            std::memcpy(to, line.c_str(), bytes);
            GlobalUnlock(memory);
            // The clipboard owns the memory once it has taken it.
            put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        }
        if (!put) {
            GlobalFree(memory);
        }
    }
    CloseClipboard();
    if (put) {
        // Until the board next changes, when commandsChanged() puts the game's own caption back.
        setCaption(hwnd_, wide(controls::sharedCaption()));
    }
}

void FrmTovrin::MnuSound_Click() {
    board_.SetSound(!board_.Sound());
    showSettings();
    storeText(kStoreSound, settings::soundText(board_.Sound()));
}

// The menu's checks, which a screen reader reads as the items' checked state.
void FrmTovrin::showSettings() {
    const auto first = std::find_if(
        std::begin(controls::kGameMenu), std::end(controls::kGameMenu),
        [](const controls::MenuItem& item) { return item.kind == controls::MenuKind::Radio; });
    const auto last =
        std::find_if(first, std::end(controls::kGameMenu), [](const controls::MenuItem& item) {
            return item.kind != controls::MenuKind::Radio;
        });
    CheckMenuRadioItem(
        MnuGame, static_cast<UINT>(gameItemId(*first)), static_cast<UINT>(gameItemId(*(last - 1))),
        static_cast<UINT>(gameItemId(controls::difficultyItem(difficulty_))), MF_BYCOMMAND);
    CheckMenuItem(MnuGame, kIdMnuSound,
                  MF_BYCOMMAND | (board_.Sound() ? MF_CHECKED : MF_UNCHECKED));
}

void FrmTovrin::CmdExit_Click() {
    DestroyWindow(hwnd_);
}

// Nothing plays on under a dialog, whose message loop would run the timers.
void FrmTovrin::stopForDialog() {
    board_.StopSolve();
    KillTimer(hwnd_, kHintTimer);
    board_.BlinkHint(false);
}

void FrmTovrin::MnuAuthor_Click() {
    stopForDialog();
    FrmAuthTovrin dialog;
    dialog.showModal(instance_, hwnd_);
}

void FrmTovrin::MnuStatistics_Click() {
    stopForDialog();
    FrmStatsTovrin dialog(keeper_, board_.Today());
    dialog.showModal(instance_, hwnd_);
}

void FrmTovrin::MnuGame_Click(const controls::MenuItem& item) {
    switch (item.command) {
    case controls::GameCommand::Undo:
        board_.Undo();
        break;
    case controls::GameCommand::Redo:
        board_.Redo();
        break;
    case controls::GameCommand::Hint:
        MnuHint_Click();
        break;
    case controls::GameCommand::Solve:
        MnuSolve_Click();
        break;
    case controls::GameCommand::Difficulty:
        MnuDifficulty_Click(item.difficulty);
        break;
    case controls::GameCommand::Today:
        MnuToday_Click();
        break;
    case controls::GameCommand::Share:
        MnuShare_Click();
        break;
    case controls::GameCommand::Sound:
        MnuSound_Click();
        break;
    case controls::GameCommand::Statistics:
        MnuStatistics_Click();
        break;
    }
}

void FrmTovrin::showVisible() {
    board_.SetVisible(!minimised_ && !locked_);
}

void FrmTovrin::MnuHint_Click() {
    const std::optional<Hint> hint = board_.ShowHint();
    if (!hint) {
        return;
    }
    hinted_ = hint->cell;
    HWND cell = ImgGrid[static_cast<std::size_t>(hinted_)];
    cells_[static_cast<std::size_t>(hinted_)].hint = wide(controls::hintText(*hint));
    // MSAA has no announcement of its own: a reader hears the hint as the cell's new
    // description.
    notifyDescriptionChange(cell);
    hintPhase_ = 0;
    board_.BlinkHint(controls::hintBlinkBlank(hintPhase_));
    SetTimer(hwnd_, kHintTimer, controls::kHintBlinkMs, nullptr);
}

void FrmTovrin::HintTimer_Timer() {
    board_.BlinkHint(controls::hintBlinkBlank(++hintPhase_));
    if (hintPhase_ + 1 >= controls::kHintBlinkPhases) {
        KillTimer(hwnd_, kHintTimer);
    }
}

void FrmTovrin::MnuSolve_Click() {
    board_.StartSolve();
    if (board_.Solving()) {
        SetTimer(hwnd_, kSolveTimer, controls::kSolveStepMs, nullptr);
    }
}

bool FrmTovrin::preTranslate(const MSG& msg) {
    if (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd)) {
        return false;
    }
    // Any key or click stops Solve; the board's own commands stop it too.
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN ||
        msg.message == WM_LBUTTONDOWN) {
        board_.StopSolve();
    }
    if (msg.message == WM_KEYDOWN) {
        switch (msg.wParam) {
        case VK_LEFT:
            board_.SlideKey(Slide::Left);
            return true;
        case VK_RIGHT:
            board_.SlideKey(Slide::Right);
            return true;
        case VK_UP:
            board_.SlideKey(Slide::Up);
            return true;
        case VK_DOWN:
            board_.SlideKey(Slide::Down);
            return true;
        default:
            return false;
        }
    }
    if (msg.message == WM_SYSCHAR) {
        // The access keys act at once, with no pressed-button animation in between. A W window
        // gets the letter as UTF-16, Cyrillic on a Russian layout.
        const char32_t key = controls::foldKey(static_cast<char32_t>(msg.wParam));
        if (key == controls::accessKey(i18n::tr(controls::kCmdMix.caption))) {
            SetFocus(CmdMix);
            CmdMix_Click();
            return true;
        }
        if (key == controls::accessKey(i18n::tr(controls::kCmdExit.caption))) {
            SetFocus(CmdExit);
            CmdExit_Click();
            return true;
        }
    }
    return false;
}

void FrmTovrin::layOut() {
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
    font_ = messageFont(dpi_);

    const std::pair<HWND, controls::Rect> buttons[] = {
        {CmdNone, controls::kCmdNone.place},
        {CmdMix, controls::kCmdMix.place},
        {CmdExit, controls::kCmdExit.place},
    };
    for (const auto& [button, place] : buttons) {
        const RECT r = pxRect(place, dpi_);
        SetWindowPos(button, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    }
    for (Cell c : kCells) {
        const RECT r = pxRect(controls::cellPlace(rowOf(c), columnOf(c)), dpi_);
        SetWindowPos(ImgGrid[static_cast<std::size_t>(c)], nullptr, r.left, r.top, r.right - r.left,
                     r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    RECT outer{0, 0, px(controls::kFormClientWidth, dpi_), px(controls::kFormClientHeight, dpi_)};
    AdjustWindowRectExForDpi(&outer, kFrameStyle, TRUE, kFrameExStyle, dpi_);
    SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    fitClientHeight();
}

// A menu bar that wraps, or a frame unlike the one AdjustWindowRectEx assumes, changes the
// client height: correct the outer height by what is missing.
void FrmTovrin::fitClientHeight() {
    RECT client;
    GetClientRect(hwnd_, &client);
    const int missing = px(controls::kFormClientHeight, dpi_) - client.bottom;
    const int extraWidth = px(controls::kFormClientWidth, dpi_) - client.right;
    if (missing == 0 && extraWidth == 0) {
        return;
    }
    RECT outer;
    GetWindowRect(hwnd_, &outer);
    SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left + extraWidth,
                 outer.bottom - outer.top + missing, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The focused button is the default one, so Enter presses it, as in a dialog.
void FrmTovrin::makeDefault(HWND button) {
    for (HWND b : {CmdNone, CmdMix, CmdExit}) {
        SendMessageW(b, BM_SETSTYLE, b == button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

LRESULT CALLBACK FrmTovrin::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created =
            static_cast<FrmTovrin*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* window = reinterpret_cast<FrmTovrin*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (window == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return window->handle(message, wParam, lParam);
}

LRESULT FrmTovrin::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        if (code == BN_SETFOCUS && lParam != 0) {
            makeDefault(reinterpret_cast<HWND>(lParam));
            return 0;
        }
        // A control's BN_CLICKED is 0, as a menu command's code is; an accelerator's is 1.
        if (code != BN_CLICKED && !(code == 1 && lParam == 0)) {
            return 0;
        }
        // Under a dialog no command acts, by any route: the dialog disables this
        // window but not its buttons, which a screen reader's BM_CLICK still presses.
        if (!IsWindowEnabled(hwnd_)) {
            return 0;
        }
        if (id == kIdCmdMix) {
            CmdMix_Click();
        } else if (id == kIdCmdExit) {
            CmdExit_Click();
        } else if (id == kIdMnuAuthor) {
            MnuAuthor_Click();
        } else if (id >= kIdFirstGameItem &&
                   id < kIdFirstGameItem + static_cast<int>(controls::kGameMenuSize)) {
            MnuGame_Click(controls::kGameMenu[id - kIdFirstGameItem]);
        } else if (id >= kIdFirstCell && isCell(id - kIdFirstCell)) {
            // A closed cell sends no click itself, but another program can send its id.
            if (cellTakesClick(GetDlgItem(hwnd_, id))) {
                ImgGrid_Click(static_cast<Cell>(id - kIdFirstCell));
            }
        }
        return 0;
    }
    case DM_GETDEFID: {
        HWND focus = GetFocus();
        const HWND button = (focus == CmdMix || focus == CmdExit) ? focus : CmdNone;
        return MAKELRESULT(GetDlgCtrlID(button), DC_HASDEFID);
    }
    case WM_NEXTDLGCTL: {
        // The dialog manager's Tab and Shift+Tab, which a plain window must carry out itself.
        HWND next = LOWORD(lParam) != 0 ? reinterpret_cast<HWND>(wParam)
                                        : GetNextDlgTabItem(hwnd_, GetFocus(), wParam != 0);
        if (next != nullptr) {
            SetFocus(next);
        }
        return 0;
    }
    case WM_ACTIVATE:
        // Keep the focused button across deactivation, as a dialog does.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus != nullptr && IsChild(hwnd_, focus)) {
                focus_ = focus;
            }
        } else if (focus_ != nullptr) {
            SetFocus(focus_);
        }
        return 0;
    case WM_DPICHANGED: {
        dpi_ = HIWORD(wParam);
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        layOut();
        return 0;
    }
    case WM_ENABLE:
        // A dialog closes the board to a screen reader too, and opens it again, and
        // greys the Game menu.
        for (Cell c : kCells) {
            notifyStateChange(ImgGrid[static_cast<std::size_t>(c)]);
        }
        commandsChanged();
        return 0;
    case WM_INITMENUPOPUP:
        // Share depends on the date as well as the board: midnight may have passed since.
        if (reinterpret_cast<HMENU>(wParam) == MnuGame) {
            greyGameMenu();
        }
        return 0;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED || wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED) {
            minimised_ = wParam == SIZE_MINIMIZED;
            showVisible();
        }
        return 0;
    case WM_WTSSESSION_CHANGE:
        if (wParam == WTS_SESSION_LOCK || wParam == WTS_SESSION_UNLOCK) {
            locked_ = wParam == WTS_SESSION_LOCK;
            showVisible();
        }
        return 0;
    case WM_TIMER:
        if (wParam == kHintTimer) {
            HintTimer_Timer();
        } else if (wParam == kSolveTimer) {
            board_.SolveStep();
        }
        return 0;
    case WM_DESTROY:
        WTSUnRegisterSessionNotification(hwnd_);
        KillTimer(hwnd_, kHintTimer);
        KillTimer(hwnd_, kSolveTimer);
        RemoveWindowSubclass(CmdNone, cmdNoneProc, 0);
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void FrmTovrin::showPicture(Cell c, Picture k) {
    const auto cell = static_cast<std::size_t>(c);
    cells_[cell].picture = &ImgSrc[static_cast<std::size_t>(k)];
    InvalidateRect(ImgGrid[cell], nullptr, FALSE);
    // The blank of the hint's blink is no news to a screen reader.
    if (c == hinted_ && board_.HintCell() == c) {
        return;
    }
    // The mark's name carries the count, which the board has by the time it shows the mark.
    const std::wstring name = wide(k == kCompletionMark ? controls::completionSpokenName(board_)
                                                        : controls::cellSpokenName(k));
    // What a screen reader says of the cell, from the same picture the player sees.
    const std::wstring before = windowText(ImgGrid[cell]);
    SetWindowTextW(ImgGrid[cell], name.c_str());
    if (name != before) {
        notifyNameChange(ImgGrid[cell]);
    }
}

void FrmTovrin::setCellEnabled(Cell c, bool enabled) {
    HWND cell = ImgGrid[static_cast<std::size_t>(c)];
    // EnableWindow answers whether the window was disabled before.
    const bool wasEnabled = !EnableWindow(cell, enabled ? TRUE : FALSE);
    if (wasEnabled != enabled) {
        notifyStateChange(cell);
    }
}

void FrmTovrin::beep() {
    MessageBeep(MB_OK);
}

void FrmTovrin::commandsChanged() {
    // The board changed under the hint: its blink and description end.
    if (hinted_ != 0 && board_.HintCell() != hinted_) {
        KillTimer(hwnd_, kHintTimer);
        cells_[static_cast<std::size_t>(hinted_)].hint.clear();
        notifyDescriptionChange(ImgGrid[static_cast<std::size_t>(hinted_)]);
        hinted_ = 0;
    }
    if (!board_.Solving()) {
        KillTimer(hwnd_, kSolveTimer);
    }
    // The move count while playing, the solved count once closed.
    setCaption(hwnd_, wide(controls::formCaption(board_)));
    greyGameMenu();
}

void FrmTovrin::greyGameMenu() {
    // While a dialog holds the window disabled, every command is greyed.
    const bool on = IsWindowEnabled(hwnd_) != FALSE;
    for (const controls::MenuItem& item : controls::kGameMenu) {
        const bool can = controls::canChoose(board_, item.command);
        EnableMenuItem(MnuGame, static_cast<UINT>(gameItemId(item)),
                       MF_BYCOMMAND | (on && can ? MF_ENABLED : MF_GRAYED));
    }
}

} // namespace tovrin::win32
