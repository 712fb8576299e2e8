// The puzzle window: the board, Mix and Exit, the "Author" menu command and the "Game" menu.
#pragma once

#include "board.h"
#include "cellimage.h"
#include "controls.h"
#include "score.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <array>

class QAction;
class QActionGroup;
class QDialog;
class QMenu;
class QPushButton;
class QTimer;

namespace tovrin {

class FrmTovrin : public QMainWindow, private CellView {
    Q_OBJECT

public:
    // Creating the window lays out a mixed board and centres the window on the screen. The
    // game's time comes from `clock`, which must outlive the window.
    explicit FrmTovrin(QWidget* parent = nullptr, Clock& clock = steadyClock());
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
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The records beside the settings, as one text under score::kRecordsKey.
    class RecordsStore final : public score::Store {
    public:
        std::string read() override;
        void write(const std::string& text) override;
    };

    void Form_Load();
    void ImgGrid_Click(Cell c);
    void CmdMix_Click();
    void CmdExit_Click();
    void MnuAuthor_Click();
    void MnuGame_Click(const controls::MenuItem& item, bool checked);
    void MnuStatistics_Click();
    // Shows a dialog modally over the window, which takes nothing until it closes.
    void showModal(QDialog& dialog);
    // Tells the board whether the game can be seen: shown, not minimised, and the application
    // not hidden.
    void updateSeen();
    void MnuHint_Click();
    void MnuSolve_Click();
    void HintTimer_Timer();
    void MnuDifficulty_Click(Difficulty d);
    void MnuToday_Click();
    void MnuShare_Click();
    // Greys the Game menu's commands that can do nothing now, or all of them while the window
    // is disabled.
    void updateCommands();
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
    // In controls::kGameMenu's order.
    std::array<QAction*, controls::kGameMenuSize> MnuGameItems{};
    QActionGroup* MnuDifficulty = nullptr;
    Difficulty difficulty_ = Difficulty::Any;
    bool applicationSeen_ = true;
    bool unsaved_ = false;        // a choice waits for saveSettings()
    QTimer* HintTimer = nullptr;  // the phases of the hint's blink
    QTimer* SolveTimer = nullptr; // Solve's steps
    int hintPhase_ = 0;
    Cell hinted_ = 0;             // the cell whose description carries the hint
    bool sharedSaid_ = false;     // the focus's description says the result is on the clipboard
    QPointer<QWidget> announcer_; // before Qt 6.8: the widget whose description speaks
    QString announcerDescription_;

    RecordsStore records_;
    score::Scorekeeper keeper_{records_};
    ClockRandom random_;
    Board board_;
};

} // namespace tovrin
