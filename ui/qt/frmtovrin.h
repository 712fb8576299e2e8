// The puzzle window: the board, Mix and Exit, and the "Author" menu command.
#pragma once

#include "board.h"
#include "cellimage.h"

#include <QImage>
#include <QMainWindow>
#include <array>

class QAction;
class QPushButton;

namespace tovrin {

class FrmTovrin : public QMainWindow, private CellView {
    Q_OBJECT

public:
    // Creating the window lays out a mixed board and centres the window on the screen.
    explicit FrmTovrin(QWidget* parent = nullptr);

    // The board cell c (isCell(c)), and the board itself, for those who test the window.
    CellImage* imgGrid(Cell c) const { return ImgGrid[c]; }
    Board& board() { return board_; }
    const QImage& imgSrc(Picture k) const { return ImgSrc[k]; }

signals:
    // Each refused click, as the system beep sounds.
    void beeped();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Form_Load();
    void ImgGrid_Click(Cell c);
    void CmdMix_Click();
    void CmdExit_Click();
    void MnuAuthor_Click();

    void showPicture(Cell c, Picture k) override;
    void setCellEnabled(Cell c, bool enabled) override;
    void beep() override;

    std::array<QImage, kPictureCount> ImgSrc;
    std::array<CellImage*, kCellTableSize> ImgGrid{};
    QPushButton* CmdMix = nullptr;
    QPushButton* CmdExit = nullptr;
    QPushButton* CmdNone = nullptr;
    QAction* MnuAuthor = nullptr;

    ClockRandom random_;
    Board board_{*this, random_};
};

} // namespace tovrin
