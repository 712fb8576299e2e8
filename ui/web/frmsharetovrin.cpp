// The line to share, shown selected where the browser would take it nowhere.
#include "frmsharetovrin.h"

#include "controls.h"
#include "frmauthtovrin.h"

#include <utility>

namespace tovrin::web {

// The focus and selection come after showModal, which moves the focus itself as it opens the
// dialog. The label names the dialog and is tied to the read-only field through the two ids, so a
// screen reader reads the field with it.
FrmShareTovrin::FrmShareTovrin(const std::string& line, std::function<void()> onClose, bool phone)
    : onClose_(std::move(onClose)) {
    dialog_ = create("dialog", 0, phone ? "share phone" : "share");
    dialogFace(dialog_);
    setAttribute(dialog_, "aria-labelledby", "ShareReady");
    const Element label = create("label", dialog_, "");
    setAttribute(label, "id", "ShareReady");
    setAttribute(label, "for", "ShareLine");
    setText(label, i18n::tr(controls::kShareReady));
    line_ = create("textarea", dialog_, "line");
    setAttribute(line_, "id", "ShareLine");
    setAttribute(line_, "readonly", "");
    setAttribute(line_, "rows", "3");
    setAttribute(line_, "spellcheck", "false");
    setText(line_, line);
    const Element answers = create("div", dialog_, "answers");
    CmdOK = create("button", answers, "ok");
    setAttribute(CmdOK, "type", "button");
    setAttribute(CmdOK, "data-name", controls::kCmdStatsOK.name);
    setText(CmdOK, controls::kCmdStatsOK.caption);
    onClick(CmdOK, [this] { CmdOK_Click(); });
    // Clears the inline font size that dialogFace set, so the style sheet's "share phone" class
    // sizes the text.
    if (phone) {
        setStyle(dialog_, "font-size", "");
    }
    showModal(dialog_);
    focus(line_);
    selectText(line_);
}

FrmShareTovrin::~FrmShareTovrin() {
    remove(dialog_);
}

// A true result keeps the key from the browser; a false one leaves it the browser's own action.
bool FrmShareTovrin::Form_KeyDown(const KeyPress& press) {
    if (press.ctrl || press.meta) {
        // Ctrl+C and Ctrl+A are what the dialog is for.
        return false;
    }
    switch (press.key) {
    case Key::Escape:
    case Key::Enter:
        CmdOK_Click();
        return true;
    // With only two controls, Tab and Shift+Tab alike go to the other one, since shift is not
    // looked at.
    case Key::Tab:
        focus(focused() == CmdOK ? line_ : CmdOK);
        return true;
    // Space presses OK only while OK has the focus; in the line it does nothing, but the key is
    // still held back from the browser.
    case Key::Space:
        if (focused() == CmdOK) {
            CmdOK_Click();
        }
        return true;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
    case Key::Other:
        return false;
    default:
        return true;
    }
}

void FrmShareTovrin::CmdOK_Click() {
    closeDialog(dialog_);
    // The handler destroys this dialog: nothing of it may be touched afterwards.
    const std::function<void()> closed = onClose_;
    closed();
}

} // namespace tovrin::web
