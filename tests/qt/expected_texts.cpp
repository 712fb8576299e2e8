// What the game should show and say in a language, from the catalogue, as JSON for the screen
// reader's test, which cannot call the core.
//   expected_texts --languages          the languages shipped, one a line
//   expected_texts LANGUAGE             the texts of the window and the dialog
//   expected_texts LANGUAGE LAYOUT MS   the same, with the captions of LAYOUT played home along
//                                       the hints, the solving move MS after the first, as a
//                                       player's first game: with the count once solved
//   expected_texts --distance LAYOUT    the layout's distance home and Easy's range for its
//                                       blank, from the core: "12 8 16"
#include "../json_text.h"
#include "controls.h"
#include "distance.h"
#include "score.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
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

// A board that shows nothing, for the core's own answers.
struct NoView final : CellView {
    void showPicture(Cell, Picture) override {}
    void setCellEnabled(Cell, bool) override {}
    void beep() override {}
};

// Time that moves only when told.
struct SetClock final : Clock {
    std::int64_t nowMs() override { return now; }
    Date today() override { return date; }
    std::int64_t now = 0;
    Date date{2026, 12, 14};
};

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
        NoView view;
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
        std::fprintf(stderr, "usage: %s --languages | LANGUAGE [LAYOUT MS]\n", argv[0]);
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
    std::string items, difficulties;
    for (const controls::MenuItem& item : controls::kGameMenu) {
        items += (items.empty() ? "" : ", ") + jsonQuoted(spoken(item.caption));
        if (item.command == controls::GameCommand::Difficulty) {
            difficulties += (difficulties.empty() ? "" : ", ") + jsonQuoted(spoken(item.caption));
        }
    }
    field("game_items", "[" + items + "]");
    field("difficulty_items", "[" + difficulties + "]");
    field("sound", jsonQuoted(spoken(controls::kMnuSound.caption)));
    field("statistics", jsonQuoted(spoken(controls::kMnuStatistics.caption)));
    field("stats_caption", jsonQuoted(i18n::tr(controls::kStatsCaption)));
    std::string headers;
    for (const char* header : controls::kStatsColumns) {
        headers += (headers.empty() ? "" : ", ") + jsonQuoted(i18n::tr(header));
    }
    field("stats_headers", "[" + headers + "]");
    // The rows of a player who has solved no game yet.
    const score::Records none;
    std::string rows;
    for (int row = 0; row < controls::kStatsRowCount; ++row) {
        std::string cells;
        for (int column = 0; column < controls::kStatsColumnCount; ++column) {
            cells += (cells.empty() ? "" : ", ") +
                     jsonQuoted(controls::statsCell(none, row, column, Date{2026, 12, 14}));
        }
        rows += (rows.empty() ? "" : ", ") + ("[" + cells + "]");
    }
    field("stats_empty", "[" + rows + "]");
    field("stats_reset", jsonQuoted(spoken(controls::kCmdReset.caption)));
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
        NoView view;
        ClockRandom random;
        SetClock clock;
        score::NoStore store;
        score::Scorekeeper keeper(store);
        Board board(view, random, clock, &keeper);
        if (!board.setLayout(argv[2])) {
            std::fprintf(stderr, "no layout: %s\n", argv[2]);
            return 2;
        }
        std::string captions;
        while (!board.Closed()) {
            const std::optional<Hint> hint = board.GetHint();
            if (!hint) {
                std::fprintf(stderr, "no way home from %s\n", argv[2]);
                return 2;
            }
            if (hint->movesLeft == 1) {
                clock.now = std::atoll(argv[3]);
            }
            board.ClickCell(hint->cell);
            if (!board.Closed()) {
                captions +=
                    (captions.empty() ? "" : ", ") + jsonQuoted(controls::formCaption(board));
            }
        }
        field("moves_captions", "[" + captions + "]");
        field("solved_caption", jsonQuoted(controls::formCaption(board)));
        field("solved_cell", jsonQuoted(controls::completionSpokenName(board)));
    }
    json.erase(json.size() - 2); // the last comma
    std::fputs((json + "\n}\n").c_str(), stdout);
    return 0;
}
