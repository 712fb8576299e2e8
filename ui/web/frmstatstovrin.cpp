// The Statistics dialog in the browser: a modal <dialog> laid out from the twip table, its table a
// real one that a screen reader reads with its headers.
#include "frmstatstovrin.h"

#include "frmauthtovrin.h"

#include <string>
#include <utility>

namespace tovrin::web {
namespace {

using i18n::tr;

// Makes each of the dialog's buttons, OK and Reset as well as the question's Yes and No. The type
// "button" keeps a press from submitting anything. An access key is set only where accessKey finds
// one in the caption and returns a nonzero character.
Element button(const char* name, const char* caption, Element parent, const char* cssClass) {
    const Element b = create("button", parent, cssClass);
    setAttribute(b, "type", "button");
    setAttribute(b, "data-name", name);
    setCaption(b, caption);
    if (const char32_t key = controls::accessKey(caption)) {
        setAccessKey(b, key);
    }
    return b;
}

// The other of the two buttons of a dialog, for Tab and Shift+Tab alike.
Element otherButton(Element a, Element b) {
    // Gives `b` only while `a` has the focus; from `b` or from anywhere else the focus goes to
    // `a`, so a Tab from outside the pair lands on the first one.
    return focused() == a ? b : a;
}

} // namespace

// Builds the header and the body's cell elements first, fills them, then adds the buttons. Twip
// sizes and places apply on the desktop only. showModal comes before the focus so the dialog is
// open when OK takes it.
FrmStatsTovrin::FrmStatsTovrin(score::Scorekeeper& keeper, Date today,
                               std::function<void()> onClose, bool phone)
    : keeper_(keeper), today_(today), onClose_(std::move(onClose)), phone_(phone) {
    dialog_ = create("dialog", 0, phone ? "stats phone" : "stats");
    dialogFace(dialog_);
    const Element title = create("h2", dialog_, "caption");
    setAttribute(title, "id", "StatsTitle");
    setText(title, tr(controls::kStatsCaption));
    setAttribute(dialog_, "aria-labelledby", "StatsTitle");
    const Element client = create("div", dialog_, "client");

    // Wider than a phone in some languages: the table scrolls on its own there, not the page.
    const Element frame = create("div", client, "frame");
    const Element table = create("table", frame, "");
    setAttribute(table, "data-name", controls::kStatsTableName);
    setAttribute(table, "aria-label", tr(controls::kStatsCaption));
    const Element columns = create("colgroup", table, "");
    const Element head = create("tr", create("thead", table, ""), "");
    for (int c = 0; c < controls::kStatsColumnCount; ++c) {
        const Element col = create("col", columns, "");
        if (!phone) {
            sizeTwips(col, controls::kStatsColumnWidths[c], controls::kStatsRowHeight);
        }
        const Element header = create("th", head, "");
        setAttribute(header, "scope", "col");
        setText(header, tr(controls::kStatsColumns[c]));
    }
    const Element body = create("tbody", table, "");
    // The header row and every body row are as wide as all the column widths together.
    int columnsWidth = 0;
    for (const int width : controls::kStatsColumnWidths) {
        columnsWidth += width;
    }
    if (!phone) {
        sizeTwips(head, columnsWidth, controls::kStatsRowHeight);
    }
    // The first cell of each row is a row header with the scope "row", so a screen reader reads
    // each value with both its row and its column.
    for (auto& row : cells_) {
        const Element line = create("tr", body, "");
        if (!phone) {
            sizeTwips(line, columnsWidth, controls::kStatsRowHeight);
        }
        for (std::size_t c = 0; c < row.size(); ++c) {
            row[c] = create(c == 0 ? "th" : "td", line, "");
            if (c == 0) {
                setAttribute(row[c], "scope", "row");
            }
        }
    }
    // Filled before the dialog is shown, so it opens with the records' values; answer calls fill
    // again after a reset.
    fill();

    CmdOK = button(controls::kCmdStatsOK.name, controls::kCmdStatsOK.caption, client, "ok");
    CmdReset = button(controls::kCmdReset.name, tr(controls::kCmdReset.caption), client, "ok");
    onClick(CmdOK, [this] { CmdOK_Click(); });
    onClick(CmdReset, [this] { CmdReset_Click(); });
    if (!phone) {
        sizeTwips(client, controls::kStatsClientWidth, controls::kStatsClientHeight);
        const controls::Rect t = controls::kStatsTable;
        placeTwips(frame, t.left, t.top, t.width, t.height);
        for (const auto& [e, control] :
             {std::pair{CmdOK, controls::kCmdStatsOK}, std::pair{CmdReset, controls::kCmdReset}}) {
            const controls::Rect r = control.place;
            placeTwips(e, r.left, r.top, r.width, r.height);
        }
    } else {
        setStyle(dialog_, "font-size", "");
    }
    showModal(dialog_);
    focus(CmdOK);
}

FrmStatsTovrin::~FrmStatsTovrin() {
    // question_ is nonzero only while Reset asks, so the question's own dialog is removed along
    // with this one.
    if (question_ != 0) {
        remove(question_);
    }
    remove(dialog_);
}

// Each cell's text comes from statsCell for its row, its column and today_, which the streaks are
// counted from.
void FrmStatsTovrin::fill() {
    const score::Records& records = keeper_.records();
    for (std::size_t r = 0; r < cells_.size(); ++r) {
        for (std::size_t c = 0; c < cells_[r].size(); ++c) {
            setText(cells_[r][c],
                    controls::statsCell(records, static_cast<int>(r), static_cast<int>(c), today_));
        }
    }
}

// While the question is open, No and Yes stand in for OK and Reset, so one set of keys serves
// both. Esc presses No or OK. Enter with the focus on Yes presses Yes, and with the focus anywhere
// else presses No.
bool FrmStatsTovrin::Form_KeyDown(const KeyPress& press) {
    const bool asking = question_ != 0;
    const Element ok = asking ? no_ : CmdOK;
    const Element other = asking ? yes_ : CmdReset;
    const auto pressButton = [&](Element e) {
        if (e == yes_ || e == no_) {
            answer(e == yes_);
        } else if (e == CmdReset) {
            CmdReset_Click();
        } else {
            CmdOK_Click();
        }
    };
    // A Ctrl or Meta key goes to the browser only when it is none the dialog knows (Key::Other);
    // every other one is held back.
    if (press.ctrl || press.meta) {
        return press.key != Key::Other;
    }
    switch (press.key) {
    case Key::Tab:
        focus(otherButton(ok, other));
        return true;
    case Key::Escape:
        pressButton(ok);
        return true;
    case Key::Enter:
    case Key::Space:
        pressButton(focused() == other ? other : ok);
        return true;
    // The access key looked for is Reset's, or Yes's while asking; any other Alt letter, or a
    // letter without Alt, is held back and does nothing.
    case Key::Letter:
        if (press.alt && !press.shift &&
            isLetter(press, controls::accessKey(
                                tr(asking ? controls::kResetYes : controls::kCmdReset.caption)))) {
            pressButton(other);
        }
        return true;
    case Key::Other:
        return false;
    default:
        // Nothing behind the dialog answers a key while it is open.
        return true;
    }
}

void FrmStatsTovrin::CmdOK_Click() {
    closeDialog(dialog_);
    // The handler destroys this dialog: nothing of it may be touched afterwards.
    const std::function<void()> closed = onClose_;
    closed();
}

// A second Reset while the question is open opens no second question.
void FrmStatsTovrin::CmdReset_Click() {
    if (question_ != 0) {
        return;
    }
    // The question is its own modal dialog over the Statistics one, with its own phone class. The
    // role "alertdialog" and its described text make a screen reader read the question as it
    // opens.
    question_ = create("dialog", 0, phone_ ? "question phone" : "question");
    dialogFace(question_);
    setAttribute(question_, "role", "alertdialog");
    setAttribute(question_, "aria-label", tr(controls::kStatsCaption));
    setAttribute(question_, "aria-describedby", "ResetQuestion");
    const Element text = create("p", question_, "");
    setAttribute(text, "id", "ResetQuestion");
    setText(text, tr(controls::kResetQuestion));
    const Element answers = create("div", question_, "answers");
    yes_ = button("CmdYes", tr(controls::kResetYes), answers, "ok");
    no_ = button("CmdNo", tr(controls::kResetNo), answers, "ok");
    onClick(yes_, [this] { answer(true); });
    onClick(no_, [this] { answer(false); });
    if (phone_) {
        setStyle(question_, "font-size", "");
    }
    showModal(question_);
    // The safe answer has the focus, so that Enter clears nothing.
    focus(no_);
}

// The handles go back to zero, so Form_KeyDown and the destructor see no question. Only Yes clears
// the keeper's records and refills the table; either way the focus goes back to Reset.
void FrmStatsTovrin::answer(bool yes) {
    closeDialog(question_);
    remove(question_);
    question_ = yes_ = no_ = 0;
    if (yes) {
        keeper_.reset();
        fill();
    }
    focus(CmdReset);
}

} // namespace tovrin::web
