// Prints, as JSON, what the browser test compares the page with: the board pictures and the
// author dialog's cursor pixel by pixel, the control table in twips, and every text the page
// shows or speaks in each language as the catalogues give it.
#include "../board/pinned_days.h"
#include "../json_text.h"
#include "board.h"
#include "controls.h"
#include "daily.h"
#include "distance.h"
#include "i18n.h"
#include "pictures.h"
#include "settings.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tovrin;

void image(const PixelImage& picture) {
    std::printf("{\"width\":%d,\"height\":%d,\"argb\":[", picture.width, picture.height);
    for (std::size_t i = 0; i < picture.argb.size(); ++i) {
        std::printf(i == 0 ? "%u" : ",%u", static_cast<unsigned>(picture.argb[i]));
    }
    std::printf("]}");
}

void rect(const char* name, controls::Rect r) {
    std::printf("\"%s\":{\"left\":%d,\"top\":%d,\"width\":%d,\"height\":%d}", name, r.left, r.top,
                r.width, r.height);
}

using testing::jsonQuoted;

// A board that shows nothing, on a clock that stands still, for the texts a real game gives.
class QuietView final : public CellView {
public:
    void showPicture(Cell, Picture) override {}
    void setCellEnabled(Cell, bool) override {}
    void beep() override {}
};
class StillClock final : public Clock {
public:
    std::int64_t nowMs() override { return 0; }
    Date today() override { return date; }
    Date date{2026, 12, 14};
};

std::string jsonList(const std::vector<std::string>& values) {
    std::string list;
    for (const std::string& value : values) {
        list += (list.empty() ? "[" : ",") + value;
    }
    return list.empty() ? "[]" : list + "]";
}

std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// A caption with an access key, as it is shown, spoken and pressed: {"caption" with its "&",
// "plain", "key" (lower case, "" for none)}.
std::string captioned(const char* english) {
    const char* caption = i18n::tr(english);
    const char32_t key = controls::accessKey(caption);
    return "{\"caption\":" + jsonQuoted(caption) +
           ",\"plain\":" + jsonQuoted(controls::plainCaption(caption)) +
           ",\"key\":" + jsonQuoted(key ? utf8(key) : "") + "}";
}

// Where a solved count stands in the caption and in the completion mark's name, as the texts
// before and after it, from a board solved by one move.
void solvedComposition() {
    QuietView view;
    ClockRandom random;
    StillClock clock;
    Board board(view, random, clock);
    board.setLayout("1 2 3 / 4 5 6 / 7 . 8");
    board.ClickCell(board.GetHint()->cell);
    const std::string count = controls::solvedText(board);
    for (const auto& [name, whole] :
         {std::pair{"solvedCaption", controls::formCaption(board)},
          std::pair{"solvedMark", controls::completionSpokenName(board)}}) {
        const std::size_t at = whole.find(count);
        std::printf("\"%s\":[%s,%s],", name, jsonQuoted(whole.substr(0, at)).c_str(),
                    jsonQuoted(whole.substr(at + count.size())).c_str());
    }
}

// The caption after each count of moves from a mix, none to `longest` - 1, along a shortest
// solution from one of the farthest layouts.
void movesCaptions(int longest) {
    QuietView view;
    ClockRandom random;
    StillClock clock;
    Board board(view, random, clock);
    const std::vector<std::uint8_t>& distances = distanceTable();
    const auto farthest = std::max_element(distances.begin(), distances.end());
    board.setLayout(layoutText(layoutAt(static_cast<int>(farthest - distances.begin()))));
    std::vector<std::string> captions;
    for (int n = 0; n < longest; ++n) {
        captions.push_back(jsonQuoted(controls::formCaption(board)));
        board.ClickCell(board.GetHint()->cell);
    }
    std::printf("\"moves\":%s,", jsonList(captions).c_str());
}

