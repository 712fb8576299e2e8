// The puzzle window in the browser: the board, Mix and Exit, the "Author" menu command and the
// "Game" menu.
#pragma once

#include "board.h"
#include "controls.h"
#include "dom.h"
#include "fit.h"
#include "frmauthtovrin.h"
#include "pictures.h"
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
    void HintTimer_Timer();
    // Carries out a Game menu command, whichever way it was chosen.
    void command(const controls::MenuItem& item);
    // Game menu item i, in menuItems_'s order, whichever way it was chosen.
    void chooseItem(std::size_t i);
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
    // Whether Game menu item i (in menuItems_'s order) can act now.
    bool itemOn(std::size_t i) const;
    // Its caption, with "&" before the access key, untranslated.
    static const char* itemCaption(std::size_t i);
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
    Element MnuAuthor = 0;
    Element MnuGame = 0;
    Element gamePopup_ = 0; // the Game menu's items
    // The commands in kGameMenu's order, the difficulties in kDifficultyMenu's, then Sound.
    static constexpr std::size_t kCommandCount = std::size(controls::kGameMenu);
    static constexpr std::size_t kDifficultyCount = std::size(controls::kDifficultyMenu);
    static constexpr std::size_t kSoundItem = kCommandCount + kDifficultyCount;
    std::array<Element, kSoundItem + 1> menuItems_{};
    Element announcer_ = 0;  // a polite live region: what a screen reader is told
    Element menuReturn_ = 0; // the focus before F10 took it to the menu bar
    Element openedFrom_ = 0; // while the Game menu is open: the focus before it opened
    int hintTimer_ = 0;      // the phases of the hint's blink
    int hintPhase_ = 0;
    Cell hinted_ = 0; // the cell whose description carries the hint
    int solveTimer_ = 0;
    std::unique_ptr<FrmAuthTovrin> author_;                // while the dialog is open
    Difficulty difficulty_ = settings::kDefaultDifficulty; // of every mix

    ClockRandom random_;
    Board board_{*this, random_};
};

} // namespace tovrin::web
