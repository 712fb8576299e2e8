#!/bin/sh
# Installs the built game into a temporary prefix, checks every file a desktop needs, that the
# menu entry, the metainfo and the icons name each other and the program, and the validators'
# verdicts; then starts the program the menu entry names and ends it with Esc.
set -eu
build=$1
here=$(dirname "$0")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
while read -r file; do
    [ -f "$prefix/$file" ] || fail "$file was not installed"
    echo "installed $file"
done <"$here/installed_files.txt"

# One id names the desktop entry, the metainfo file, the component and the icon.
entry=$(ls "$prefix"/share/applications/*.desktop)
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml)
id=$(basename "$entry" .desktop)
[ "$(basename "$metainfo" .metainfo.xml)" = "$id" ] || fail "metainfo file $metainfo is not named $id"
component=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
[ "$component" = "$id" ] || fail "metainfo <id> is '$component', not $id"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ "$launchable" = "$id.desktop" ] || fail "metainfo launches '$launchable', not $id.desktop"
echo "id $id names the entry, the metainfo, its component and what it launches"

value() { sed -n "s/^$1=//p" "$entry"; }
case ";$(value Categories)" in
*";Game;"*) echo "listed under Games: $(value Categories)" ;;
*) fail "Categories '$(value Categories)' do not put it under Games" ;;
esac
icon=$(value Icon)
for file in scalable/apps/$icon.svg 48x48/apps/$icon.png 256x256/apps/$icon.png; do
    [ -f "$prefix/share/icons/hicolor/$file" ] || fail "no icon $file for Icon=$icon"
done
echo "Icon=$icon is installed"

# The entry must start the installed program: its Exec, found the way a desktop finds it.
program=$(value Exec | cut -d' ' -f1)
case "$program" in
/*) [ "$program" = "$prefix/bin/$(basename "$program")" ] || fail "Exec=$program is not installed" ;;
*) program=$prefix/bin/$program ;;
esac
[ -x "$program" ] || fail "Exec names $(value Exec | cut -d' ' -f1), which is not an installed program"
echo "Exec runs $program"

# The entry and the metainfo speak every language of the catalogue, as it translates them.
po=$here/../../po
translation() { # LANGUAGE ENGLISH: the catalogue's translation
    msggrep --msgid --fixed-strings --regexp="$2" "$po/$1.po" |
        msgexec --input=- sh -c 'if [ "$MSGEXEC_MSGID" = "$0" ]; then cat; fi' "$2"
}
summary() { sed -n "s|.*<summary$1>\(.*\)</summary>.*|\1|p" "$metainfo"; }
paragraphs() { grep -c "<p$1>" "$metainfo"; }
for language in $(grep -v '^#' "$po/LINGUAS"); do
    for key in GenericName Comment Keywords; do
        want=$(translation "$language" "$(value $key)")
        [ -n "$want" ] || fail "the catalogue $language.po does not translate $key"
        [ "$(value "$key\[$language\]")" = "$want" ] ||
            fail "$key[$language] is '$(value "$key\[$language\]")', not '$want'"
    done
    [ "$(summary " xml:lang=\"$language\"")" = "$(translation "$language" "$(summary "")")" ] ||
        fail "the metainfo's summary in $language is not the catalogue's"
    [ "$(paragraphs " xml:lang=\"$language\"")" -eq "$(paragraphs "")" ] ||
        fail "the metainfo's description is not all in $language"
    echo "the entry and the metainfo in $language: $(value "GenericName\[$language\]")"
done

desktop-file-validate "$entry"
echo "desktop-file-validate: no complaints"
appstreamcli validate --no-net "$metainfo"

sh "$here/../qt/real_window_test.sh" "$program"
