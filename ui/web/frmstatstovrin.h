// The Statistics dialog in the browser: a modal <dialog> with the author dialog's face, a table
// of the records per difficulty, OK and Reset; Reset asks first in a modal question of its own.
#pragma once

#include "controls.h"
#include "dom.h"
#include "score.h"

#include <array>
#include <functional>

namespace tovrin::web {

class FrmStatsTovrin {
public:
    // Opens the dialog modal over the page with the keeper's records as they are; `onClose` runs
    // once it has closed, and may destroy this object. On a phone (`phone`) the dialog is laid
    // out for a finger within the screen's width instead of at the twip table's sizes. `keeper`
    // must outlive the dialog.
    // `today` is the date the streaks stand on.
    FrmStatsTovrin(score::Scorekeeper& keeper, Date today, std::function<void()> onClose,
                   bool phone);
    ~FrmStatsTovrin();
    FrmStatsTovrin(const FrmStatsTovrin&) = delete;
    FrmStatsTovrin& operator=(const FrmStatsTovrin&) = delete;

    // The dialog's keys while it is open, or its question's while that is: Tab goes from one
    // button to the other, Enter and Space press the focused one, Esc cancels, Alt with an access
    // key presses its button. Every key is the dialog's.
    bool Form_KeyDown(const KeyPress& press);

private:
    void fill();
    void CmdOK_Click();
    void CmdReset_Click();
    // Closes the question; `yes` clears the records first.
    void answer(bool yes);

    score::Scorekeeper& keeper_;
    Date today_;
    std::function<void()> onClose_;
    bool phone_;
    Element dialog_ = 0;
    // The cells below the header, by row (kDifficulties' order, then today's puzzle) and column.
    std::array<std::array<Element, controls::kStatsColumnCount>, controls::kStatsRowCount> cells_{};
    Element CmdOK = 0;
    Element CmdReset = 0;
    Element question_ = 0; // while Reset asks
    Element yes_ = 0;
    Element no_ = 0;
};

} // namespace tovrin::web
