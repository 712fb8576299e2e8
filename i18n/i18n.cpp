/*
 * Reads the .mo catalogues built into the program once, on first use, into maps from each English
 * text to its translation, with both held as views into the image bytes. setLanguage points
 * `current` at one of them by name. tr and trn look texts up in it, and trn picks a plural form by
 * evaluating the catalogue's Plural-Forms expression with PluralParser. chooseLanguage matches the
 * player's locale names against the shipped catalogue names, and format fills in placeholders.
 * Wherever there is no catalogue, no entry or a header that cannot be read, the English text is
 * returned unchanged.
 */
#include "i18n.h"

#include "catalogues.h"

#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>

namespace tovrin::i18n {

namespace {

// One language's texts, read from its .mo image: each English text (a plural's singular) to
// its translation, the plural forms separated by NULs.
struct Catalogue {
    // The keys and values of `texts` are string_views into the image itself, so nothing is copied
    // and the image bytes must stay in place while the catalogue is used.
    std::string_view name;
    std::unordered_map<std::string_view, std::string_view> texts;
    // The header's text after "Plural-Forms:" up to the line's end, such as " nplurals=2; plural=n
    // != 1;".
    std::string pluralForms;
};

// Assembles the four bytes at p as a little-endian word, then reverses them when `swap` is set:
// bytes 01 02 03 04 give 0x04030201, or 0x01020304 when swapped. The caller must have checked that
// four bytes are there.
std::uint32_t word(const unsigned char* p, bool swap) {
    const std::uint32_t little = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                                 std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
    return swap ? (little >> 24 | (little >> 8 & 0xff00) | (little << 8 & 0xff0000) | little << 24)
                : little;
}

// The catalogue of a .mo image; an image that is not one gives no texts, so English.
Catalogue read(const Embedded& mo) {
    Catalogue catalogue{mo.language, {}, {}};
    const auto at = [&](std::uint32_t offset, bool swap) { return word(mo.data + offset, swap); };
    // The fixed header is 28 bytes, so a shorter image cannot be read and gives no texts.
    if (mo.size < 28) {
        return catalogue;
    }
    const std::uint32_t magic = at(0, false);
    // A magic that reads byte-reversed means the image was written in the other byte order, so
    // every later word is swapped too.
    const bool swap = magic == 0xde120495u;
    if (magic != 0x950412deu && !swap) {
        return catalogue;
    }
    // The count of strings and the offsets of the two tables. Each table entry is 8 bytes: a
    // length, then an offset.
    const std::uint32_t count = at(8, swap), originals = at(12, swap), translations = at(16, swap);
    // A string's length and offset, or nothing where they point outside the image.
    const auto string = [&](std::uint32_t table,
                            std::uint32_t i) -> std::optional<std::string_view> {
        // Computed in 64 bits so that table + 8 * i cannot wrap around past 2^32 and slip under
        // the size check.
        const std::uint64_t entry = std::uint64_t{table} + 8ull * i;
        if (entry + 8 > mo.size) {
            return std::nullopt;
        }
        const std::uint32_t length = at(static_cast<std::uint32_t>(entry), swap);
        const std::uint32_t offset = at(static_cast<std::uint32_t>(entry + 4), swap);
        // Using `>=` also requires one byte after the string, the NUL that ends it. tr and trn
        // hand out data() as a C string and depend on that NUL.
        if (std::uint64_t{offset} + length >= mo.size) {
            return std::nullopt;
        }
        return std::string_view(reinterpret_cast<const char*>(mo.data) + offset, length);
    };
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto original = string(originals, i);
        const auto translation = string(translations, i);
        if (!original || !translation) {
            // One bad entry throws away everything read so far, so a damaged image gives English
            // throughout rather than a partial translation.
            return Catalogue{mo.language, {}, {}};
        }
        // The entry with an empty original is the catalogue header. Only its Plural-Forms line is
        // kept, and the header is never added as a text.
        if (original->empty()) {
            constexpr std::string_view kKey = "Plural-Forms:";
            if (const auto p = translation->find(kKey); p != std::string_view::npos) {
                const auto value = translation->substr(p + kKey.size());
                catalogue.pluralForms = std::string(value.substr(0, value.find('\n')));
            }
            continue;
        }
        // A plural's original is "singular\0plural". Cutting it at the NUL makes the singular the
        // key that trn looks up. emplace keeps the first of any duplicate keys.
        catalogue.texts.emplace(original->substr(0, original->find('\0')), *translation);
    }
    return catalogue;
}

std::vector<Catalogue>& catalogues() {
    // A function-local static is built once, on first use. The vector is never changed afterwards,
    // so pointers into it, such as `current`, stay valid.
    static std::vector<Catalogue> all = [] {
        std::vector<Catalogue> read_;
        for (const Embedded& mo : embeddedCatalogues()) {
            read_.push_back(read(mo));
        }
        return read_;
    }();
    return all;
}

// Null means English. Otherwise it points into catalogues().
const Catalogue* current = nullptr;

// Reads a Plural-Forms expression, C's operators on 64-bit unsigned numbers (the same in every
// build, where unsigned long is not), evaluating as it goes.
class PluralParser {
public:
    // Evaluates while it parses, by recursive descent with one method per C precedence level, from
    // the conditional down to unary. Once failed_ is set it stays set, and parse() then returns
    // nothing.
    PluralParser(std::string_view text, std::uint64_t n) : text_(text), n_(n) {}

