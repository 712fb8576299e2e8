// The puzzle window in the browser: lays out its controls from the twip table, carries out the
// board's cell operations, and hands every click and arrow key to the board.
#include "frmtovrin.h"

#include "controls.h"

#include <string>
#include <utility>

namespace tovrin::web {
namespace {

// Where the tab keeps the game through a reload.
constexpr const char* kGameKey = "tovrin.game";
// Where the browser keeps the two settings across visits.
const std::string kDifficultySetting = std::string("tovrin.") + settings::kDifficultyKey;
const std::string kSoundSetting = std::string("tovrin.") + settings::kSoundKey;
const std::string kRecordsSetting = std::string("tovrin.") + score::kRecordsKey;
// A refused move's buzz, where the browser can.
constexpr int kRefusedVibrationMs = 40;

using i18n::tr;

Element commandButton(const controls::Button& control, const char* caption, Element parent) {
    const Element button = create("button", parent, "command");
    setAttribute(button, "type", "button");
    setAttribute(button, "data-name", control.name);
    setCaption(button, caption);
    if (const char32_t key = controls::accessKey(caption)) {
        setAccessKey(button, key);
    }
    return button;
}

// What a menu item's shortcuts are to a screen reader: "Control+Y Control+Shift+Z".
std::string keyShortcuts(const controls::MenuItem& item) {
    std::string keys;
    for (int i = 0; i < item.shortcutCount; ++i) {
        const controls::Shortcut& s = item.shortcuts[i];
        keys +=
            std::string(i > 0 ? " " : "") + (s.shift ? "Control+Shift+" : "Control+") + s.letter;
    }
    return keys;
}

} // namespace

FrmTovrin::FrmTovrin(std::function<void()> onExit) : onExit_(std::move(onExit)) {
    setTitle(controls::kFormCaption);
    // Its outer height holds the title strip, the menu bar and the client area.
    window_ = create("main", 0, "window");

    caption_ = create("h1", window_, "caption");
    setText(caption_, controls::kFormCaption);

    const Element menuBar = create("div", window_, "menubar");
    setAttribute(menuBar, "role", "menubar");
    setAttribute(menuBar, "aria-label", tr(controls::kMenuBarSpokenName));
    MnuAuthor = create("button", menuBar, "menu");
    setAttribute(MnuAuthor, "type", "button");
    setAttribute(MnuAuthor, "role", "menuitem");
    setAttribute(MnuAuthor, "tabindex", "-1");
    setText(MnuAuthor, tr(controls::kMenuAuthor));
    keepFocusOnPress(MnuAuthor);
    onClick(MnuAuthor, [this] { MnuAuthor_Click(); });

    // The Game menu, right of Author: a menu button whose items drop below it, over the board.
    MnuGame = create("button", menuBar, "menu");
    setAttribute(MnuGame, "type", "button");
    setAttribute(MnuGame, "role", "menuitem");
    setAttribute(MnuGame, "tabindex", "-1");
    setAttribute(MnuGame, "id", controls::kMenuGameName);
    setAttribute(MnuGame, "aria-haspopup", "menu");
    setAttribute(MnuGame, "aria-expanded", "false");
    setAccessKey(MnuGame, controls::accessKey(tr(controls::kMenuGame)));
    setCaption(MnuGame, tr(controls::kMenuGame));
    keepFocusOnPress(MnuGame);
    onClick(MnuGame, [this] { MnuGame_Click(); });
    gamePopup_ = create("div", window_, "popup");
    setAttribute(gamePopup_, "role", "menu");
    setAttribute(gamePopup_, "aria-labelledby", controls::kMenuGameName);
    setAttribute(MnuGame, "aria-controls", std::string(controls::kMenuGameName) + "Items");
    setAttribute(gamePopup_, "id", std::string(controls::kMenuGameName) + "Items");
    setHidden(gamePopup_, true);
    for (std::size_t i = 0; i < menuItems_.size(); ++i) {
        const controls::MenuItem& item = controls::kGameMenu[i];
        if (item.separatorBefore) {
            setAttribute(create("div", gamePopup_, "separator"), "role", "separator");
        }
        const Element entry = create("button", gamePopup_, "item");
        setAttribute(entry, "type", "button");
        setAttribute(entry, "role",
                     item.kind == controls::MenuKind::Radio   ? "menuitemradio"
                     : item.kind == controls::MenuKind::Check ? "menuitemcheckbox"
                                                              : "menuitem");
        setAttribute(entry, "tabindex", "-1");
        setAttribute(entry, "data-name", item.name);
        setAttribute(entry, "aria-label", controls::plainCaption(tr(item.caption)));
        setCaption(create("span", entry, ""), tr(item.caption));
        if (item.shortcutCount > 0) {
            setAttribute(entry, "aria-keyshortcuts", keyShortcuts(item));
            // As a desktop menu shows it: the first shortcut.
            setText(create("span", entry, "keys"), controls::shortcutText(item.shortcuts[0]));
        }
        keepFocusOnPress(entry);
        onClick(entry, [this, &item] {
            if (itemOn(item)) {
                closeMenu(menuLeft());
                command(item);
            }
        });
        menuItems_[i] = entry;
    }
    // What a screen reader is told as it happens: a hint.
    announcer_ = create("div", window_, "announcer");
    setAttribute(announcer_, "aria-live", "polite");

    client_ = create("div", window_, "client");
    holdStill(client_);

    for (int k = 0; k < kPictureCount; ++k) {
        ImgSrc[static_cast<std::size_t>(k)] = boardPicture(k);
    }
    for (Cell c : kCells) {
        // A real button for a screen reader, kept out of the tab order and never given the focus
        // by the mouse, as the desktop's cells are.
        const Element cell = create("button", client_, "cell");
        setAttribute(cell, "type", "button");
        setAttribute(cell, "tabindex", "-1");
        setAttribute(cell, "data-cell", std::to_string(c));
        setAttribute(cell, "aria-description", controls::cellSpokenPlace(rowOf(c), columnOf(c)));
        keepFocusOnPress(cell);
        onClick(cell, [this, c] { ImgGrid_Click(c); });
        const auto index = static_cast<std::size_t>(c);
        ImgGrid[index] = cell;
        canvas_[index] = create("canvas", cell, "");
        setAttribute(canvas_[index], "aria-hidden", "true");
    }

    // CmdNone lies beyond the client area, never seen: it holds the focus at start so that
    // Enter does nothing until the player picks a button. Tab order is the order made here.
    CmdNone = commandButton(controls::kCmdNone, controls::kCmdNone.caption, client_);
    setAttribute(CmdNone, "aria-label", tr(controls::kCmdNoneSpokenName));
    setAttribute(CmdNone, "aria-description", tr(controls::kCmdNoneSpokenDescription));
    CmdMix = commandButton(controls::kCmdMix, tr(controls::kCmdMix.caption), client_);
    CmdExit = commandButton(controls::kCmdExit, tr(controls::kCmdExit.caption), client_);
    onClick(CmdMix, [this] { CmdMix_Click(); });
    onClick(CmdExit, [this] { CmdExit_Click(); });

    onKey([this](const KeyPress& press) { return Form_KeyDown(press); });
    onPress([this](Element pressed) { Form_Press(pressed); });
    onSwipe([this](Element start, double dx, double dy) { return Form_Swipe(start, dx, dy); });
    onRedraw([this] {
        layOut();
        for (Cell c : kCells) {
            drawCell(c);
        }
        // Laid out anew, the caption may need another size.
        shownCaption_.clear();
        showCaption();
    });
    // A hidden tab or a locked phone stops the game's time; the game is kept as it stands.
    onVisible([this](bool visible) {
        board_.SetVisible(visible);
        keepGame();
    });
    onShared([this](Shared how) { shared(how); });
    layOut();
    Form_Load();
    board_.SetVisible(pageVisible());
    focus(CmdNone);
}

FrmTovrin::~FrmTovrin() {
    stopTimer(hintTimer_);
    stopTimer(solveTimer_);
    onPress(nullptr);
    onSwipe(nullptr);
    onKey(nullptr);
    onRedraw(nullptr);
    onVisible(nullptr);
    onShared(nullptr);
    share_.reset();
    remove(window_);
}

std::string FrmTovrin::RecordsStore::read() {
    return loadSetting(kRecordsSetting.c_str());
}

void FrmTovrin::RecordsStore::write(const std::string& text) {
    saveSetting(kRecordsSetting.c_str(), text);
}

void FrmTovrin::Form_Load() {
    // The settings come first: the first mix is of the difficulty kept.
    difficulty_ = settings::difficultyFrom(loadSetting(kDifficultySetting.c_str()));
    board_.SetSound(settings::soundFrom(loadSetting(kSoundSetting.c_str())));
    showChecks();
    // The browser may have dropped this tab in the background and loaded it again: the game
    // goes on. A new tab starts a new game, as the desktop program does.
    if (board_.restoreGame(loadSession(kGameKey))) {
        return;
    }
    board_.InitBoard();
    board_.Mix(difficulty_);
}

void FrmTovrin::layOut() {
    fit_ = fitWindow(screen(), ImgSrc[0].width);
    setAttribute(0, "class", fit_.phone ? "compact" : "");
    if (!fit_.phone) {
        // The page centres the window at the twip table's sizes.
        for (const char* property : {"position", "left", "top"}) {
            setStyle(window_, property, "");
        }
        sizeTwips(window_, controls::kFormClientWidth, controls::kFormOuterHeight);
        sizeTwips(client_, controls::kFormClientWidth, controls::kFormClientHeight);
        const auto place = [](Element e, const controls::Rect& r) {
            placeTwips(e, r.left, r.top, r.width, r.height);
        };
        for (Cell c : kCells) {
            place(ImgGrid[static_cast<std::size_t>(c)], controls::cellPlace(rowOf(c), columnOf(c)));
        }
        place(CmdMix, controls::kCmdMix.place);
        place(CmdExit, controls::kCmdExit.place);
        place(CmdNone, controls::kCmdNone.place);
        return;
    }
    const WindowLayout& f = fit_;
    placePixels(window_, f.window.left, f.window.top, f.window.width, f.window.height);
    // As high as its strips and client area: more where a long count needs more lines.
    setStyle(window_, "height", "");
    sizePixels(client_, f.window.width, f.client);
    for (Cell c : kCells) {
        placePixels(ImgGrid[static_cast<std::size_t>(c)], f.board.left + f.cell * columnOf(c),
                    f.board.top + f.cell * rowOf(c), f.cell, f.cell);
    }
    placePixels(CmdMix, f.mix.left, f.mix.top, f.mix.width, f.mix.height);
    placePixels(CmdExit, f.exit.left, f.exit.top, f.exit.width, f.exit.height);
    // Still beyond the client area's right edge, never seen.
    placePixels(CmdNone, f.window.width + kPhoneGap, f.mix.top, f.mix.width, f.mix.height);
}

void FrmTovrin::keepGame() {
    saveSession(kGameKey, board_.saveGame());
}

void FrmTovrin::ImgGrid_Click(Cell c) {
    // Script can still click a cell that the dialog made inert; the board waits for the dialog.
    if (dialogOpen()) {
        return;
    }
    board_.ClickCell(c);
}

void FrmTovrin::CmdMix_Click() {
    board_.Mix(difficulty_);
}

void FrmTovrin::CmdExit_Click() {
    // An ended game does not come back with a reload.
    saveSession(kGameKey, "");
    // The handler destroys this window: nothing of it may be touched afterwards.
    const std::function<void()> exit = onExit_;
    exit();
}

Element FrmTovrin::pauseForDialog(Element opener) {
    board_.StopSolve();
    stopTimer(hintTimer_);
    hintTimer_ = 0;
    board_.BlinkHint(false);
    // From the menu bar the focus goes back to where it was before the menu bar took it.
    return focused() == opener ? menuReturn_ : focused();
}

void FrmTovrin::MnuAuthor_Click() {
    if (dialogOpen()) {
        return;
    }
    const Element back = pauseForDialog(MnuAuthor);
    author_ = std::make_unique<FrmAuthTovrin>(
        [this, back] {
            author_.reset();
            showCommands();
            focus(back != 0 ? back : CmdNone);
        },
        fit_.phone);
    showCommands();
}

void FrmTovrin::MnuStatistics_Click() {
    if (dialogOpen()) {
        return;
    }
    const Element back = pauseForDialog(MnuGame);
    // Another tab's games show too.
    keeper_.refresh();
    stats_ = std::make_unique<FrmStatsTovrin>(
        keeper_, board_.Today(),
        [this, back] {
            stats_.reset();
            showCommands();
            focus(back != 0 ? back : CmdNone);
        },
        fit_.phone);
    showCommands();
}

void FrmTovrin::MnuShare_Click() {
    const std::optional<score::DayResult> result = board_.SharedResult();
    if (!result) {
        return;
    }
    shareLine_ = controls::shareText(*result);
    changesAtShare_ = changes_;
    share(shareLine_);
}

void FrmTovrin::shared(Shared how) {
    switch (how) {
    case Shared::ToClipboard:
        if (changes_ == changesAtShare_) {
            sharedNote_ = true;
            showCaption();
        }
        break;
    case Shared::Refused: {
        if (dialogOpen()) {
            return;
        }
        const Element back = pauseForDialog(MnuGame);
        share_ = std::make_unique<FrmShareTovrin>(
            shareLine_,
            [this, back] {
                share_.reset();
                showCommands();
                focus(back != 0 ? back : CmdNone);
            },
            fit_.phone);
        showCommands();
        break;
    }
    case Shared::ToSheet:
    case Shared::Cancelled:
        break;
    }
}

void FrmTovrin::MnuGame_Click() {
    if (menuOpen()) {
        closeMenu(menuLeft());
    } else {
        openMenu();
    }
}

void FrmTovrin::openMenu() {
    openedFrom_ = focused() != 0 ? focused() : CmdNone;
    // Share result depends on the date too, which may have turned since the board last changed.
    showCommands();
    setAttribute(MnuGame, "aria-expanded", "true");
    setHidden(gamePopup_, false);
    dropBelow(gamePopup_, MnuGame, fit_.phone ? kPhoneMargin : 0);
    // The first item that can act, as a desktop menu highlights it.
    std::size_t first = 0;
    while (first + 1 < menuItems_.size() && !itemOn(controls::kGameMenu[first])) {
        ++first;
    }
    focus(menuItems_[first]);
}

void FrmTovrin::closeMenu(Element back) {
    if (!menuOpen()) {
        return;
    }
    openedFrom_ = 0;
    setHidden(gamePopup_, true);
    setAttribute(MnuGame, "aria-expanded", "false");
    focus(back != 0 ? back : CmdNone);
}

Element FrmTovrin::menuLeft() const {
    const Element from = menuOpen() ? openedFrom_ : focused();
    return from == MnuAuthor || from == MnuGame ? menuReturn_ : from;
}

void FrmTovrin::command(const controls::MenuItem& item) {
    switch (item.command) {
    case controls::GameCommand::Undo:
        board_.Undo();
        break;
    case controls::GameCommand::Redo:
        board_.Redo();
        break;
    case controls::GameCommand::Hint:
        MnuHint_Click();
        break;
    case controls::GameCommand::Solve:
        MnuSolve_Click();
        break;
    case controls::GameCommand::Difficulty:
        chooseDifficulty(item.difficulty);
        break;
    case controls::GameCommand::Today:
        // The difficulty chosen stays as it is: the next Mix is of it.
        board_.MixToday();
        break;
    case controls::GameCommand::Share:
        MnuShare_Click();
        break;
    case controls::GameCommand::Sound:
        MnuSound_Click();
        break;
    case controls::GameCommand::Statistics:
        MnuStatistics_Click();
        break;
    }
}

void FrmTovrin::chooseDifficulty(Difficulty d) {
    difficulty_ = d;
    saveSetting(kDifficultySetting.c_str(), std::string(settings::difficultyText(d)));
    showChecks();
    board_.Mix(d);
}

void FrmTovrin::MnuSound_Click() {
    board_.SetSound(!board_.Sound());
    saveSetting(kSoundSetting.c_str(), std::string(settings::soundText(board_.Sound())));
    showChecks();
}

void FrmTovrin::showChecks() {
    for (std::size_t i = 0; i < menuItems_.size(); ++i) {
        const controls::MenuItem& item = controls::kGameMenu[i];
        if (item.kind != controls::MenuKind::Command) {
            const bool checked = item.command == controls::GameCommand::Sound
                                     ? board_.Sound()
                                     : item.difficulty == difficulty_;
            setAttribute(menuItems_[i], "aria-checked", checked ? "true" : "false");
        }
    }
}

void FrmTovrin::MnuHint_Click() {
    const std::optional<Hint> hint = board_.ShowHint();
    if (!hint) {
        return;
    }
    const std::string text = controls::hintText(*hint);
    hinted_ = hint->cell;
    setAttribute(ImgGrid[static_cast<std::size_t>(hinted_)], "aria-description", text);
    setText(announcer_, text);
    hintPhase_ = 0;
    board_.BlinkHint(controls::hintBlinkBlank(hintPhase_));
    stopTimer(hintTimer_);
    hintTimer_ = startTimer(controls::kHintBlinkMs, [this] { HintTimer_Timer(); });
}

void FrmTovrin::HintTimer_Timer() {
    board_.BlinkHint(controls::hintBlinkBlank(++hintPhase_));
    if (hintPhase_ + 1 >= controls::kHintBlinkPhases) {
        stopTimer(hintTimer_);
        hintTimer_ = 0;
    }
}

void FrmTovrin::MnuSolve_Click() {
    board_.StartSolve();
    if (board_.Solving() && solveTimer_ == 0) {
        solveTimer_ = startTimer(controls::kSolveStepMs, [this] { board_.SolveStep(); });
    }
}

void FrmTovrin::Form_Press(Element pressed) {
    if (dialogOpen()) {
        return;
    }
    const bool onMenu = pressed == MnuGame || contains(gamePopup_, pressed);
    if (menuOpen() && !onMenu) {
        closeMenu(openedFrom_);
    }
    // Any press stops Solve, but for the Game menu's own, whose commands say what they do.
    if (!onMenu) {
        board_.StopSolve();
    }
}

bool FrmTovrin::Form_Swipe(Element start, double dx, double dy) {
    // Only a swipe begun on the board is a move; the arrow key of its way says which.
    if (dialogOpen() || !contains(client_, start)) {
        return false;
    }
    const std::optional<Slide> way = swipeWay(dx, dy);
    if (!way) {
        return false;
    }
    board_.SlideKey(*way);
    return true;
}

bool FrmTovrin::menuKey(const KeyPress& press) {
    std::size_t at = 0;
    while (at < menuItems_.size() && menuItems_[at] != focused()) {
        ++at;
    }
    const std::size_t count = menuItems_.size();
    switch (press.key) {
    case Key::Escape:
        closeMenu(openedFrom_);
        return true;
    case Key::Up:
        focus(menuItems_[(at + count - 1) % count]);
        return true;
    case Key::Down:
        focus(menuItems_[(at + 1) % count]);
        return true;
    case Key::Left:
    case Key::Right:
        // The menu bar's other command; Esc there leaves the bar for where the menu began.
        menuReturn_ = menuLeft();
        closeMenu(MnuAuthor);
        return true;
    case Key::Enter:
    case Key::Space:
        if (at < count && itemOn(controls::kGameMenu[at])) {
            closeMenu(menuLeft());
            command(controls::kGameMenu[at]);
        }
        return true;
    case Key::Letter:
        // An item's access key chooses it.
        for (const controls::MenuItem& item : controls::kGameMenu) {
            if (!press.alt && isLetter(press, controls::accessKey(tr(item.caption)))) {
                if (itemOn(item)) {
                    closeMenu(menuLeft());
                    command(item);
                }
                return true;
            }
        }
        return true;
    case Key::Tab:
    case Key::F10:
        closeMenu(menuLeft());
        return true;
    default:
        return false;
    }
}

bool FrmTovrin::Form_KeyDown(const KeyPress& press) {
    if (author_) {
        return author_->Form_KeyDown(press);
    }
    if (stats_) {
        return stats_->Form_KeyDown(press);
    }
    if (share_) {
        return share_->Form_KeyDown(press);
    }
    // Any key stops Solve; the commands' own keys say what they do themselves.
    board_.StopSolve();
    if (press.ctrl && !press.alt && !press.meta && press.key == Key::Letter) {
        // The Game menu's shortcuts, wherever the focus is; the browser's own uses of them
        // (Ctrl+H for its history) give way.
        for (const controls::MenuItem& item : controls::kGameMenu) {
            for (int i = 0; i < item.shortcutCount; ++i) {
                const controls::Shortcut& s = item.shortcuts[i];
                if (isLetter(press, controls::foldKey(static_cast<unsigned char>(s.letter))) &&
                    press.shift == s.shift) {
                    closeMenu(menuLeft());
                    command(item);
                    return true;
                }
            }
        }
        return false;
    }
    if (press.ctrl || press.meta) {
        return false;
    }
    if (menuOpen() && !(press.alt && press.key == Key::Letter)) {
        return menuKey(press);
    }
    const Element at = focused();
    if ((at == MnuAuthor || at == MnuGame) && !press.alt) {
        // The menu bar has the keys, as after F10 on the desktop: Enter presses Author or opens
        // Game, as Space and Down do; Esc and F10 leave, Left and Right go along the bar.
        switch (press.key) {
        case Key::Escape:
        case Key::F10:
            focus(menuReturn_ != 0 ? menuReturn_ : CmdNone);
            return true;
        case Key::Left:
        case Key::Right:
            focus(at == MnuAuthor ? MnuGame : MnuAuthor);
            return true;
        case Key::Enter:
        case Key::Space:
        case Key::Down:
            if (at == MnuGame) {
                openMenu();
                return true;
            }
            return press.key == Key::Down;
        case Key::Up:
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
        if (isLetter(press, controls::accessKey(tr(controls::kMenuGame)))) {
            if (menuOpen()) {
                closeMenu(openedFrom_);
            } else {
                openMenu();
            }
            return true;
        }
        closeMenu(openedFrom_);
        if (isLetter(press, controls::accessKey(tr(controls::kCmdMix.caption)))) {
            CmdMix_Click();
            return true;
        }
        if (isLetter(press, controls::accessKey(tr(controls::kCmdExit.caption)))) {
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
    // What a screen reader says of the cell, from the same picture the player sees. The blank
    // of the hint's blink is no news to it.
    if (c == hinted_ && board_.HintCell() == c) {
        return;
    }
    // The mark is shown once the game is in the records, so its count knows whether it was a
    // best.
    setAttribute(ImgGrid[index], "aria-label",
                 k == kCompletionMark ? controls::completionSpokenName(board_)
                                      : controls::cellSpokenName(k));
}

void FrmTovrin::showCaption() {
    const std::string caption =
        sharedNote_ ? controls::sharedCaption() : controls::formCaption(board_);
    if (caption == shownCaption_) {
        return;
    }
    shownCaption_ = caption;
    setTitle(caption.c_str());
    setText(caption_, caption);
    setAttribute(caption_, "title", caption);
    setAttribute(caption_, "class", "caption");
    setStyle(caption_, "font-size", "");
    // The strip keeps its size: a smaller face shows a long count in full, on a second line
    // where one is not enough. A phone's text may be no smaller: its strip grows instead.
    if (fit_.phone) {
        if (overflows(caption_)) {
            setAttribute(caption_, "class", "caption wrapped");
        }
        return;
    }
    for (const char* lines : {"caption", "caption wrapped"}) {
        setAttribute(caption_, "class", lines);
        for (int px = 12; px >= 9 && overflows(caption_); --px) {
            setStyle(caption_, "font-size", std::to_string(px) + "px");
        }
        if (!overflows(caption_)) {
            return;
        }
        setStyle(caption_, "font-size", "");
    }
}

void FrmTovrin::commandsChanged() {
    // The board changed under the hint: its blink and texts end.
    if (hinted_ != 0 && board_.HintCell() != hinted_) {
        stopTimer(hintTimer_);
        hintTimer_ = 0;
        setAttribute(ImgGrid[static_cast<std::size_t>(hinted_)], "aria-description",
                     controls::cellSpokenPlace(rowOf(hinted_), columnOf(hinted_)));
        setText(announcer_, "");
        hinted_ = 0;
    }
    if (!board_.Solving()) {
        stopTimer(solveTimer_);
        solveTimer_ = 0;
    }
    ++changes_;
    sharedNote_ = false;
    keepGame();
    showCommands();
    showCaption();
}

void FrmTovrin::showCommands() {
    for (std::size_t i = 0; i < menuItems_.size(); ++i) {
        const controls::MenuItem& item = controls::kGameMenu[i];
        if (menuItems_[i] != 0 && item.kind == controls::MenuKind::Command) {
            setAttribute(menuItems_[i], "aria-disabled", itemOn(item) ? "false" : "true");
        }
    }
}

bool FrmTovrin::itemOn(const controls::MenuItem& item) const {
    return !dialogOpen() && controls::canChoose(board_, item.command);
}

void FrmTovrin::setCellEnabled(Cell c, bool enabled) {
    setDisabled(ImgGrid[static_cast<std::size_t>(c)], !enabled);
}

void FrmTovrin::beep() {
    web::beep();
}

void FrmTovrin::refused() {
    // A phone buzzes with the sound off too: the touch is no sound.
    vibrate(kRefusedVibrationMs);
}

} // namespace tovrin::web