// Today's puzzle: its menu items, its captions before and after a move, what Share result says
// of it, and for each pinned date its layout, how far that lies from home, and the solved count
// and the line to share of a game in that many moves, in 0:00 (zeroDuration), without a best
// and with one.
void daily() {
    using namespace controls;
    QuietView view;
    ClockRandom random;
    StillClock clock;
    Board board(view, random, clock);
    board.MixToday();
    const std::string dealt = jsonQuoted(formCaption(board));
    board.ClickCell(board.GetHint()->cell);
    std::printf("\"today\":{\"item\":%s,\"share\":%s,\"name\":%s,\"ready\":%s,"
                "\"sharedCaption\":%s,\"captions\":[%s,%s],\"days\":[",
                captioned(kMnuToday.caption).c_str(), captioned(kMnuShare.caption).c_str(),
                jsonQuoted(i18n::tr(kTodayName)).c_str(), jsonQuoted(i18n::tr(kShareReady)).c_str(),
                jsonQuoted(sharedCaption()).c_str(), dealt.c_str(),
                jsonQuoted(formCaption(board)).c_str());
    bool first = true;
    for (const testing::PinnedDay& pinned : testing::kPinnedDays) {
        const Date d = pinned.date;
        const int fewest = distanceHome(dailyLayout(d));
        const score::DayResult result{dayNumber(d), fewest, fewest, 0, false};
        char iso[16];
        std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", d.year, d.month, d.day);
        std::printf("%s{\"date\":\"%s\",\"layout\":%s,\"fewest\":%d,\"solved\":[%s,%s],"
                    "\"share\":%s}",
                    first ? "" : ",", iso, jsonQuoted(pinned.layout).c_str(), fewest,
                    jsonQuoted(solvedText(fewest, fewest, Difficulty::Any, 0, false, d)).c_str(),
                    jsonQuoted(solvedText(fewest, fewest, Difficulty::Any, 0, true, d)).c_str(),
                    jsonQuoted(shareText(result)).c_str());
        first = false;
    }
    // A day solved in 24 moves, the fewest 22, in 1:05, as a test stores it.
    const Date sample{2026, 12, 14};
    std::printf("],\"sample\":{\"day\":%lld,\"moves\":24,\"fewest\":22,\"ms\":65000,"
                "\"share\":%s}},",
                static_cast<long long>(dayNumber(sample)),
                jsonQuoted(shareText({dayNumber(sample), 24, 22, 65000, false})).c_str());
}