    std::optional<std::uint64_t> parse() {
        const std::uint64_t value = conditional();
        skipSpace();
        // Text left unread, as in "n 1", fails the whole expression rather than letting the
        // readable prefix count.
        if (failed_ || pos_ != text_.size()) {
            return std::nullopt;
        }
        return value;
    }

private:
    void skipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
            ++pos_;
        }
    }
    bool take(std::string_view op) {
        skipSpace();
        if (text_.substr(pos_, op.size()) != op) {
            return false;
        }
        // "<" is not the start of "<=", nor "!" of "!=".
        if (op.size() == 1 && pos_ + 1 < text_.size() && text_[pos_ + 1] == '=' &&
            (op == "<" || op == ">" || op == "!" || op == "=")) {
            return false;
        }
        pos_ += op.size();
        return true;
    }
    // Right-associative: in "a ? b : c ? d : e" the else branch is itself a conditional. Both
    // branches are parsed and evaluated, and the test only picks the result. For "n==1 ? 0 : 1"
    // with n=5, the test gives 0 and the result is 1.
    std::uint64_t conditional() {
        const Nesting nesting(*this);
        if (failed_) {
            return 0;
        }
        const std::uint64_t test = logicalOr();
        if (!take("?")) {
            return test;
        }
        const std::uint64_t yes = conditional();
        if (!take(":")) {
            failed_ = true;
            return 0;
        }
        const std::uint64_t no = conditional();
        return test != 0 ? yes : no;
    }
    std::uint64_t logicalOr() {
        std::uint64_t value = logicalAnd();
        while (take("||")) {
            const std::uint64_t right = logicalAnd();
            // Gives 0 or 1, as C does. The right side is always evaluated, because it has to be
            // parsed in any case.
            value = (value != 0 || right != 0) ? 1 : 0;
        }
        return value;
    }
    std::uint64_t logicalAnd() {
        std::uint64_t value = equality();
        while (take("&&")) {
            const std::uint64_t right = equality();
            value = (value != 0 && right != 0) ? 1 : 0;
        }
        return value;
    }
    std::uint64_t equality() {
        std::uint64_t value = relation();
        for (;;) {
            if (take("==")) {
                // Chains fold from the left as in C: "1 == 1 == 1" is (1 == 1) == 1, which gives
                // 1.
                value = value == relation() ? 1 : 0;
            } else if (take("!=")) {
                value = value != relation() ? 1 : 0;
            } else {
                return value;
            }
        }
    }
    std::uint64_t relation() {
        std::uint64_t value = sum();
        for (;;) {
            if (take("<=")) {
                value = value <= sum() ? 1 : 0;
            } else if (take(">=")) {
                value = value >= sum() ? 1 : 0;
            } else if (take("<")) {
                value = value < sum() ? 1 : 0;
            } else if (take(">")) {
                value = value > sum() ? 1 : 0;
            } else {
                return value;
            }
        }
    }
    std::uint64_t sum() {
        std::uint64_t value = product();
        for (;;) {
            if (take("+")) {
                // Unsigned arithmetic wraps modulo 2^64, so "0 - 1" gives the largest value rather
                // than -1, and it does so identically on every build.
                value += product();
            } else if (take("-")) {
                value -= product();
            } else {
                return value;
            }
        }
    }
    std::uint64_t product() {
        std::uint64_t value = unary();
        for (;;) {
            // `divide` is tried only when `times` failed, so exactly one operator is consumed per
            // round. A failed take leaves pos_ after any blanks but before the operator.
            const bool times = take("*");
            const bool divide = !times && take("/");
            if (!times && !divide && !take("%")) {
                return value;
            }
            const std::uint64_t right = unary();
            if (times) {
                value *= right;
            } else if (right == 0) {
                failed_ = true;
                return 0;
            } else {
                value = divide ? value / right : value % right;
            }
        }
    }
    std::uint64_t unary() {
        const Nesting nesting(*this);
        if (failed_) {
            return 0;
        }
        if (take("!")) {
            return unary() == 0 ? 1 : 0;
        }
        if (take("(")) {
            const std::uint64_t value = conditional();
            if (!take(")")) {
                failed_ = true;
            }
            return value;
        }
        skipSpace();
        if (pos_ < text_.size() && text_[pos_] == 'n') {
            ++pos_;
            return n_;
        }
        if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            std::uint64_t value = 0;
            while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
                // Digits build up in 64 bits, so a literal too long for that wraps around rather
                // than failing.
                value = value * 10 + static_cast<std::uint64_t>(text_[pos_++] - '0');
            }
            return value;
        }
        failed_ = true;
        // Moving to the end makes every enclosing loop stop taking tokens, so the failure unwinds
        // without reading any further.
        pos_ = text_.size();
        return 0;
    }

    // Each bracket, "!" or "?" goes one level deeper into the parser's own recursion: a real
    // expression nests a few levels, a made-up one must fail rather than overflow the stack.
    static constexpr int kMaxNesting = 1000;
    struct Nesting {
        // Counts one level on entry and uncounts it on scope exit, however the method returns.
        // Past the limit it marks failure and skips to the end, like a syntax error.
        explicit Nesting(PluralParser& p) : parser(p) {
            if (++parser.nesting_ > kMaxNesting) {
                parser.failed_ = true;
                parser.pos_ = parser.text_.size();
            }
        }
        ~Nesting() { --parser.nesting_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        PluralParser& parser;
    };

    std::string_view text_;
    std::size_t pos_ = 0;
    std::uint64_t n_;
    bool failed_ = false;
    int nesting_ = 0;
};

