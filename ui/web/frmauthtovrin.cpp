// The credits dialog in the browser: a modal <dialog> laid out from the twip table.
#include "frmauthtovrin.h"

#include "controls.h"
#include "pictures.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tovrin::web {
namespace {

// The named face where the machine has it, else the nearest sans serif.
std::string fontFamily(const char* family) {
    return std::string("\"") + family +
           "\", Arial, \"Liberation Sans\", \"DejaVu Sans\", sans-serif";
}

std::string points(double value) {
    return std::to_string(value) + "pt";
}

// `caption` and `tip` as the player reads them: the author's name and address are the same in
// every language.
Element boldLabel(const controls::Label& control, const char* caption, const char* tip,
                  Element dialog) {
    const Element label = create("span", dialog, "label");
    setAttribute(label, "data-name", control.name);
    setText(label, caption);
    setAttribute(label, "title", tip);
    setStyle(label, "font-family", fontFamily(controls::kLabelFontFamily));
    setStyle(label, "font-size", points(controls::kLabelFontPoints));
    setStyle(label, "font-weight", "bold");
    return label;
}

} // namespace

void dialogFace(Element dialog) {
    const auto face = controls::kAuthFace;
    setStyle(dialog, "background-color",
             "rgb(" + std::to_string(face[0]) + ", " + std::to_string(face[1]) + ", " +
                 std::to_string(face[2]) + ")");
    setStyle(dialog, "font-family", fontFamily(controls::kAuthFontFamily));
    setStyle(dialog, "font-size", points(controls::kAuthFontPoints));
    setCursor(dialog, authorCursorImage(), kAuthorCursorHotX, kAuthorCursorHotY);
}

FrmAuthTovrin::FrmAuthTovrin(std::function<void()> onClose, bool phone)
    : onClose_(std::move(onClose)) {
    dialog_ = create("dialog", 0, "author");
    setAttribute(dialog_, "aria-label", i18n::tr(controls::kAuthSpokenName));
    if (!phone) {
        sizeTwips(dialog_, controls::kAuthClientWidth, controls::kAuthClientHeight);
    }
    dialogFace(dialog_);

    CmdOK = create("button", dialog_, "ok");
    setAttribute(CmdOK, "type", "button");
    setAttribute(CmdOK, "data-name", controls::kCmdOK.name);
    setText(CmdOK, controls::kCmdOK.caption);
    setAttribute(CmdOK, "title", i18n::tr(controls::kCmdOKTip));
    onClick(CmdOK, [this] { CmdOK_Click(); });

    // The labels take the size of their text; a wider fallback face must not run the name
    // into "Written by".
    Label1 = boldLabel(controls::kLabel1, i18n::tr(controls::kLabel1.caption),
                       i18n::tr(controls::kLabel1.tip), dialog_);
    Label4 =
        boldLabel(controls::kLabel4, controls::kLabel4.caption, controls::kLabel4.tip, dialog_);
    if (phone) {
        // In the flow, the name under "Written by" where the line is too short, and an OK a
        // finger hits; the style sheet gives the sizes.
        for (Element e : {dialog_, Label1, Label4}) {
            setAttribute(e, "class", e == dialog_ ? "author phone" : "label phone");
            setStyle(e, "font-size", "");
        }
        setAttribute(CmdOK, "class", "ok phone");
        showModal(dialog_);
    } else {
        const controls::Rect ok = controls::kCmdOK.place;
        placeTwips(CmdOK, ok.left, ok.top, ok.width, ok.height);
        // A modal <dialog> is centred in the page by the browser, and has its size once shown.
        showModal(dialog_);
        const controls::Rect one = controls::kLabel1.place;
        moveTwips(Label1, one.left, one.top);
        const controls::Rect four = controls::kLabel4.place;
        moveTwips(Label4, std::max(four.left, one.left + widthTwips(Label1)), four.top);
    }

    focus(CmdOK);
}

FrmAuthTovrin::~FrmAuthTovrin() {
    remove(dialog_);
}

bool FrmAuthTovrin::Form_KeyDown(const KeyPress& press) {
    // OK is the default and the cancel button.
    if ((press.key == Key::Enter || press.key == Key::Escape) && !press.alt && !press.ctrl &&
        !press.meta) {
        CmdOK_Click();
        return true;
    }
    // Nothing behind the dialog answers a key while it is open.
    return press.key != Key::Other && press.key != Key::Enter;
}

void FrmAuthTovrin::CmdOK_Click() {
    closeDialog(dialog_);
    // The handler destroys this dialog: nothing of it may be touched afterwards.
    const std::function<void()> closed = onClose_;
    closed();
}

} // namespace tovrin::web
