// The player's language: the catalogues built into the program from po/, and the one lookup
// every front-end reads its texts through. English, the texts in the code, needs no catalogue;
// a text a catalogue lacks stays English.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Mark a text for the template (po/tovrin.pot) where it is defined, to be translated where it
// is shown: N_ for one text, NP_ for a singular and its plural.
#define N_(text) text
#define NP_(singular, plural) singular, plural

namespace tovrin::i18n {

// The languages shipped, by their catalogue names ("de", "pt_BR"), English first.
std::span<const std::string_view> languages();

// The first of the player's languages, best first, that is shipped: POSIX names ("de_DE.UTF-8",
// "pt_BR") and BCP 47 tags ("de-DE", "pt-BR") alike; a region the catalogues lack takes its
// language's catalogue. "en" where none is shipped, or English comes first.
std::string chooseLanguage(std::span<const std::string> preferred);

// Makes `language`, one of languages(), the one texts are shown in; anything else is English.
void setLanguage(std::string_view language);
// The language set, by catalogue name, and as a BCP 47 tag for a page's lang ("pt-BR").
std::string_view language();
std::string languageTag();

// A text in the language set (gettext), and a count's text in the language's plural form for
// n (ngettext): the English itself where the catalogue has no translation of it.
const char* tr(const char* text);
const char* trn(const char* singular, const char* plural, long n);

// A message with its placeholders filled in: %1$s, %2$d … by position (a translation may
// reorder them), %s and %d in turn, %% a percent sign. The arguments are given as text.
std::string format(std::string_view message, std::initializer_list<std::string_view> args);

// The index of a Plural-Forms expression's form for n; -1 where the expression cannot be read.
// Exposed for tests.
int pluralForm(std::string_view expression, long n);

// A .mo image read as the game reads its own catalogues: each text with its translation (a
// plural's forms split by NULs), and the Plural-Forms header; an image that is no catalogue gives
// no texts. Exposed for tests.
struct CatalogueImage {
    std::vector<std::pair<std::string, std::string>> texts;
    std::string pluralForms;
};
CatalogueImage readCatalogueImage(std::span<const unsigned char> image);

} // namespace tovrin::i18n
