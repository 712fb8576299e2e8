// The puzzle window in the browser: lays out its controls from the twip table, carries out the
// board's cell operations, and hands every click and arrow key to the board.
#include "frmtovrin.h"

#include "controls.h"

#include <cctype>
#include <string>
#include <utility>

namespace tovrin::web {
namespace {

// The letter after "&" in a caption, lower case.
char accessKey(const char* caption) {
    for (const char* p = caption; *p != '\0'; ++p) {
        if (*p == '&' && p[1] != '\0') {
            return static_cast<char>(std::tolower(static_cast<unsigned char>(p[1])));
        }
    }
    return 0;
}

Element commandButton(const controls::Button& control, Element parent) {
    const Element button = create("button", parent, "command");
    setAttribute(button, "type", "button");
    setAttribute(button, "data-name", control.name);
    setCaption(button, control.caption);
    placeTwips(button, control.place.left, control.place.top, control.place.width,
               control.place.height);
    if (const char key = accessKey(control.caption)) {
        setAttribute(button, "aria-keyshortcuts",
                     std::string("Alt+") + static_cast<char>(std::toupper(key)));
    }
    return button;
}

} // namespace

FrmTovrin::FrmTovrin(std::function<void()> onExit) : onExit_(std::move(onExit)) {
    setTitle(controls::kFormCaption);
    window_ = create("main", 0, "window");
    // The outer height holds the title strip, the menu bar and the client area.
    sizeTwips(window_, controls::kFormClientWidth, controls::kFormOuterHeight);

    const Element caption = create("h1", window_, "caption");
    setText(caption, controls::kFormCaption);

    // Room for more menus beside "Author".
    const Element menuBar = create("div", window_, "menubar");
    setAttribute(menuBar, "role", "menubar");
    setAttribute(menuBar, "aria-label", "Menu");
    MnuAuthor = create("button", menuBar, "menu");
    setAttribute(MnuAuthor, "type", "button");
    setAttribute(MnuAuthor, "role", "menuitem");
    setAttribute(MnuAuthor, "tabindex", "-1");
    setText(MnuAuthor, controls::kMenuAuthor);
    keepFocusOnPress(MnuAuthor);
    onClick(MnuAuthor, [this] { MnuAuthor_Click(); });

    const Element client = create("div", window_, "client");
    sizeTwips(client, controls::kFormClientWidth, controls::kFormClientHeight);

    for (int k = 0; k < kPictureCount; ++k) {
        ImgSrc[static_cast<std::size_t>(k)] = boardPicture(k);
    }
    for (Cell c : kCells) {
        // A real button for a screen reader, kept out of the tab order and never given the focus
        // by the mouse, as the desktop's cells are.
        const Element cell = create("button", client, "cell");
        setAttribute(cell, "type", "button");
        setAttribute(cell, "tabindex", "-1");
        setAttribute(cell, "data-cell", std::to_string(c));
        setAttribute(cell, "aria-description", controls::cellSpokenPlace(rowOf(c), columnOf(c)));
        const controls::Rect place = controls::cellPlace(rowOf(c), columnOf(c));
        placeTwips(cell, place.left, place.top, place.width, place.height);
        keepFocusOnPress(cell);
        onClick(cell, [this, c] { ImgGrid_Click(c); });
        const auto index = static_cast<std::size_t>(c);
        ImgGrid[index] = cell;
        canvas_[index] = create("canvas", cell, "");
        setAttribute(canvas_[index], "aria-hidden", "true");
    }

    // CmdNone lies beyond the client area, never seen: it holds the focus at start so that
    // Enter does nothing until the player picks a button. Tab order is the order made here.
    CmdNone = commandButton(controls::kCmdNone, client);
    setAttribute(CmdNone, "aria-label", controls::kCmdNoneSpokenName);
    setAttribute(CmdNone, "aria-description", controls::kCmdNoneSpokenDescription);
    CmdMix = commandButton(controls::kCmdMix, client);
    CmdExit = commandButton(controls::kCmdExit, client);
    onClick(CmdMix, [this] { CmdMix_Click(); });
    onClick(CmdExit, [this] { CmdExit_Click(); });

    onKey([this](const KeyPress& press) { return Form_KeyDown(press); });
    onRedraw([this] {
        for (Cell c : kCells) {
            drawCell(c);
        }
    });
    Form_Load();
    focus(CmdNone);
}

FrmTovrin::~FrmTovrin() {
    onKey(nullptr);
    onRedraw(nullptr);
    remove(window_);
}

void FrmTovrin::Form_Load() {
    // The page centres the window; what is left is a new game.
    board_.InitBoard();
    board_.Mix();
}

void FrmTovrin::ImgGrid_Click(Cell c) {
    board_.ClickCell(c);
}

void FrmTovrin::CmdMix_Click() {
    board_.Mix();
}

void FrmTovrin::CmdExit_Click() {
    // The handler destroys this window: nothing of it may be touched afterwards.
    const std::function<void()> exit = onExit_;
    exit();
}

void FrmTovrin::MnuAuthor_Click() {
    if (author_) {
        return;
    }
    // From the menu bar the focus goes back to where it was before the menu bar took it.
    const Element focus = focused() == MnuAuthor ? menuReturn_ : focused();
    author_ = std::make_unique<FrmAuthTovrin>([this, focus] {
        author_.reset();
        web::focus(focus != 0 ? focus : CmdNone);
    });
}

bool FrmTovrin::Form_KeyDown(const KeyPress& press) {
    if (author_) {
        return author_->Form_KeyDown(press);
    }
    if (press.ctrl || press.meta) {
        return false;
    }
    if (focused() == MnuAuthor && !press.alt) {
        // The menu bar has the keys, as after F10 on the desktop: Enter presses the command,
        // Esc and F10 leave, the arrows stay within the bar.
        switch (press.key) {
        case Key::Escape:
        case Key::F10:
            focus(menuReturn_ != 0 ? menuReturn_ : CmdNone);
            return true;
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down:
            return true;
        default:
            return false;
        }
    }
    if (press.key == Key::F10 && !press.alt && !press.shift) {
        menuReturn_ = focused();
        focus(MnuAuthor);
        return true;
    }
    if (press.alt) {
        // The access keys act at once, wherever the focus is.
        if (press.key != Key::Letter || press.shift) {
            return false;
        }
        if (press.letter == accessKey(controls::kCmdMix.caption)) {
            CmdMix_Click();
            return true;
        }
        if (press.letter == accessKey(controls::kCmdExit.caption)) {
            CmdExit_Click();
            return true;
        }
        return false;
    }
    if (press.shift) {
        return false;
    }
    switch (press.key) {
    case Key::Left:
        board_.SlideKey(Slide::Left);
        return true;
    case Key::Right:
        board_.SlideKey(Slide::Right);
        return true;
    case Key::Up:
        board_.SlideKey(Slide::Up);
        return true;
    case Key::Down:
        board_.SlideKey(Slide::Down);
        return true;
    case Key::Escape:
        // Exit is the cancel button.
        CmdExit_Click();
        return true;
    default:
        return false; // Enter presses the focused button by itself
    }
}

void FrmTovrin::drawCell(Cell c) {
    const auto index = static_cast<std::size_t>(c);
    drawPicture(canvas_[index], ImgSrc[static_cast<std::size_t>(showing_[index])]);
}

void FrmTovrin::showPicture(Cell c, Picture k) {
    const auto index = static_cast<std::size_t>(c);
    showing_[index] = k;
    drawCell(c);
    // What a screen reader says of the cell, from the same picture the player sees.
    setAttribute(ImgGrid[index], "aria-label", controls::cellSpokenName(k));
}

void FrmTovrin::setCellEnabled(Cell c, bool enabled) {
    setDisabled(ImgGrid[static_cast<std::size_t>(c)], !enabled);
}

void FrmTovrin::beep() {
    web::beep();
}

} // namespace tovrin::web
