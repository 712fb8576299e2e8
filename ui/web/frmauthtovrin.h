// The credits dialog in the browser: a modal <dialog> with no title bar, a teal face, the
// author's name, an OK button with tooltips and the hand-drawn cursor.
#pragma once

#include "dom.h"

#include <functional>

namespace tovrin::web {

// The author dialog's face, font and cursor, which the game's other dialogs share.
void dialogFace(Element dialog);

class FrmAuthTovrin {
public:
    // Opens the dialog modal over the page, which takes no input until it closes; `onClose`
    // runs once it has closed, and may destroy this object. On a phone (`phone`) the dialog is
    // laid out for a finger within the screen's width instead of at the twip table's sizes.
    FrmAuthTovrin(std::function<void()> onClose, bool phone);
    ~FrmAuthTovrin();
    FrmAuthTovrin(const FrmAuthTovrin&) = delete;
    FrmAuthTovrin& operator=(const FrmAuthTovrin&) = delete;

    // The dialog's keys while it is open: Enter and Esc press OK. Every key is the dialog's.
    bool Form_KeyDown(const KeyPress& press);

private:
    void CmdOK_Click();

    std::function<void()> onClose_;
    Element dialog_ = 0;
    Element CmdOK = 0;
    Element Label1 = 0;
    Element Label4 = 0;
};

} // namespace tovrin::web
