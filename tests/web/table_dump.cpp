// Prints, as JSON, what the browser test compares the page with: the board pictures and the
// author dialog's cursor pixel by pixel, the control table in twips, and every text the page
// shows or speaks in each language as the catalogues give it.
#include "../json_text.h"
#include "board.h"
#include "controls.h"
#include "distance.h"
#include "i18n.h"
#include "pictures.h"
#include "settings.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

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

// The texts of the language set. The counts of a solved board run over every count that Solve
// can show, the fewest as many as the moves.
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
    std::string items;
    for (const MenuItem* item : kGameMenu) {
        items += (items.empty() ? "[" : ",") + captioned(item->caption);
    }
    field("items", items + "]");
    // The difficulties in kDifficultyMenu's order, then Sound, as the Game menu shows them.
    std::string difficulties;
    for (const DifficultyItem& item : kDifficultyMenu) {
        difficulties += (difficulties.empty() ? "[" : ",") + captioned(item.caption);
    }
    field("difficulties", difficulties + "]");
    field("sound", captioned(kMnuSound.caption));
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
    std::printf("\"solved\":[");
    for (int n = 0; n <= longest; ++n) {
        std::printf("%s{\"text\":%s,\"caption\":%s,\"mark\":%s}", n == 0 ? "" : ",",
                    jsonQuoted(solvedText(n, n)).c_str(), jsonQuoted(solvedCaption(n, n)).c_str(),
                    jsonQuoted(completionSpokenName(n, n)).c_str());
    }
    std::printf("],");
    // The same counts after a mix of a difficulty, by its stored name: "(Easy)" at the end.
    std::printf("\"solvedAfter\":{");
    for (const DifficultyItem& item : kDifficultyMenu) {
        std::printf("%s%s:[", item.difficulty == kDifficulties[0] ? "" : ",",
                    jsonQuoted(settings::difficultyText(item.difficulty)).c_str());
        for (int n = 0; n <= longest; ++n) {
            std::printf("%s%s", n == 0 ? "" : ",",
                        jsonQuoted(solvedCaption(n, n, item.difficulty)).c_str());
        }
        std::printf("]");
    }
    std::printf("}");
}

// The two settings as they are stored ("menu": each difficulty item's, in the menu's order), and
// the distances home each difficulty's mix gives
// for each cell of the empty one: {"easy": {"5": [low, high], ...}, ...}.
void settingsAndRanges() {
    std::printf("\"settings\":{\"difficultyKey\":%s,\"soundKey\":%s,\"difficulties\":[",
                jsonQuoted(settings::kDifficultyKey).c_str(),
                jsonQuoted(settings::kSoundKey).c_str());
    for (const Difficulty d : kDifficulties) {
        std::printf("%s%s", d == kDifficulties[0] ? "" : ",",
                    jsonQuoted(settings::difficultyText(d)).c_str());
    }
    std::printf("],\"menu\":[");
    for (const controls::DifficultyItem& item : controls::kDifficultyMenu) {
        std::printf("%s%s", &item == controls::kDifficultyMenu ? "" : ",",
                    jsonQuoted(settings::difficultyText(item.difficulty)).c_str());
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