// The value of `key` in "nplurals=3; plural=...;": up to the ";" that ends it.
std::optional<std::string_view> field(std::string_view header, std::string_view key) {
    // A match must open the header or follow ';' or a blank, so looking up "plural" skips the one
    // inside "nplurals". Spaces may come before '='. For "nplurals=2; plural=n != 1;" the key
    // "plural" gives "n != 1".
    std::size_t p = 0;
    while ((p = header.find(key, p)) != std::string_view::npos) {
        const bool atStart = p == 0 || header[p - 1] == ';' ||
                             std::isspace(static_cast<unsigned char>(header[p - 1]));
        std::size_t q = p + key.size();
        while (q < header.size() && header[q] == ' ') {
            ++q;
        }
        if (atStart && q < header.size() && header[q] == '=') {
            const auto value = header.substr(q + 1);
            return value.substr(0, value.find(';'));
        }
        // Steps past a rejected match and searches again.
        p += key.size();
    }
    return std::nullopt;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace

std::span<const std::string_view> languages() {
    // Built once: "en" first, then each embedded catalogue's name in the order they are listed.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all{"en"};
        for (const Embedded& mo : embeddedCatalogues()) {
            all.push_back(mo.language);
        }
        return all;
    }();
    return names;
}

std::string chooseLanguage(std::span<const std::string> preferred) {
    for (const std::string& tag : preferred) {
        // "de_DE.UTF-8@euro", "pt-BR", "zh-Hant-TW": the language, and a region if there is one.
        const std::string_view plain = std::string_view(tag).substr(0, tag.find_first_of(".@"));
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= plain.size(); ++i) {
            if (i == plain.size() || plain[i] == '-' || plain[i] == '_') {
                parts.push_back(lower(plain.substr(start, i - start)));
                start = i + 1;
            }
        }
        // `parts` always holds at least one entry, because the loop pushes a part when i reaches
        // the end.
        const std::string& lang = parts.front();
        // An empty, "C" or "POSIX" locale names no language, so the next preferred one is tried.
        if (lang.empty() || lang == "c" || lang == "posix") {
            continue;
        }
        std::string region;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            if (parts[i].size() == 2 || parts[i].size() == 3) {
                region = parts[i];
                break;
            }
        }
        const auto named = [&](std::string_view name) { return lower(name); };
        // Three passes in turn. First the exact language and region ("pt-BR" finds "pt_BR"). Then
        // the bare language ("de_DE" finds "de"). Then any region of the language ("pt" finds
        // "pt_BR"). "en" matches in the second pass, so English listed first ends the search.
        for (const std::string_view name : languages()) {
            if (!region.empty() && named(name) == lang + "_" + region) {
                return std::string(name);
            }
        }
        for (const std::string_view name : languages()) {
            if (named(name) == lang) {
                return std::string(name);
            }
        }
        for (const std::string_view name : languages()) {
            if (named(name).starts_with(lang + "_")) {
                return std::string(name);
            }
        }
    }
    return "en";
}

