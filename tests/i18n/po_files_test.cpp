// The game's texts against the .po files themselves, not against the lookup the game uses: every
// text of the code in every shipped language, looked up and compared with its msgstr, so that a
// fault anywhere between a .po file and the screen (the build's catalogue images, the reader,
// tr and trn) cannot hide in the expectation too.
#include "i18n.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tovrin {
namespace {

struct Entry {
    std::vector<std::string> locations;
    bool fuzzy = false;
    std::string msgid, plural;
    std::map<int, std::string> msgstr; // -1 for a text without plural forms
};

// A C string literal's contents as gettext writes them.
std::string unquote(const std::string& line, std::size_t from) {
    std::string out;
    const std::size_t open = line.find('"', from);
    for (std::size_t i = open + 1; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            const char c = line[++i];
            out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
            out += line[i];
        }
    }
    return out;
}

// Just enough of the .po format for the files msgmerge writes: comments, msgid, msgid_plural,
// msgstr and msgstr[N], each possibly continued on "..." lines.
std::vector<Entry> readPo(const std::string& path) {
    std::ifstream in(path);
    std::vector<Entry> entries;
    Entry entry;
    std::string* target = nullptr;
    bool started = false;
    const auto finish = [&] {
        if (started && !entry.msgid.empty()) {
            entries.push_back(entry);
        }
        entry = Entry{};
        started = false;
        target = nullptr;
    };
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("#~", 0) == 0) {
            continue; // an obsolete text, in no catalogue
        }
        if (line.empty()) {
            finish();
        } else if (line.rfind("#:", 0) == 0) {
            std::istringstream words(line.substr(2));
            for (std::string w; words >> w;) {
                entry.locations.push_back(w);
            }
        } else if (line.rfind("#,", 0) == 0) {
            entry.fuzzy = entry.fuzzy || line.find("fuzzy") != std::string::npos;
        } else if (line.rfind("msgid_plural ", 0) == 0) {
            entry.plural = unquote(line, 12);
            target = &entry.plural;
        } else if (line.rfind("msgid ", 0) == 0) {
            if (started && !entry.msgstr.empty()) {
                finish();
            }
            started = true;
            entry.msgid = unquote(line, 5);
            target = &entry.msgid;
        } else if (line.rfind("msgstr[", 0) == 0) {
            const int form = std::stoi(line.substr(7));
            entry.msgstr[form] = unquote(line, line.find(']'));
            target = &entry.msgstr[form];
        } else if (line.rfind("msgstr ", 0) == 0) {
            entry.msgstr[-1] = unquote(line, 6);
            target = &entry.msgstr[-1];
        } else if (line.front() == '"' && target != nullptr) {
            *target += unquote(line, 0);
        }
    }
    finish();
    return entries;
}

// Each language's plural rule, written out here rather than read from its header.
const std::map<std::string, std::function<int(long)>>& grammars() {
    static const std::map<std::string, std::function<int(long)>> rules = {
        {"de", [](long n) { return n == 1 ? 0 : 1; }},
        {"es", [](long n) { return n == 1 ? 0 : 1; }},
        {"fr", [](long n) { return n > 1 ? 1 : 0; }},
        {"pt_BR", [](long n) { return n > 1 ? 1 : 0; }},
        {"ja", [](long) { return 0; }},
        {"ru",
         [](long n) {
             return n % 10 == 1 && n % 100 != 11                                    ? 0
                    : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1
                                                                                    : 2;
         }},
    };
    return rules;
}

bool fromTheGame(const Entry& e) {
    for (const std::string& where : e.locations) {
        if (where.rfind("ui/", 0) == 0) {
            return true;
        }
    }
    return false;
}

TEST(PoFiles, EveryTextOfTheGameShowsItsMsgstrInEveryLanguage) {
    std::size_t ofTheGame = 0;
    for (const Entry& e : readPo(std::string(TOVRIN_PO_DIR) + "/tovrin.pot")) {
        ofTheGame += fromTheGame(e) ? 1 : 0;
    }
    ASSERT_GT(ofTheGame, 50u) << "tovrin.pot unread";
    for (const std::string_view language : i18n::languages()) {
        if (language == "en") {
            continue;
        }
        const std::string name(language);
        ASSERT_TRUE(grammars().count(name)) << "no plural rule written for " << name;
        const std::vector<Entry> entries = readPo(std::string(TOVRIN_PO_DIR) + "/" + name + ".po");
        ASSERT_GT(entries.size(), 50u) << name << ".po unread";
        i18n::setLanguage(language);
        std::size_t checked = 0;
        for (const Entry& e : entries) {
            if (!fromTheGame(e)) {
                continue;
            }
            EXPECT_FALSE(e.fuzzy) << name << ": " << e.msgid;
            if (e.plural.empty()) {
                EXPECT_EQ(i18n::tr(e.msgid.c_str()), e.msgstr.at(-1)) << name << ": " << e.msgid;
            } else {
                for (const long n : {0L, 1L, 2L, 5L, 11L, 21L, 22L, 101L}) {
                    const int form = grammars().at(name)(n);
                    ASSERT_TRUE(e.msgstr.count(form))
                        << name << ": " << e.msgid << " form " << form;
                    EXPECT_EQ(i18n::trn(e.msgid.c_str(), e.plural.c_str(), n), e.msgstr.at(form))
                        << name << ": " << e.msgid << ", n = " << n;
                }
            }
            ++checked;
        }
        EXPECT_EQ(checked, ofTheGame) << name << ".po lacks texts of the template";
    }
    i18n::setLanguage("en");
}

} // namespace
} // namespace tovrin
