#!/bin/sh
# Starts a face's program with --help, --version and wrong arguments, without a display, in
# English and in German, and checks its answers: the catalogue's texts, exit statuses 0, 0 and 2,
# and for a wrong argument one line on standard error that names it and --help, and nothing on
# standard output. A program that reached for a window would fail here without a display.
#   options_test.sh SOURCE VERSION NAME KIND PROGRAM...
# NAME is the program's name as its texts give it; KIND says how the player's language is set:
# qt (LANGUAGE) or wine (the locale, which Wine reads; made with localedef).
set -u
source=$1
version=$2
name=$3
kind=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# translation LANGUAGE ENGLISH: the catalogue's text, the English itself for en.
translation() {
    if [ "$1" = en ]; then
        printf '%s\n' "$2"
        return
    fi
    msggrep --msgid --fixed-strings --regexp="$2" "$source/po/$1.po" |
        msgexec --input=- sh -c 'if [ "$MSGEXEC_MSGID" = "$0" ]; then cat; echo; fi' "$2"
}
# fill TEXT FIRST [SECOND]: the placeholders filled in, as the program fills them.
fill() {
    awk -v t="$1" -v a="$2" -v b="${3:-}" '
        function put(s, key, value,    i, out) {
            out = ""
            while ((i = index(s, key)) > 0) {
                out = out substr(s, 1, i - 1) value
                s = substr(s, i + length(key))
            }
            return out s
        }
        BEGIN { print put(put(put(t, "%1$s", a), "%2$s", b), "%s", a) }'
}

# run ARGUMENT...: the answer in $work/out and $work/err, the exit status in $status.
run() {
    status=0
    # shellcheck disable=SC2086 # one word per variable
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE $language_env \
        timeout 60 "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
}

for language in en de; do
    case $kind in
    qt) language_env="LANGUAGE=$language LC_ALL=C.UTF-8" ;;
    *)
        locale=en_US.UTF-8
        [ $language = de ] && locale=de_DE.UTF-8
        mkdir -p "$work/locales"
        localedef -c -i "${locale%.UTF-8}" -f UTF-8 "$work/locales/$locale" >/dev/null 2>&1
        [ -d "$work/locales/$locale" ] || { fail "cannot make the locale $locale"; continue; }
        language_env="LOCPATH=$work/locales LC_ALL=$locale"
        ;;
    esac

    run "$@" --help
    usage=$(fill "$(translation $language "Usage: %s [--help | --version]")" "$name")
    option=$(translation $language "show this help and exit")
    if [ $status -ne 0 ] || [ -s "$work/err" ]; then
        fail "$language: --help: exit status $status, errors: $(cat "$work/err")"
    elif [ "$(head -n 1 "$work/out")" != "$usage" ] ||
        ! grep -qxF "  --help     $option" "$work/out"; then
        fail "$language: --help does not say '$usage' and '$option': $(cat "$work/out")"
    else
        echo "$language: --help: $usage"
    fi

    run "$@" --version
    licence=$(translation $language "This is free software under the MIT licence: you may use, \
copy, change and share it. It comes with no warranty.")
    if [ $status -ne 0 ] || [ -s "$work/err" ]; then
        fail "$language: --version: exit status $status, errors: $(cat "$work/err")"
    elif [ "$(head -n 2 "$work/out")" != "$(printf 'Tovrin %s\nCopyright (c) 2026 Ostrevan' \
        "$version")" ] || ! grep -qxF "$licence" "$work/out"; then
        fail "$language: --version is not Tovrin $version, its copyright and licence: $(cat "$work/out")"
    else
        echo "$language: --version: $(head -n 1 "$work/out")"
    fi

    # The arguments, and the one the error names: the first that is wrong, where no --help or
    # --version comes before it.
    wrong=$(translation $language "%1\$s: '%2\$s' is not an option; see '%1\$s --help'.")
    qt_only=""
    [ "$kind" = qt ] && qt_only="-style fusion --reverse --nonsense|--nonsense"
    while IFS='|' read -r arguments named; do
        [ -n "$arguments" ] || continue
        # shellcheck disable=SC2086 # one word per argument
        run "$@" $arguments
        expected=$(fill "$wrong" "$name" "$named")
        if [ $status -ne 2 ] || [ -s "$work/out" ] || [ "$(cat "$work/err")" != "$expected" ]; then
            fail "$language: '$arguments': exit status $status, output '$(cat "$work/out")', \
errors '$(cat "$work/err")'; expected 2 and '$expected'"
        else
            echo "$language: '$arguments': $expected"
        fi
    done <<EOF
--bogus|--bogus
extra|extra
--help=1|--help=1
-help|-help
--bogus --help|--bogus
$qt_only
EOF
    run "$@" --version --bogus
    if [ $status -ne 0 ] || [ "$(head -n 1 "$work/out")" != "Tovrin $version" ]; then
        fail "$language: '--version --bogus' does not answer with the version"
    fi
done
[ $failures -eq 0 ] || exit 1
echo "every answer as expected"
