// The puzzle window in the browser: the board, Mix and Exit, the "Author" menu command and the
// "Game" menu.
#pragma once

#include "board.h"
#include "controls.h"
#include "dom.h"
#include "fit.h"
#include "frmauthtovrin.h"
#include "frmsharetovrin.h"
#include "frmstatstovrin.h"
#include "pictures.h"
#include "score.h"
#include "settings.h"

#include <array>
#include <functional>
#include <iterator>
#include <memory>

namespace tovrin::web {

class FrmTovrin : private CellView {
public:
    // Lays out the window in the page, with a mixed board; `onExit` runs when the player ends the
    // game, after the window has gone from the page.
    explicit FrmTovrin(std::function<void()> onExit);
    ~FrmTovrin() override;
    FrmTovrin(const FrmTovrin&) = delete;
    FrmTovrin& operator=(const FrmTovrin&) = delete;

private:
    void Form_Load();
    void ImgGrid_Click(Cell c);
    void CmdMix_Click();
    void CmdExit_Click();
    void MnuAuthor_Click();
    void MnuGame_Click();
    void MnuHint_Click();
    void MnuSolve_Click();
    void MnuStatistics_Click();
    void MnuShare_Click();
    // How the browser took the line Share result offered.
    void shared(Shared how);
    void HintTimer_Timer();
    // Carries out a Game menu item, whichever way it was chosen.
    void command(const controls::MenuItem& item);
    void chooseDifficulty(Difficulty d);
    void MnuSound_Click();
    // The checks of the difficulty and Sound items, as the settings are now.
    void showChecks();
    bool Form_KeyDown(const KeyPress& press);
    // A key while the Game menu is open; every key but Other is the menu's.
    bool menuKey(const KeyPress& press);
    void Form_Press(Element pressed);
    // A finger's swipe from `start`; true when it was one on the board.
    bool Form_Swipe(Element start, double dx, double dy);
    // Places the window and its controls for the screen as it is now.
    void layOut();
    void keepGame();
    void openMenu();
    // Closes the Game menu and gives the focus to `back`.
    void closeMenu(Element back);
    // Where the focus goes when the menu closes for good: where it was before the menu bar.
    Element menuLeft() const;
    bool menuOpen() const { return openedFrom_ != 0; }
    bool dialogOpen() const { return author_ || stats_ || share_; }
    // Whether a Game menu item can act now.
    bool itemOn(const controls::MenuItem& item) const;
    // The greyed commands and the caption, as the board and the dialogs are now.
    void showCommands();
    void showCaption();
    // Before a dialog opens: nothing plays on under it. Returns where the focus goes back to.
    Element pauseForDialog(Element opener);
    void drawCell(Cell c);

    void showPicture(Cell c, Picture k) override;
    void setCellEnabled(Cell c, bool enabled) override;
    void beep() override;
    void refused() override;
    void commandsChanged() override;

    std::function<void()> onExit_;
    std::array<PixelImage, kPictureCount> ImgSrc;
    std::array<Element, kCellTableSize> ImgGrid{};  // the cells' buttons
    std::array<Element, kCellTableSize> canvas_{};  // what each cell draws in
    std::array<Picture, kCellTableSize> showing_{}; // the picture each cell shows
    Element window_ = 0;
    Element client_ = 0;
    WindowLayout fit_;
    Element CmdNone = 0;
    Element CmdMix = 0;
    Element CmdExit = 0;
    Element caption_ = 0; // the title strip
    std::string shownCaption_;
    Element MnuAuthor = 0;
    Element MnuGame = 0;
    Element gamePopup_ = 0;                                    // the Game menu's items
    std::array<Element, controls::kGameMenuSize> menuItems_{}; // in kGameMenu's order
    Element announcer_ = 0;  // a polite live region: what a screen reader is told
    Element menuReturn_ = 0; // the focus before F10 took it to the menu bar
    Element openedFrom_ = 0; // while the Game menu is open: the focus before it opened
    int hintTimer_ = 0;      // the phases of the hint's blink
    int hintPhase_ = 0;
    Cell hinted_ = 0; // the cell whose description carries the hint
    int solveTimer_ = 0;
    std::unique_ptr<FrmAuthTovrin> author_; // while the dialog is open
    std::unique_ptr<FrmStatsTovrin> stats_; // while the dialog is open
    std::unique_ptr<FrmShareTovrin> share_; // while the dialog is open
    std::string shareLine_;                 // the line last offered to share
    // Counts the board's changes: the clipboard's answer comes later, and says nothing of a
    // board changed meanwhile.
    unsigned changes_ = 0;
    unsigned changesAtShare_ = 0;
    bool sharedNote_ = false; // the caption says the line is on the clipboard
    Difficulty difficulty_ = settings::kDefaultDifficulty; // of every mix

    // The records beside the settings, in the browser's storage for this page.
    class RecordsStore final : public score::Store {
    public:
        std::string read() override;
        void write(const std::string& text) override;
    };
    RecordsStore store_;
    score::Scorekeeper keeper_{store_};
    ClockRandom random_;
    Board board_{*this, random_, steadyClock(), &keeper_};
};

} // namespace tovrin::web
