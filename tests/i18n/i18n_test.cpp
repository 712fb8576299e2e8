// The lookup and the catalogues built into the program: choosing a language, plural forms,
// placeholders, falling back to English, and the access keys each language gives.
#include "controls.h"
#include "i18n.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace tovrin;

// The count of an unhelped game at Any that took 1:12 and was no best.
std::string solved(int moves, int fewest, Difficulty mixed = Difficulty::Any) {
    // 72'000 ms is 72 seconds, which the duration rule tested below shows as 1:12. The tests that
    // look for "1:12" inside a count depend on this value.
    return controls::solvedText(moves, fewest, mixed, 72'000, false);
}

// A board that draws nowhere, for the texts made from a board.
struct NoView final : CellView {
    void showPicture(Cell, Picture) override {}
    void setCellEnabled(Cell, bool) override {}
    void beep() override {}
};
// Every draw returns 0.5 and reseeding does nothing, so a board built with it behaves the same in
// each language's pass.
struct Once final : RandomSource {
    void reseed() override {}
    double next() override { return 0.5; }
};
struct StoppedClock final : Clock {
    // `ms` is a plain field that the tests move forward by hand. The board sees time pass only
    // between two of its calls.
    std::int64_t nowMs() override { return ms; }
    Date today() override { return date; }
    std::int64_t ms = 0;
    // Today's date defaults to 14 December 2026, the date that the date test expects in each
    // language.
    Date date{2026, 12, 14};
};

// Every test leaves the program in English, as it starts.
class I18nTest : public ::testing::Test {
protected:
    // The language is program-wide state, so setting it back here also covers a test that an
    // ASSERT stopped early. GoogleTest still runs TearDown after such a stop.
    void TearDown() override { i18n::setLanguage("en"); }
};

TEST_F(I18nTest, ChoosesThePlayersFirstShippedLanguage) {
    // Each case pairs the player's list, in preference order, with the catalogue expected.
    // Regions, codesets and modifiers such as ".UTF-8@euro" must not stop a match. Case must not
    // matter ("JA"). Entries that no catalogue has are passed over, and an empty or wholly unknown
    // list gives English.
    const struct {
        std::vector<std::string> preferred;
        const char* chosen;
    } cases[] = {
        {{"de_DE.UTF-8"}, "de"},
        {{"de-CH"}, "de"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt_BR.UTF-8@euro"}, "pt_BR"},
        {{"pt-PT"}, "pt_BR"}, // a region the catalogues lack takes its language's
        {{"JA"}, "ja"},
        {{"sw", "ru-RU", "de"}, "ru"},
        {{"en-US", "de"}, "en"}, // English first is English, not the next one
        {{"C", "POSIX", "fr_FR"}, "fr"},
        {{"zh-Hant-TW", "es-419"}, "es"},
        {{"sw"}, "en"},
        {{""}, "en"},
        {{}, "en"},
    };
    for (const auto& c : cases) {
        // The failure message names only the first preference, or "nothing" for an empty list,
        // which is enough to tell the cases apart.
        EXPECT_EQ(i18n::chooseLanguage(c.preferred), c.chosen)
            << "from " << (c.preferred.empty() ? "nothing" : c.preferred.front());
    }
}

TEST_F(I18nTest, EveryShippedLanguageHasItsCatalogue) {
    const auto languages = i18n::languages();
    // English must be first, because the loop below uses subspan(1) to visit only the translated
    // languages.
    ASSERT_EQ(languages.front(), "en");
    const std::string english = controls::cellSpokenName(1);
    for (const std::string_view language : languages.subspan(1)) {
        i18n::setLanguage(language);
        EXPECT_EQ(i18n::language(), language);
        // A catalogue counts as present only if the spoken name of cell 1 differs from the English
        // one. An empty or unreadable catalogue would fall back to English and fail here.
        EXPECT_NE(controls::cellSpokenName(1), english) << language << " shows English";
    }
    i18n::setLanguage("pt_BR");
    // The internal name uses an underscore, while the tag uses a hyphen.
    EXPECT_EQ(i18n::languageTag(), "pt-BR");
    // An unknown language is not kept. The program falls back to English and the English texts
    // return.
    i18n::setLanguage("xx");
    EXPECT_EQ(i18n::language(), "en");
    EXPECT_EQ(controls::cellSpokenName(1), english);
}

TEST_F(I18nTest, AMissingTextStaysEnglish) {
    static const char kUnknown[] = "A text no catalogue has";
    for (const std::string_view language : i18n::languages()) {
        i18n::setLanguage(language);
        // EXPECT_STREQ compares contents, so the fallback may return the same pointer or a copy.
        EXPECT_STREQ(i18n::tr(kUnknown), kUnknown);
        // The fallback picks forms by English's n == 1 rule in every language, even under ja,
        // whose own rule has a single form.
        EXPECT_STREQ(i18n::trn("one %d", "many %d", 1), "one %d");
        EXPECT_STREQ(i18n::trn("one %d", "many %d", 5), "many %d");
    }
}

// "nplurals=2; plural=((…(n != 1)…));", `depth` brackets deep.
std::string nested(std::size_t depth) {
    // For example, depth 2 gives "nplurals=2; plural=((n != 1));".
    return "nplurals=2; plural=" + std::string(depth, '(') + "n != 1" + std::string(depth, ')') +
           ";";
}

TEST_F(I18nTest, PluralFormsFollowTheExpression) {
    // Traced for n = 111: 111%10 is 1 but 111%100 is 11, so the first test fails. 1 is not in
    // 2..4, so the form is 2. For n = 21, 21%100 is 21, so the form is 0.
    const char* russian = "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && "
                          "n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";
    // Form -1 means no form. The causes are an expression that does not parse, a division or
    // remainder by zero, an unknown name, or a result at or above nplurals, as with "plural=n" for
    // n = 5 under nplurals=2.
    const struct {
        std::string header;
        long n;
        int form;
    } cases[] = {
        {russian, 1, 0},
        {russian, 2, 1},
        {russian, 5, 2},
        {russian, 11, 2},
        {russian, 21, 0},
        {russian, 22, 1},
        {russian, 111, 2},
        {russian, 0, 2},
        {"nplurals=2; plural=(n != 1);", 1, 0},
        {"nplurals=2; plural=(n != 1);", 0, 1},
        {"nplurals=2; plural=(n > 1);", 0, 0},
        {"nplurals=2; plural=(n > 1);", 2, 1},
        {"nplurals=1; plural=0;", 21, 0},
        {"plural=n%3; nplurals=3", 5, 2}, // in either order
        {" nplurals = 2 ; plural = !(n <= 1) ;", 2, 1},
        {"nplurals=2; plural=n>=2 ? 1 : 0;", 3, 1},
        // What cannot be read, or names a form there is not, gives no form.
        {"nplurals=2; plural=n;", 5, -1},
        {"nplurals=2; plural=n %;", 5, -1},
        {"nplurals=2; plural=(n;", 5, -1},
        {"nplurals=2; plural=n / 0;", 5, -1},
        {"nplurals=2; plural=m != 1;", 5, -1},
        {"nplurals=2;", 5, -1},
        {"", 5, -1},
        // Made-up headers: no crash, no hang, and no form that cannot be one.
        {"nplurals=2; plural=n%0;", 5, -1},
        {"nplurals=99999999999999999999999; plural=1999984467451615*n;", 3, -1},
        {"nplurals=3; plural=18446744073709551615 * n + 2;", 1, 1}, // wraps as C's unsigned long
        {nested(150), 5, 1},
        {nested(100'000), 5, -1},
        {"nplurals=2; plural=" + std::string(100'000, '!') + "n;", 5, -1},
    };
    for (const auto& c : cases) {
        // Only the first 80 characters are printed, because nested(100'000) is over 200'000
        // characters long.
        EXPECT_EQ(i18n::pluralForm(c.header, c.n), c.form)
            << c.header.substr(0, 80) << " for " << c.n;
    }
}

// The number hidden, so that two counts' texts compare by their words alone.
std::string words(const std::string& text) {
    // Each run of digits becomes a single '#'. For example, "31 moves and 1:12" becomes "# moves
    // and #:#". Bytes of UTF-8 letters lie outside '0'..'9' whether char is signed or not, so they
    // are kept.
    std::string out;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            out += c;
        } else if (out.empty() || out.back() != '#') {
            out += '#';
        }
    }
    return out;
}

TEST_F(I18nTest, CountsTakeTheLanguagesOwnPluralForms) {
    // Which counts share a form, as each language's grammar has it.
    const std::function<int(long)> oneOther = [](long n) { return n == 1 ? 0 : 1; };
    // This rule puts 0 in the same form as 1, unlike oneOther.
    const std::function<int(long)> zeroAndOne = [](long n) { return n > 1 ? 1 : 0; };
    const std::function<int(long)> slavic = [](long n) {
        return n % 10 == 1 && n % 100 != 11                                    ? 0
               : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1
                                                                               : 2;
    };
    const std::function<int(long)> single = [](long) { return 0; };
    const struct {
        const char* language;
        const std::function<int(long)>& form;
    } grammars[] = {{"en", oneOther},      {"de", oneOther}, {"es", oneOther}, {"fr", zeroAndOne},
                    {"pt_BR", zeroAndOne}, {"ru", slavic},   {"ja", single}};
    // A newly shipped language makes this fail until its grammar is added to the table.
    ASSERT_EQ(std::size(grammars), i18n::languages().size());
    // These counts reach every branch of the Russian rule. 1, 21 and 101 give form 0; 2 and 22
    // give form 1; 5, 11, 111 and 0 give form 2.
    const long counts[] = {1, 2, 5, 11, 21, 22, 0, 101, 111};
    for (const auto& grammar : grammars) {
        i18n::setLanguage(grammar.language);
        for (const long a : counts) {
            for (const long b : counts) {
                // Two texts must have the same words exactly when the grammar puts their counts in
                // one form, so a wrong form fails in either direction.
                const bool same = grammar.form(a) == grammar.form(b);
                const int ai = static_cast<int>(a), bi = static_cast<int>(b);
                // The fewest count is held at 3 and the digits are hidden, so only the plural word
                // for the moves can differ.
                EXPECT_EQ(words(solved(ai, 3)) == words(solved(bi, 3)), same)
                    << grammar.language << ": " << solved(ai, 3) << " / " << solved(bi, 3);
                // A chosen difficulty puts the count in a different sentence, which must follow
                // the same plural rule.
                EXPECT_EQ(words(solved(ai, 3, Difficulty::Hard)) ==
                              words(solved(bi, 3, Difficulty::Hard)),
                          same)
                    << grammar.language << ": " << solved(ai, 3, Difficulty::Hard);
                // Only the last field carries the count, so the hint's words must change with it
                // exactly as the grammar says.
                const Hint ha{1, 0, Slide::Up, ai}, hb{1, 0, Slide::Up, bi};
                EXPECT_EQ(words(controls::hintText(ha)) == words(controls::hintText(hb)), same)
                    << grammar.language << ": " << controls::hintText(ha) << " / "
                    << controls::hintText(hb);
            }
        }
    }
    // The words themselves, in the language with three forms.
    i18n::setLanguage("ru");
    const struct {
        int n;
        const char* count;
    } russian[] = {{1, "1 ход и"},     {2, "2 хода и"},  {5, "5 ходов и"},
                   {11, "11 ходов и"}, {21, "21 ход и"}, {22, "22 хода и"}};
    for (const auto& r : russian) {
        EXPECT_NE(solved(r.n, 1).find(r.count), std::string::npos) << solved(r.n, 1);
    }
}

// The caption counts the moves while playing, in the language's plural forms, and gives the
// count once the board is solved.
TEST_F(I18nTest, TheCaptionCountsTheMovesMade) {
    const struct {
        const char* language;
        const char* none;
        const char* one;
        const char* two;
    } captions[] = {
        {"en", "Tovrin", "Tovrin - 1 move", "Tovrin - 2 moves"},
        {"ru", "Tovrin", "Tovrin - 1 ход", "Tovrin - 2 хода"},
        {"ja", "Tovrin", "Tovrin - 1手", "Tovrin - 2手"},
    };
    // Two moves from home: tile 5 up from cell 16, then tile 8 left from cell 17.
    constexpr const char* kTwoFromHome = "1 2 3 / 4 . 6 / 7 5 8";
    for (const auto& c : captions) {
        i18n::setLanguage(c.language);
        NoView view;
        Once random;
        StoppedClock clock;
        Board board(view, random, clock);
        // setLayout reports whether it took the layout, so a failure stops this language's pass
        // before any clicks are made.
        ASSERT_TRUE(board.setLayout(kTwoFromHome));
        // With no move made, the caption is the bare title.
        EXPECT_EQ(controls::formCaption(board), c.none);
        board.ClickCell(16);
        EXPECT_EQ(controls::formCaption(board), c.one);
        // 61'500 ms pass before the solving move, and shown in whole seconds this is 1:01, just as
        // 59'999 shows as 0:59 below.
        clock.ms += 61'500;
        board.ClickCell(17);
        ASSERT_TRUE(board.Closed());
        EXPECT_EQ(controls::formCaption(board), "Tovrin - " + controls::solvedText(board));
        EXPECT_NE(controls::solvedText(board).find("1:01"), std::string::npos)
            << controls::solvedText(board);
        // Undo reopens the solved board, so the caption goes back to counting moves.
        board.Undo();
        EXPECT_EQ(controls::formCaption(board), c.one);
        board.Undo();
        // Undone back to the mix: no move made, as on a fresh board.
        EXPECT_EQ(controls::formCaption(board), c.none);
        board.Redo();
        board.Redo();
        // Two redos replay both moves, and the board is solved again.
        EXPECT_EQ(controls::formCaption(board), "Tovrin - " + controls::solvedText(board));
        // Away from home instead: tile 2 down, tile 1 right.
        Board away(view, random, clock);
        ASSERT_TRUE(away.setLayout(kTwoFromHome));
        away.ClickCell(6);
        away.ClickCell(5);
        // Moving away from home in two moves checks the two-move caption, which a solving move
        // would replace with the count.
        EXPECT_EQ(controls::formCaption(away), c.two) << c.language;
    }
}

// Times are cut down to whole seconds, not rounded: 999 shows as 0:00. Hours appear from 3'600'000
// ms on. 3'725'000 ms is 1 h 2 min 5 s, and a negative time shows as 0:00.
TEST_F(I18nTest, TimesShowMinutesAndSecondsAndHoursOnlyPastAnHour) {
    const struct {
        std::int64_t ms;
        const char* text;
    } times[] = {{0, "0:00"},
                 {999, "0:00"},
                 {1'000, "0:01"},
                 {59'999, "0:59"},
                 {60'000, "1:00"},
                 {72'400, "1:12"},
                 {599'000, "9:59"},
                 {3'599'999, "59:59"},
                 {3'600'000, "1:00:00"},
                 {3'725'000, "1:02:05"},
                 {36'000'000, "10:00:00"},
                 {-5, "0:00"}};
    for (const auto& t : times) {
        EXPECT_EQ(controls::durationText(t.ms), t.text) << t.ms;
    }
}

TEST_F(I18nTest, SentencesFillTheirPlaceholdersInTheTranslationsOrder) {
    // A positional "%2$s" takes the second argument, so a translation can reorder the values.
    EXPECT_EQ(i18n::format("%2$s before %1$s", {"one", "two"}), "two before one");
    // Unnumbered placeholders take the arguments in order. Since every argument is already text,
    // %d and %s are filled the same way.
    EXPECT_EQ(i18n::format("%d of %s", {"3", "8"}), "3 of 8");
    EXPECT_EQ(i18n::format("100%% at %1$d", {"7"}), "100% at 7");
    // A placeholder with no argument, an unknown letter, and a lone trailing '%' are all copied as
    // written.
    EXPECT_EQ(i18n::format("%3$s is missing, %x is no placeholder, ends in %", {"a"}),
              "%3$s is missing, %x is no placeholder, ends in %");
    // Every sentence of every language keeps all of its numbers.
    for (const std::string_view language : i18n::languages()) {
        i18n::setLanguage(language);
        for (const Slide way : {Slide::Left, Slide::Right, Slide::Up, Slide::Down}) {
            const std::string hint = controls::hintText(Hint{7, 0, way, 23});
            EXPECT_NE(hint.find('7'), std::string::npos) << hint;
            EXPECT_NE(hint.find("23"), std::string::npos) << hint;
        }
        const std::string count = solved(31, 19);
        EXPECT_NE(count.find("31"), std::string::npos) << count;
        EXPECT_NE(count.find("19"), std::string::npos) << count;
        EXPECT_NE(count.find("1:12"), std::string::npos) << count;
        // The spoken place must show 2 and 3, and a leftover '%' would mean that a placeholder
        // went unfilled.
        const std::string place = controls::cellSpokenPlace(1, 2);
        EXPECT_NE(place.find('2'), std::string::npos) << place;
        EXPECT_NE(place.find('3'), std::string::npos) << place;
        EXPECT_EQ(place.find('%'), std::string::npos) << place;
        // A chosen difficulty is named in the count, in the count's own sentence, and a best
        // adds one more sentence that names it again.
        for (const Difficulty d : kDifficulties) {
            const std::string at = solved(31, 19, d);
            const std::string best = controls::solvedText(31, 19, d, 72'000, true);
            // rfind(at, 0) == 0 holds only when the best's text starts with the plain count.
            EXPECT_EQ(best.rfind(at, 0), 0u) << best;
            EXPECT_GT(best.size(), at.size() + 4) << best;
            // Any names no difficulty, so its count must equal the count with no difficulty given.
            if (d == Difficulty::Any) {
                EXPECT_EQ(at, count);
                continue;
            }
            const std::string name = i18n::tr(controls::difficultyItem(d).inCount);
            EXPECT_NE(at.find(name), std::string::npos) << at;
            // The search starts after the count, so the second naming must come in the added
            // sentence.
            EXPECT_NE(best.find(name, at.size()), std::string::npos) << best;
            EXPECT_NE(at.find("31"), std::string::npos) << at;
            EXPECT_NE(at.find("19"), std::string::npos) << at;
            EXPECT_NE(at.find("1:12"), std::string::npos) << at;
        }
        NoView view;
        Once random;
        StoppedClock clock;
        Board board(view, random, clock);
        ASSERT_TRUE(board.setLayout("1 2 3 / 4 5 6 / 7 . 8"));
        // The layout is one move from home, so this click solves the board.
        board.ClickCell(17);
        EXPECT_NE(controls::completionSpokenName(board).find(controls::solvedText(board)),
                  std::string::npos);
        // The Statistics table's headers and difficulties, translated.
        if (language != "en") {
            for (const char* header : controls::kStatsColumns) {
                EXPECT_STRNE(i18n::tr(header), header) << language;
            }
        }
    }
}

// Today's puzzle names its date in the language's own form, in the count, the caption and the
// line to share, which gives nothing of the layout.
TEST_F(I18nTest, TodaysPuzzleNamesItsDateInTheLanguagesForm) {
    const struct {
        const char* language;
        const char* date;
    } dates[] = {{"en", "14 December 2026"},
                 {"de", "14. Dezember 2026"},
                 {"fr", "14 décembre 2026"},
                 {"es", "14 de diciembre de 2026"},
                 {"pt_BR", "14 de dezembro de 2026"},
                 {"ru", "14 декабря 2026 г."},
                 {"ja", "2026年12月14日"}};
    ASSERT_EQ(std::size(dates), i18n::languages().size());
    // The result is 24 moves against a fewest of 22 in 65'000 ms, which shows as 1:05.
    const score::DayResult result{dayNumber({2026, 12, 14}), 24, 22, 65'000, false};
    for (const auto& d : dates) {
        i18n::setLanguage(d.language);
        EXPECT_EQ(controls::dateText({2026, 12, 14}), d.date);
        const std::string share = controls::shareText(result);
        const std::string count =
            controls::solvedText(24, 22, Difficulty::Any, 65'000, false, Date{2026, 12, 14});
        for (const std::string& text : {share, count}) {
            for (const char* part : {d.date, "24", "22", "1:05"}) {
                EXPECT_NE(text.find(part), std::string::npos) << text << " lacks " << part;
            }
            // A '%' left in either text would mean an unfilled placeholder.
            EXPECT_EQ(text.find('%'), std::string::npos) << text;
        }
    }
    i18n::setLanguage("en");
    EXPECT_EQ(controls::shareText(result),
              "Tovrin, 14 December 2026: solved in 24 moves (the fewest is 22) in 1:05.");
    // 29 February 2028 tests a leap day. One move takes the singular, and 3'725'000 ms passes an
    // hour, giving 1:02:05.
    EXPECT_EQ(controls::shareText({dayNumber({2028, 2, 29}), 1, 1, 3'725'000, false}),
              "Tovrin, 29 February 2028: solved in 1 move (the fewest is 1) in 1:02:05.");
    // A best adds a second sentence that names Today's puzzle again.
    EXPECT_EQ(controls::solvedText(24, 22, Difficulty::Any, 65'000, true, Date{2027, 1, 1}),
              "Solved in 24 moves and 1:05; the fewest was 22 (Today's puzzle, 1 January 2027). "
              "Your best yet at Today's puzzle.");

    NoView view;
    Once random;
    StoppedClock clock;
    // The clock's date is the puzzle's day, which the caption names.
    clock.date = {2026, 12, 14};
    Board board(view, random, clock);
    board.InitBoard();
    board.MixToday();
    EXPECT_EQ(controls::formCaption(board), "Tovrin - Today's puzzle");
    // Clicking the hinted cell makes exactly one move, so the caption gains a one-move count.
    board.ClickCell(board.GetHint()->cell);
    EXPECT_EQ(controls::formCaption(board), "Tovrin - Today's puzzle - 1 move");
}

TEST_F(I18nTest, AccessKeysAreLettersOfTheirCaptionsAndUnique) {
    // The key is the letter after a single '&', in lower case. Both "с" and "С" give U+0441, "&&"
    // is a literal ampersand, and a caption with no '&' gives U'\0'.
    EXPECT_EQ(controls::accessKey("Под&сказка"), U'\u0441');
    EXPECT_EQ(controls::accessKey("&Смешать"), U'\u0441');
    EXPECT_EQ(controls::accessKey("混ぜる(&M)"), U'm');
    EXPECT_EQ(controls::accessKey("Fish && &Chips"), U'c');
    EXPECT_EQ(controls::accessKey("&Ärger"), U'\u00e4');
    EXPECT_EQ(controls::accessKey("No key"), U'\0');
    EXPECT_EQ(controls::plainCaption("Под&сказка"), "Подсказка");
    EXPECT_EQ(controls::plainCaption("Fish && &Chips"), "Fish & Chips");

    // Upper case, as a key's name is written: "Alt+M", "Alt+С".
    const auto upper = [](char32_t c) {
        // ASCII a–z and Cyrillic а–я (U+0430–U+044F) move down 0x20 to their capitals. For
        // example, U+0441 becomes U+0421, "С".
        c = (c >= U'a' && c <= U'z') || (c >= 0x430 && c <= 0x44F) ? c - 0x20 : c;
        std::string utf8;
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            // Only the two-byte UTF-8 form is written, which covers code points below 0x800. For
            // example, U+0421 becomes 0xD0 0xA1.
            utf8 += static_cast<char>(0xC0 | c >> 6);
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
        return utf8;
    };
    // The menu's name, Mix and Exit are reached together, so their keys share one space. The
    // menu's items form a separate one.
    const std::vector<const char*> window = {controls::kMenuGame, controls::kCmdMix.caption,
                                             controls::kCmdExit.caption};
    std::vector<const char*> menu;
    for (const controls::MenuItem& item : controls::kGameMenu) {
        menu.push_back(item.caption);
    }
    for (const std::string_view language : i18n::languages()) {
        i18n::setLanguage(language);
        for (const auto& group : {window, menu}) {
            std::set<char32_t> keys;
            for (const char* caption : group) {
                const char32_t key = controls::accessKey(i18n::tr(caption));
                EXPECT_NE(key, U'\0') << language << ": " << i18n::tr(caption) << " has no key";
                // insert returns false in `.second` when the key is already in the set, so a
                // repeated key fails only within its own group.
                EXPECT_TRUE(keys.insert(key).second)
                    << language << ": " << i18n::tr(caption) << " repeats a key";
            }
        }
        // The how-to-play text names the key that mixes in this language.
        const std::string mix =
            "Alt+" + upper(controls::accessKey(i18n::tr(controls::kCmdMix.caption)));
        EXPECT_NE(std::string(i18n::tr(controls::kCmdNoneSpokenDescription)).find(mix),
                  std::string::npos)
            << language << " does not say " << mix;
    }
}

} // namespace
