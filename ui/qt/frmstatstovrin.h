// The Statistics dialog that the Game menu's "Statistics…" shows.
#pragma once

#include "clock.h"
#include "score.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace tovrin {

// Shows the keeper's records, read afresh from its store so that another window's games are
// there too, with today's puzzle's streaks as they stand on `today`; Reset clears them after
// asking. OK, Enter or Esc closes it.
class FrmStatsTovrin : public QDialog {
    Q_OBJECT

public:
    // `keeper` must outlive the dialog.
    FrmStatsTovrin(score::Scorekeeper& keeper, Date today, QWidget* parent = nullptr);

private:
    void Form_Load();
    void fill();
    void CmdReset_Click();

    score::Scorekeeper& keeper_;
    Date today_;
    QTableWidget* LstStats = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdReset = nullptr;
};

} // namespace tovrin
