// Where the browser takes the line to share neither to a share sheet nor to the clipboard: a
// modal <dialog> that shows it selected in a read-only field, ready to copy, and OK.
#pragma once

#include "dom.h"

#include <functional>
#include <string>

namespace tovrin::web {

class FrmShareTovrin {
public:
    // Opens the dialog modal over the page with `line` selected and focused; `onClose` runs once
    // it has closed, and may destroy this object. On a phone (`phone`) it is laid out for a
    // finger.
    FrmShareTovrin(const std::string& line, std::function<void()> onClose, bool phone);
    ~FrmShareTovrin();
    FrmShareTovrin(const FrmShareTovrin&) = delete;
    FrmShareTovrin& operator=(const FrmShareTovrin&) = delete;

    // The dialog's keys while it is open: Enter and Esc close it, Tab goes between the line and
    // OK; the copying keys and the caret's stay the browser's. Nothing behind answers a key.
    bool Form_KeyDown(const KeyPress& press);

private:
    void CmdOK_Click();

    std::function<void()> onClose_;
    Element dialog_ = 0;
    Element line_ = 0;
    Element CmdOK = 0;
};

} // namespace tovrin::web
