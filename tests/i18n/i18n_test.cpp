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

// Every test leaves the program in English, as it starts.
class I18nTest : public ::testing::Test {
protected:
    void TearDown() override { i18n::setLanguage("en"); }
};

TEST_F(I18nTest, ChoosesThePlayersFirstShippedLanguage) {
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
        EXPECT_EQ(i18n::chooseLanguage(c.preferred), c.chosen)
            << "from " << (c.preferred.empty() ? "nothing" : c.preferred.front());
    }
}

TEST_F(I18nTest, EveryShippedLanguageHasItsCatalogue) {
    const auto languages = i18n::languages();
    ASSERT_EQ(languages.front(), "en");
    const std::string english = controls::cellSpokenName(1);
    for (const std::string_view language : languages.subspan(1)) {
        i18n::setLanguage(language);
        EXPECT_EQ(i18n::language(), language);
        EXPECT_NE(controls::cellSpokenName(1), english) << language << " shows English";
    }
    i18n::setLanguage("pt_BR");
    EXPECT_EQ(i18n::languageTag(), "pt-BR");
    i18n::setLanguage("xx");
    EXPECT_EQ(i18n::language(), "en");
    EXPECT_EQ(controls::cellSpokenName(1), english);
}

TEST_F(I18nTest, AMissingTextStaysEnglish) {
    static const char kUnknown[] = "A text no catalogue has";
    for (const std::string_view language : i18n::languages()) {
        i18n::setLanguage(language);
        EXPECT_STREQ(i18n::tr(kUnknown), kUnknown);
        EXPECT_STREQ(i18n::trn("one %d", "many %d", 1), "one %d");
        EXPECT_STREQ(i18n::trn("one %d", "many %d", 5), "many %d");
    }
}

TEST_F(I18nTest, PluralFormsFollowTheExpression) {
    const char* russian = "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && "
                          "n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";
    const struct {
        const char* header;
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
    };
    for (const auto& c : cases) {
        EXPECT_EQ(i18n::pluralForm(c.header, c.n), c.form) << c.header << " for " << c.n;
    }
}

// The number hidden, so that two counts' texts compare by their words alone.
std::string words(const std::string& text) {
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
    ASSERT_EQ(std::size(grammars), i18n::languages().size());
    const long counts[] = {1, 2, 5, 11, 21, 22, 0, 101, 111};
    for (const auto& grammar : grammars) {
        i18n::setLanguage(grammar.language);
        for (const long a : counts) {
            for (const long b : counts) {
                const bool same = grammar.form(a) == grammar.form(b);
                const int ai = static_cast<int>(a), bi = static_cast<int>(b);
                EXPECT_EQ(words(controls::solvedText(ai, 3)) == words(controls::solvedText(bi, 3)),
                          same)
                    << grammar.language << ": " << controls::solvedText(ai, 3) << " / "
                    << controls::solvedText(bi, 3);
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
    } russian[] = {{1, "1 ход;"},     {2, "2 хода;"},  {5, "5 ходов;"},
                   {11, "11 ходов;"}, {21, "21 ход;"}, {22, "22 хода;"}};
    for (const auto& r : russian) {
        EXPECT_NE(controls::solvedText(r.n, 1).find(r.count), std::string::npos)
            << controls::solvedText(r.n, 1);
    }
}

TEST_F(I18nTest, SentencesFillTheirPlaceholdersInTheTranslationsOrder) {
    EXPECT_EQ(i18n::format("%2$s before %1$s", {"one", "two"}), "two before one");
    EXPECT_EQ(i18n::format("%d of %s", {"3", "8"}), "3 of 8");
    EXPECT_EQ(i18n::format("100%% at %1$d", {"7"}), "100% at 7");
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
        const std::string solved = controls::solvedText(31, 19);
        EXPECT_NE(solved.find("31"), std::string::npos) << solved;
        EXPECT_NE(solved.find("19"), std::string::npos) << solved;
        const std::string place = controls::cellSpokenPlace(1, 2);
        EXPECT_NE(place.find('2'), std::string::npos) << place;
        EXPECT_NE(place.find('3'), std::string::npos) << place;
        EXPECT_EQ(place.find('%'), std::string::npos) << place;
        EXPECT_NE(controls::completionSpokenName(31, 19).find(solved), std::string::npos);
        EXPECT_EQ(controls::solvedCaption(31, 19), "Tovrin - " + solved);
        // A chosen difficulty is named in the count, in the count's own sentence.
        for (const controls::DifficultyItem& item : controls::kDifficultyMenu) {
            const std::string count = controls::solvedText(31, 19, item.difficulty);
            if (item.inCount == nullptr) {
                EXPECT_EQ(count, solved);
                continue;
            }
            EXPECT_NE(count.find(i18n::tr(item.inCount)), std::string::npos) << count;
            EXPECT_NE(count.find("31"), std::string::npos) << count;
            EXPECT_NE(count.find("19"), std::string::npos) << count;
            EXPECT_NE(controls::completionSpokenName(31, 19, item.difficulty).find(count),
                      std::string::npos);
        }
    }
}

TEST_F(I18nTest, AccessKeysAreLettersOfTheirCaptionsAndUnique) {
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
        c = (c >= U'a' && c <= U'z') || (c >= 0x430 && c <= 0x44F) ? c - 0x20 : c;
        std::string utf8;
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            utf8 += static_cast<char>(0xC0 | c >> 6);
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
        return utf8;
    };
    const std::vector<const char*> window = {controls::kMenuGame, controls::kCmdMix.caption,
                                             controls::kCmdExit.caption};
    std::vector<const char*> menu;
    for (const controls::MenuItem* item : controls::kGameMenu) {
        menu.push_back(item->caption);
    }
    for (const controls::DifficultyItem& item : controls::kDifficultyMenu) {
        menu.push_back(item.caption);
    }
    menu.push_back(controls::kMnuSound.caption);
    for (const std::string_view language : i18n::languages()) {
        i18n::setLanguage(language);
        for (const auto& group : {window, menu}) {
            std::set<char32_t> keys;
            for (const char* caption : group) {
                const char32_t key = controls::accessKey(i18n::tr(caption));
                EXPECT_NE(key, U'\0') << language << ": " << i18n::tr(caption) << " has no key";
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