// The texts of the language set. The counts of a solved board run over every count that Solve
// can show, the fewest as many as the moves, at each difficulty, without a best and with one,
// their time 0:00 (zeroDuration).
void texts(int longest) {
    using namespace controls;
    const auto field = [](const char* name, const std::string& value) {
        std::printf("\"%s\":%s,", name, value.c_str());
    };
    field("tag", jsonQuoted(i18n::languageTag()));
    field("menuBar", jsonQuoted(i18n::tr(kMenuBarSpokenName)));
    field("author", jsonQuoted(i18n::tr(kMenuAuthor)));
    field("game", captioned(kMenuGame));
    field("mix", captioned(kCmdMix.caption));
    field("exit", captioned(kCmdExit.caption));
    // The Game menu in order: each item with its name, kind and whether a separator goes before
    // it; then the difficulties, Sound and Statistics on their own.
    std::vector<std::string> items, difficulties;
    for (const MenuItem& item : kGameMenu) {
        std::string entry = captioned(item.caption);
        entry.pop_back();
        constexpr const char* kKinds[] = {"menuitem", "menuitemradio", "menuitemcheckbox"};
        entry += ",\"name\":" + jsonQuoted(item.name) +
                 ",\"role\":" + jsonQuoted(kKinds[static_cast<int>(item.kind)]) +
                 ",\"separatorBefore\":" + (item.separatorBefore ? "true" : "false") + "}";
        items.push_back(entry);
        if (item.command == GameCommand::Difficulty) {
            difficulties.push_back(captioned(item.caption));
        }
    }
    field("items", jsonList(items));
    field("difficulties", jsonList(difficulties));
    field("sound", captioned(kMnuSound.caption));
    field("statistics", captioned(kMnuStatistics.caption));
    // The Statistics dialog: its title, the headers, the buttons, the question, and the table
    // of empty records, row by row.
    std::vector<std::string> columns, rows;
    for (const char* column : kStatsColumns) {
        columns.push_back(jsonQuoted(i18n::tr(column)));
    }
    const score::Records none;
    for (int row = 0; row < kStatsRowCount; ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < kStatsColumnCount; ++column) {
            cells.push_back(jsonQuoted(statsCell(none, row, column, {2026, 12, 14})));
        }
        rows.push_back(jsonList(cells));
    }
    std::printf("\"stats\":{\"caption\":%s,\"columns\":%s,\"empty\":%s,\"ok\":%s,"
                "\"reset\":%s,\"question\":%s,\"yes\":%s,\"no\":%s},",
                jsonQuoted(i18n::tr(kStatsCaption)).c_str(), jsonList(columns).c_str(),
                jsonList(rows).c_str(), jsonQuoted(kCmdStatsOK.caption).c_str(),
                captioned(kCmdReset.caption).c_str(), jsonQuoted(i18n::tr(kResetQuestion)).c_str(),
                captioned(kResetYes).c_str(), captioned(kResetNo).c_str());
    std::string cells;
    for (int k = 0; k < kPictureCount; ++k) {
        cells += (k == 0 ? "[" : ",") + jsonQuoted(cellSpokenName(k));
    }
    field("cells", cells + "]");
    std::string places;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            places += (places.empty() ? "[" : ",") + jsonQuoted(cellSpokenPlace(row, column));
        }
    }
    field("places", places + "]");
    field("gameName", jsonQuoted(i18n::tr(kCmdNoneSpokenName)));
    field("gameDescription", jsonQuoted(i18n::tr(kCmdNoneSpokenDescription)));
    field("authName", jsonQuoted(i18n::tr(kAuthSpokenName)));
    field("label1", jsonQuoted(i18n::tr(kLabel1.caption)));
    field("label1Tip", jsonQuoted(i18n::tr(kLabel1.tip)));
    field("okTip", jsonQuoted(i18n::tr(kCmdOKTip)));
    field("endedNote", jsonQuoted(i18n::tr(kEndedNote)));
    field("newGame", jsonQuoted(i18n::tr(kNewGame)));
    // Every hint Hint can give, by its text: the tile, its way and the moves left.
    std::printf("\"hints\":{");
    constexpr const char* kWays[] = {"left", "right", "up", "down"};
    for (int n = 1; n <= longest; ++n) {
        for (Tile tile = 1; tile <= 8; ++tile) {
            for (int way = 0; way < 4; ++way) {
                const Hint hint{tile, 0, static_cast<Slide>(way), n};
                std::printf("%s%s:[%d,\"%s\",%d]", n == 1 && tile == 1 && way == 0 ? "" : ",",
                            jsonQuoted(hintText(hint)).c_str(), tile, kWays[way], n);
            }
        }
    }
    std::printf("},");
    movesCaptions(longest);
    solvedComposition();
    daily();
    field("zeroDuration", jsonQuoted(durationText(0)));
    // By the difficulty's stored name, then the count: [without a best, with one].
    std::printf("\"solved\":{");
    for (const Difficulty d : kDifficulties) {
        std::vector<std::string> counts;
        for (int n = 0; n <= longest; ++n) {
            counts.push_back("[" + jsonQuoted(solvedText(n, n, d, 0, false)) + "," +
                             jsonQuoted(solvedText(n, n, d, 0, true)) + "]");
        }
        std::printf("%s%s:%s", d == kDifficulties[0] ? "" : ",",
                    jsonQuoted(settings::difficultyText(d)).c_str(), jsonList(counts).c_str());
    }
    std::printf("}");
}

