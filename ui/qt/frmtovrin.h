// The puzzle window: the board, Mix and Exit, the "Author" menu command and the "Game" menu.
#pragma once

#include "board.h"
#include "cellimage.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <array>

class QAction;
class QActionGroup;
class QMenu;
class QPushButton;
class QTimer;

namespace tovrin {

class FrmTovrin : public QMainWindow, private CellView {
    Q_OBJECT

public:
    // Creating the window lays out a mixed board and centres the window on the screen.
    explicit FrmTovrin(QWidget* parent = nullptr);
    // Writes a choice still waiting to be kept.
    ~FrmTovrin() override;

    // The board cell c (isCell(c)), and the board itself, for those who test the window.
    CellImage* imgGrid(Cell c) const { return ImgGrid[c]; }
    Board& board() { return board_; }
    const QImage& imgSrc(Picture k) const { return ImgSrc[k]; }
    // The difficulty checked in the Game menu, which every mix takes.
    Difficulty difficulty() const { return difficulty_; }

signals:
    // Each refused click, as the system beep sounds.
    void beeped();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void ImgGrid_Click(Cell c);
    void CmdMix_Click();
    void CmdExit_Click();
    void MnuAuthor_Click();
    void MnuHint_Click();
    void MnuSolve_Click();
    void HintTimer_Timer();
    void MnuDifficulty_Click(Difficulty d);
    void MnuSound_Click(bool on);
    // The kept choices, read before the first mix; a store that cannot be read gives defaults.
    void loadSettings();
    // Both choices to the store soon, and saveSettings() writes them now.
    void keepSettings();
    void saveSettings();
    // Tells a screen reader that the item's check, and so its description, has changed.
    static void describeCheck(QAction* action);

    void showPicture(Cell c, Picture k) override;
    void setCellEnabled(Cell c, bool enabled) override;
    void beep() override;
    void commandsChanged() override;

    // Says `text` to a screen reader now; with `text` empty, takes back what it left behind.
    void announce(const QString& text);

    std::array<QImage, kPictureCount> ImgSrc;
    std::array<CellImage*, kCellTableSize> ImgGrid{};
    QPushButton* CmdMix = nullptr;
    QPushButton* CmdExit = nullptr;
    QPushButton* CmdNone = nullptr;
    QAction* MnuAuthor = nullptr;
    QMenu* MnuGame = nullptr;
    QAction* MnuUndo = nullptr;
    QAction* MnuRedo = nullptr;
    QAction* MnuHint = nullptr;
    QAction* MnuSolve = nullptr;
    QActionGroup* MnuDifficulty = nullptr;
    std::array<QAction*, kDifficulties.size()> MnuDifficulties{};
    QAction* MnuSound = nullptr;
    Difficulty difficulty_ = Difficulty::Any;
    bool unsaved_ = false;        // a choice waits for saveSettings()
    QTimer* HintTimer = nullptr;  // the phases of the hint's blink
    QTimer* SolveTimer = nullptr; // Solve's steps
    int hintPhase_ = 0;
    Cell hinted_ = 0;             // the cell whose description carries the hint
    QPointer<QWidget> announcer_; // before Qt 6.8: the widget whose description speaks
    QString announcerDescription_;

    ClockRandom random_;
    Board board_{*this, random_};
};

} // namespace tovrin