void setLanguage(std::string_view language) {
    // Resets to English first, so an unknown name leaves English in place. If two catalogues share
    // a name, the later one wins.
    current = nullptr;
    for (const Catalogue& catalogue : catalogues()) {
        if (catalogue.name == language) {
            current = &catalogue;
        }
    }
}

std::string_view language() {
    return current != nullptr ? current->name : std::string_view("en");
}

// "pt_BR" becomes "pt-BR".
std::string languageTag() {
    std::string tag(language());
    for (char& c : tag) {
        c = c == '_' ? '-' : c;
    }
    return tag;
}

const char* tr(const char* text) {
    if (current == nullptr) {
        return text;
    }
    // The lookup hashes the text's characters up to its NUL. An empty translation keeps the
    // English text.
    const auto found = current->texts.find(text);
    // The translation is followed by a NUL in the image.
    return found == current->texts.end() || found->second.empty() ? text : found->second.data();
}

const char* trn(const char* singular, const char* plural, long n) {
    // The English fallback follows English's own rule: the singular only when n is exactly 1.
    const char* english = n == 1 ? singular : plural;
    if (current == nullptr) {
        return english;
    }
    const auto found = current->texts.find(singular);
    // -1 where the header lacks Plural-Forms or it cannot be read, which keeps the English text.
    const int form = pluralForm(current->pluralForms, n);
    if (found == current->texts.end() || form < 0) {
        return english;
    }
    std::string_view forms = found->second;
    // Skips `form` NUL-separated forms: in "Datei\0Dateien", form 1 gives "Dateien". A form that
    // is missing or empty falls back to English.
    for (int i = 0; i < form; ++i) {
        const auto end = forms.find('\0');
        if (end == std::string_view::npos) {
            return english;
        }
        forms.remove_prefix(end + 1);
    }
    return forms.empty() || forms.front() == '\0' ? english : forms.data();
}

// `next` counts the placeholders without a number, and positional ones do not advance it. "%2$s of
// %1$s" with {"a","b"} gives "b of a", and "%s and %s" gives "a and b".
std::string format(std::string_view message, std::initializer_list<std::string_view> args) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < message.size(); ++i) {
        // A '%' at the very end is copied as it stands.
        if (message[i] != '%' || i + 1 == message.size()) {
            out += message[i];
            continue;
        }
        if (message[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        std::size_t index = next;
        bool positional = false;
        if (std::isdigit(static_cast<unsigned char>(message[j]))) {
            std::size_t number = 0;
            while (j < message.size() && std::isdigit(static_cast<unsigned char>(message[j]))) {
                number = number * 10 + static_cast<std::size_t>(message[j++] - '0');
            }
            // "%0$s" and digits without a '$' are not placeholders. Setting j to the end makes the
            // test below fail, so the '%' is copied and the digits follow as plain text.
            if (j < message.size() && message[j] == '$' && number > 0) {
                index = number - 1;
                positional = true;
                ++j;
            } else {
                j = message.size(); // not a placeholder
            }
        }
        // A placeholder with no argument, such as "%3$s" given two arguments, stays as written. %d
        // inserts the argument text just as %s does.
        if (j < message.size() && (message[j] == 's' || message[j] == 'd') && index < args.size()) {
            out += *(args.begin() + index);
            next = positional ? next : next + 1;
            i = j;
        } else {
            out += message[i];
        }
    }
    return out;
}

CatalogueImage readCatalogueImage(std::span<const unsigned char> image) {
    // Runs the game's own reader under an empty language name, then copies each pair into strings,
    // in unordered_map order, which is unspecified.
    const Catalogue catalogue = read(Embedded{"", image.data(), image.size()});
    CatalogueImage read_{{}, catalogue.pluralForms};
    for (const auto& [text, translation] : catalogue.texts) {
        read_.texts.emplace_back(text, translation);
    }
    return read_;
}

int pluralForm(std::string_view header, long n) {
    const auto count = field(header, "nplurals");
    const auto expression = field(header, "plural");
    if (!count || !expression) {
        return -1;
    }
    // nplurals is parsed as an expression with n=0, so a plain number reads correctly. A form at
    // or above it is rejected. With "nplurals=2; plural=n != 1;", n=1 gives 0 and n=3 gives 1.
    const auto nplurals = PluralParser(*count, 0).parse();
    // A negative n converts modulo 2^64, so -1 is treated as the largest value.
    const auto form = PluralParser(*expression, static_cast<std::uint64_t>(n)).parse();
    // A count of forms past what an int holds would turn a form's index negative.
    if (!nplurals || !form || *form >= *nplurals ||
        *form > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        return -1;
    }
    return static_cast<int>(*form);
}

} // namespace tovrin::i18n
