// The puzzle window on Win32: the board, Mix and Exit, the "Author" menu command and the Game
// menu, with the records kept in the registry.
#pragma once

#include "board.h"
#include "controls.h"
#include "gameclock.h"
#include "pictures.h"
#include "score.h"
#include "store.h"

#include <array>
#include <string>
#include <windows.h>

namespace tovrin::win32 {

class FrmTovrin final : private CellView {
public:
    // Creates the window hidden, lays out a mixed board and centres the window on the screen.
    explicit FrmTovrin(HINSTANCE instance);
    ~FrmTovrin() override;
    FrmTovrin(const FrmTovrin&) = delete;
    FrmTovrin& operator=(const FrmTovrin&) = delete;

    HWND hwnd() const { return hwnd_; }
    void show(int how);
    // Keys the window takes before the dialog manager sees them: the arrows, which play, and
    // Alt+M and Alt+X, which press their buttons at once. True when `msg` was taken.
    bool preTranslate(const MSG& msg);
    // The Game menu's shortcuts, for TranslateAccelerator in the message loop.
    HACCEL accelerators() const { return accelerators_; }

    // One board cell's window state; the cell's window procedure reads it.
    struct CellState {
        const PixelImage* picture = nullptr;
        bool pressed = false;
        std::wstring place; // where a screen reader says the cell stands
        std::wstring hint;  // what the hint says while it points at this cell
    };

private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    void Form_Load();
    void ImgGrid_Click(Cell c);
    void CmdMix_Click();
    void CmdExit_Click();
    void MnuAuthor_Click();
    void MnuGame_Click(const controls::MenuItem& item);
    void MnuHint_Click();
    void MnuSolve_Click();
    void MnuDifficulty_Click(Difficulty d);
    void MnuToday_Click();
    void MnuShare_Click();
    void MnuSound_Click();
    void MnuStatistics_Click();
    void HintTimer_Timer();

    void layOut();
    void fitClientHeight();
    void makeDefault(HWND button);
    void showSettings();
    void stopForDialog();
    void showVisible();
    void greyGameMenu();

    void showPicture(Cell c, Picture k) override;
    void setCellEnabled(Cell c, bool enabled) override;
    void beep() override;
    void commandsChanged() override;

    HINSTANCE instance_;
    HWND hwnd_ = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    HFONT font_ = nullptr;
    HMENU menu_ = nullptr;
    HMENU MnuGame = nullptr;
    HACCEL accelerators_ = nullptr;
    int hintPhase_ = 0;
    Cell hinted_ = 0;      // the cell whose description carries the hint
    HWND focus_ = nullptr; // the control that had the focus when the window was deactivated

    std::array<PixelImage, kPictureCount> ImgSrc;
    std::array<HWND, kCellTableSize> ImgGrid{};
    std::array<CellState, kCellTableSize> cells_{};
    HWND CmdNone = nullptr;
    HWND CmdMix = nullptr;
    HWND CmdExit = nullptr;

    // The game's time stops while no one can see it.
    bool minimised_ = false;
    bool locked_ = false; // the session is locked

    // Before the board, which hands each solved game to the keeper.
    RegistryStore store_;
    score::Scorekeeper keeper_{store_};
    ClockRandom random_;
    Board board_{*this, random_, gameClock(), &keeper_};
    Difficulty difficulty_ = Difficulty::Any; // what Mix gives
};

} // namespace tovrin::win32
