#!/bin/sh
# Takes the texts from the code into po/tovrin.pot, and merges the template into every
# language's .po, where translators find the new and changed texts marked. With --check, changes
# nothing: fails, naming them, where the template lacks a text of the code or has one the code
# no longer has.
set -eu
cd "$(dirname "$0")/.."

# extract OUTPUT: the template the code gives now.
extract() {
    grep -v '^#' po/POTFILES | grep '\.h$\|\.cpp$' |
        xgettext --files-from=- --output="$1" --from-code=UTF-8 --language=C++ \
            --keyword= --keyword=N_ --keyword=NP_:1,2 --flag=NP_:1:c-format \
            --flag=NP_:2:c-format --add-comments=TRANSLATORS: --package-name=Tovrin \
            --msgid-bugs-address=ostrevan@example.org --sort-by-file
    sed -i "s/charset=CHARSET/charset=UTF-8/" "$1"
    for file in $(grep -v '^#' po/POTFILES | grep '\.desktop\.in$'); do
        xgettext --join-existing --output="$1" --language=Desktop --keyword= \
            --keyword=GenericName --keyword=Comment --keyword=Keywords "$file"
    done
    for file in $(grep -v '^#' po/POTFILES | grep '\.xml\.in$'); do
        xgettext --join-existing --output="$1" --its=/usr/share/gettext/its/metainfo.its "$file"
    done
}

if [ "${1:-}" = --check ]; then
    fresh=$(mktemp)
    trap 'rm -f "$fresh"' EXIT
    extract "$fresh"
    status=0
    msgcmp --use-untranslated po/tovrin.pot "$fresh" || {
        echo "po/tovrin.pot lacks texts of the code: run scripts/update-po.sh" >&2
        status=1
    }
    msgcmp --use-untranslated "$fresh" po/tovrin.pot || {
        echo "po/tovrin.pot holds texts the code no longer has: run scripts/update-po.sh" >&2
        status=1
    }
    exit $status
fi

extract po/tovrin.pot
for language in $(grep -v '^#' po/LINGUAS); do
    msgmerge --quiet --update --backup=none --no-fuzzy-matching po/"$language".po po/tovrin.pot
done
