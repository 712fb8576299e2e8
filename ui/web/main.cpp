// Tovrin's entry in the browser: opens the puzzle window in the player's language; when the
// player ends the game, a note that it has ended and a button that starts a new one take its
// place.
#include "controls.h"
#include "dom.h"
#include "frmtovrin.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tovrin::web;

std::unique_ptr<FrmTovrin> game;
Element endNote = 0;

void endGame();

void startGame() {
    if (endNote != 0) {
        remove(endNote);
        endNote = 0;
    }
    game = std::make_unique<FrmTovrin>(endGame);
}

void endGame() {
    game.reset();
    // A page cannot end its process; where the browser lets a script close the tab, it goes.
    closeWindow();
    endNote = create("main", 0, "ended");
    setText(create("h1", endNote, "caption"), tovrin::controls::kFormCaption);
    setText(create("p", endNote, ""), tovrin::i18n::tr(tovrin::controls::kEndedNote));
    const Element again = create("button", endNote, "command");
    setAttribute(again, "type", "button");
    setText(again, tovrin::i18n::tr(tovrin::controls::kNewGame));
    onClick(again, startGame);
    focus(again);
}

} // namespace

int main() {
    const std::vector<std::string> preferred = preferredLanguages();
    tovrin::i18n::setLanguage(tovrin::i18n::chooseLanguage(preferred));
    setPageLanguage(tovrin::i18n::languageTag());
    startGame();
    return 0;
}