// The two settings as they are stored ("menu": each difficulty item's, in the menu's order), and
// the distances home each difficulty's mix gives
// for each cell of the empty one: {"easy": {"5": [low, high], ...}, ...}.
void settingsAndRanges() {
    std::printf("\"settings\":{\"difficultyKey\":%s,\"soundKey\":%s,\"recordsKey\":%s,"
                "\"difficulties\":[",
                jsonQuoted(settings::kDifficultyKey).c_str(),
                jsonQuoted(settings::kSoundKey).c_str(), jsonQuoted(score::kRecordsKey).c_str());
    for (const Difficulty d : kDifficulties) {
        std::printf("%s%s", d == kDifficulties[0] ? "" : ",",
                    jsonQuoted(settings::difficultyText(d)).c_str());
    }
    std::printf("],\"menu\":[");
    bool firstItem = true;
    for (const controls::MenuItem& item : controls::kGameMenu) {
        if (item.command == controls::GameCommand::Difficulty) {
            std::printf("%s%s", firstItem ? "" : ",",
                        jsonQuoted(settings::difficultyText(item.difficulty)).c_str());
            firstItem = false;
        }
    }
    std::printf("],\"sound\":[%s,%s],\"defaultDifficulty\":%s,\"defaultSound\":%s},",
                jsonQuoted(settings::soundText(true)).c_str(),
                jsonQuoted(settings::soundText(false)).c_str(),
                jsonQuoted(settings::difficultyText(settings::kDefaultDifficulty)).c_str(),
                jsonQuoted(settings::soundText(settings::kDefaultSound)).c_str());
    std::printf("\"ranges\":{");
    bool first = true;
    for (const Difficulty d : kDifficulties) {
        if (d == Difficulty::Any) {
            continue;
        }
        std::printf("%s%s:{", first ? "" : ",", jsonQuoted(settings::difficultyText(d)).c_str());
        first = false;
        for (const Cell blank : kCells) {
            const DistanceRange range = difficultyRange(d, blank);
            std::printf("%s\"%d\":[%d,%d]", blank == kCells[0] ? "" : ",", blank, range.low,
                        range.high);
        }
        std::printf("}");
    }
    std::printf("},");
}

} // namespace

int main() {
    std::printf("{\"pictures\":[");
    for (int k = 0; k < kPictureCount; ++k) {
        if (k > 0) {
            std::printf(",");
        }
        image(boardPicture(k));
    }
    std::printf("],\"cursor\":");
    image(authorCursorImage());
    std::printf(",\"cursorHot\":[%d,%d],", kAuthorCursorHotX, kAuthorCursorHotY);
    std::printf("\"caption\":\"%s\",\"menu\":\"%s\",", controls::kFormCaption,
                controls::kMenuAuthor);
    std::printf("\"client\":[%d,%d],\"outerHeight\":%d,", controls::kFormClientWidth,
                controls::kFormClientHeight, controls::kFormOuterHeight);
    std::printf("\"authClient\":[%d,%d],\"authFace\":[%d,%d,%d],", controls::kAuthClientWidth,
                controls::kAuthClientHeight, controls::kAuthFace[0], controls::kAuthFace[1],
                controls::kAuthFace[2]);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const std::string name = "cell" + std::to_string(cellAt(row, column));
            rect(name.c_str(), controls::cellPlace(row, column));
            std::printf(",");
        }
    }
    for (const controls::Button& b :
         {controls::kCmdNone, controls::kCmdMix, controls::kCmdExit, controls::kCmdOK}) {
        rect(b.name, b.place);
        std::printf(",\"%sCaption\":\"%s\",", b.name, b.caption);
    }
    for (const controls::Label& l : {controls::kLabel1, controls::kLabel4}) {
        rect(l.name, l.place);
        std::printf(",\"%sCaption\":\"%s\",\"%sTip\":\"%s\",", l.name, l.caption, l.name, l.tip);
    }
    std::printf("\"CmdOKTip\":\"%s\",\"authName\":\"%s\",\"gameName\":\"%s\",", controls::kCmdOKTip,
                controls::kAuthSpokenName, controls::kCmdNoneSpokenName);
    settingsAndRanges();
    const std::vector<std::uint8_t>& distances = distanceTable();
    const int longest = *std::max_element(distances.begin(), distances.end());
    std::printf("\"languages\":{");
    for (const std::string_view language : i18n::languages()) {
        i18n::setLanguage(language);
        std::printf("%s\"%.*s\":{", language == i18n::languages()[0] ? "" : ",",
                    static_cast<int>(language.size()), language.data());
        texts(longest);
        std::printf("}");
    }
    std::printf("}}\n");
    return 0;
}
