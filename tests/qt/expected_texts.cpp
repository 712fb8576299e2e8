// What the game should show and say in a language, from the catalogue, as JSON for the screen
// reader's test, which cannot call the core.
//   expected_texts --languages          the languages shipped, one a line
//   expected_texts LANGUAGE             the texts of the window and the dialog
//   expected_texts LANGUAGE MOVES FEWEST   the same, with those of a board solved in MOVES
//   expected_texts --distance LAYOUT    the layout's distance home and Easy's range for its
//                                       blank, from the core: "12 8 16"
#include "../json_text.h"
#include "controls.h"
#include "distance.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace tovrin;

namespace {

using testing::jsonQuoted;

// The caption of a button or menu as a screen reader names it.
std::string spoken(const char* caption) {
    return controls::plainCaption(i18n::tr(caption));
}

// A caption's access key, as UTF-8.
std::string accessKey(const char* caption) {
    const char32_t key = controls::accessKey(i18n::tr(caption));
    std::string text;
    if (key < 0x80) {
        text += static_cast<char>(key);
    } else if (key < 0x800) {
        text += static_cast<char>(0xC0 | key >> 6);
        text += static_cast<char>(0x80 | (key & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | key >> 12);
        text += static_cast<char>(0x80 | (key >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (key & 0x3F));
    }
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::string_view(argv[1]) == "--languages") {
        for (const std::string_view language : i18n::languages()) {
            std::printf("%.*s\n", static_cast<int>(language.size()), language.data());
        }
        return 0;
    }
    if (argc == 3 && std::string_view(argv[1]) == "--distance") {
        // The layout's text through the core's own reading of it.
        struct NoView final : CellView {
            void showPicture(Cell, Picture) override {}
            void setCellEnabled(Cell, bool) override {}
            void beep() override {}
        } view;
        ClockRandom random;
        Board board(view, random);
        if (!board.setLayout(argv[2])) {
            std::fprintf(stderr, "no layout: %s\n", argv[2]);
            return 2;
        }
        const DistanceRange easy = difficultyRange(Difficulty::Easy, board.TilePos(kBlank));
        std::printf("%d %d %d\n", distanceHome(board.Cells()), easy.low, easy.high);
        return 0;
    }
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s --languages | LANGUAGE [MOVES FEWEST]\n", argv[0]);
        return 2;
    }
    i18n::setLanguage(argv[1]);
    std::string json = "{\n";
    const auto field = [&](std::string_view name, const std::string& value) {
        json += "  " + jsonQuoted(name) + ": " + value + ",\n";
    };
    field("language", jsonQuoted(i18n::language()));
    field("caption", jsonQuoted(controls::kFormCaption));
    field("menu_bar", jsonQuoted(i18n::tr(controls::kMenuBarSpokenName)));
    field("author", jsonQuoted(i18n::tr(controls::kMenuAuthor)));
    field("game", jsonQuoted(spoken(controls::kMenuGame)));
    std::string items;
    for (const controls::MenuItem* item : controls::kGameMenu) {
        items += (items.empty() ? "" : ", ") + jsonQuoted(spoken(item->caption));
    }
    field("game_items", "[" + items + "]");
    std::string difficulties;
    for (const controls::DifficultyItem& item : controls::kDifficultyMenu) {
        difficulties += (difficulties.empty() ? "" : ", ") + jsonQuoted(spoken(item.caption));
    }
    field("difficulty_items", "[" + difficulties + "]");
    field("sound", jsonQuoted(spoken(controls::kMnuSound.caption)));
    field("checked", jsonQuoted(i18n::tr(controls::kCheckedDescription)));
    field("not_checked", jsonQuoted(i18n::tr(controls::kUncheckedDescription)));
    field("mix", jsonQuoted(spoken(controls::kCmdMix.caption)));
    field("exit", jsonQuoted(spoken(controls::kCmdExit.caption)));
    field("mix_key", jsonQuoted(accessKey(controls::kCmdMix.caption)));
    field("exit_key", jsonQuoted(accessKey(controls::kCmdExit.caption)));
    field("start_name", jsonQuoted(i18n::tr(controls::kCmdNoneSpokenName)));
    field("start_description", jsonQuoted(i18n::tr(controls::kCmdNoneSpokenDescription)));
    // By board picture: 0 the blank, 2t-1 and 2t tile t sliding sideways and up and down, 17
    // the blank of a solved board.
    std::string cells;
    for (int k = 0; k <= 17; ++k) {
        cells += (k == 0 ? "" : ", ") + jsonQuoted(controls::cellSpokenName(k));
    }
    field("cells", "[" + cells + "]");
    std::string places;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            places +=
                (places.empty() ? "" : ", ") + jsonQuoted(controls::cellSpokenPlace(row, column));
        }
    }
    field("places", "[" + places + "]");
    field("dialog", jsonQuoted(i18n::tr(controls::kAuthSpokenName)));
    field("written_by", jsonQuoted(i18n::tr(controls::kLabel1.caption)));
    field("author_name", jsonQuoted(controls::kLabel4.caption));
    field("ok", jsonQuoted(controls::kCmdOK.caption));
    if (argc == 4) {
        const int moves = std::atoi(argv[2]), fewest = std::atoi(argv[3]);
        field("solved_caption", jsonQuoted(controls::solvedCaption(moves, fewest)));
        field("solved_cell", jsonQuoted(controls::completionSpokenName(moves, fewest)));
    }
    json.erase(json.size() - 2); // the last comma
    std::fputs((json + "\n}\n").c_str(), stdout);
    return 0;
}
