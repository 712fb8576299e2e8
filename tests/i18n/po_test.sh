#!/bin/sh
# The translations' sources, run from the top of the source tree: the template holds every
# text of the code and no other; every shipped language passes msgfmt's checks and translates
# every text of the template, none of them fuzzy.
set -u
status=0

sh scripts/update-po.sh --check || status=1

for language in $(grep -v '^#' po/LINGUAS); do
    po=po/$language.po
    if ! msgfmt --check --output-file=/dev/null "$po"; then
        echo "$po: msgfmt --check fails" >&2
        status=1
    fi
    if ! msgcmp "$po" po/tovrin.pot; then
        echo "$po: lacks texts of po/tovrin.pot: run scripts/update-po.sh and translate them" >&2
        status=1
    fi
    for kind in untranslated only-fuzzy; do
        left=$(msgattrib --"$kind" --no-obsolete "$po" | grep -c '^msgid ')
        # msgattrib prints the header's empty msgid along with whatever it found.
        if [ "$left" -gt 1 ]; then
            echo "$po: $((left - 1)) texts are $kind" >&2
            msgattrib --"$kind" --no-obsolete "$po" | grep -A1 '^msgid ' | tail -n +3 >&2
            status=1
        fi
    done
done
[ $status -eq 0 ] && echo "po: the template matches the code, and every language translates it all"
exit $status
