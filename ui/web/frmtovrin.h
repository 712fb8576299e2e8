// The puzzle window in the browser: the board, Mix and Exit, and the "Author" menu command.
#pragma once

#include "board.h"
#include "dom.h"
#include "frmauthtovrin.h"
#include "pictures.h"

#include <array>
#include <functional>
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
    bool Form_KeyDown(const KeyPress& press);
    void drawCell(Cell c);

    void showPicture(Cell c, Picture k) override;
    void setCellEnabled(Cell c, bool enabled) override;
    void beep() override;

    std::function<void()> onExit_;
    std::array<PixelImage, kPictureCount> ImgSrc;
    std::array<Element, kCellTableSize> ImgGrid{};  // the cells' buttons
    std::array<Element, kCellTableSize> canvas_{};  // what each cell draws in
    std::array<Picture, kCellTableSize> showing_{}; // the picture each cell shows
    Element window_ = 0;
    Element CmdNone = 0;
    Element CmdMix = 0;
    Element CmdExit = 0;
    Element MnuAuthor = 0;
    Element menuReturn_ = 0;                // the focus before F10 took it to the menu bar
    std::unique_ptr<FrmAuthTovrin> author_; // while the dialog is open

    ClockRandom random_;
    Board board_{*this, random_};
};

} // namespace tovrin::web
