#!/bin/sh
# Checks the manifest embedded in a built Windows program, read back with wrestool: well formed,
# the one the loader reads (type 24, name 1), and declaring what Wine ignores but Windows needs:
# per-monitor DPI awareness (else Windows stretches the window as a bitmap and blurs the board
# above 100 %), common controls 6 and the supported Windows versions.
#   exe_manifest_test.sh PROGRAM.exe
set -eu
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

names=$(wrestool -l --type=24 "$exe" | sed -n 's/.*--name=\([^ ]*\) .*/\1/p' | tr '\n' ' ')
[ "$names" = "1 " ] || fail "manifests named '$names' in $exe, not one named 1"
wrestool -x --raw --type=24 --name=1 "$exe" >"$work/manifest.xml"

# One line per element: its path, {namespace} (xmlns inherited where the element has none),
# attributes and text. Fails on a tag that is not closed, or closed by another name.
awk 'BEGIN { RS = "\001" }
function bad(why) { print "malformed: " why; failed = 1; exit 1 }
{
    s = $0
    sub(/^\357\273\277/, "", s) # a UTF-8 byte order mark
    depth = 0; roots = 0
    while ((i = index(s, "<")) > 0) {
        text = substr(s, 1, i - 1)
        if (depth > 0) content[depth] = content[depth] text
        else if (text ~ /[^ \t\r\n]/) bad("text outside the root element")
        s = substr(s, i)
        if (substr(s, 1, 4) == "<!--") {
            if (!(j = index(s, "-->"))) bad("a comment is not closed")
            s = substr(s, j + 3); continue
        }
        if (substr(s, 1, 2) == "<?") {
            if (!(j = index(s, "?>"))) bad("a declaration is not closed")
            s = substr(s, j + 2); continue
        }
        if (!(j = index(s, ">"))) bad("a tag is not closed")
        tag = substr(s, 2, j - 2); s = substr(s, j + 1)
        gsub(/[ \t\r\n]+/, " ", tag)
        if (substr(tag, 1, 1) == "/") {
            name = substr(tag, 2); sub(/ $/, "", name)
            if (depth == 0 || name != element[depth]) bad("</" name "> closes <" element[depth] ">")
            emit(depth--); roots += depth == 0; continue
        }
        empty = sub(/ ?\/$/, "", tag)
        name = tag; sub(/ .*/, "", name)
        attributes = substr(tag, length(name) + 2)
        if (depth == 0 && roots > 0) bad("a second root element <" name ">")
        depth++
        element[depth] = name; path[depth] = path[depth - 1] "/" name
        namespace[depth] = namespace[depth - 1]
        if (match(" " attributes, / xmlns="[^"]*"/))
            namespace[depth] = substr(" " attributes, RSTART + 8, RLENGTH - 9)
        attribute[depth] = attributes; content[depth] = ""
        if (empty) { emit(depth--); roots += depth == 0 }
    }
    if (depth > 0) bad("<" element[depth] "> is not closed")
    if (s ~ /[^ \t\r\n]/) bad("text after the root element")
    if (roots != 1) bad("no root element")
}
function emit(d, value) {
    value = content[d]; gsub(/^[ \t\r\n]+|[ \t\r\n]+$/, "", value)
    print path[d] " {" namespace[d] "} " attribute[d] " = " value
}
END { exit failed }' "$work/manifest.xml" >"$work/elements" || fail "$(tail -n 1 "$work/elements")"

# element PATH NAMESPACE: the element's attributes and text; fails unless there is one.
element() {
    found=$(awk -v at="$1 {$2} " 'index($0, at) == 1' "$work/elements")
    [ "$(echo "$found" | grep -c .)" -eq 1 ] || fail "not one element $1 in namespace $2"
    echo "${found#"$1 {$2} "}"
}
has() { # what value pattern
    echo "$2" | grep -Eq "$3" || fail "$1: '$2'"
    echo "ok: $1"
}

asm=urn:schemas-microsoft-com:asm.v1
has "an assembly manifest of version 1.0" "$(element /assembly $asm)" 'manifestVersion="1\.0"'

settings=/assembly/application/windowsSettings
element $settings urn:schemas-microsoft-com:asm.v3 >/dev/null
# Windows 10 1607 and later read dpiAwareness, a list tried in order; older ones read dpiAware.
has "per-monitor DPI awareness, v2 first" \
    "$(element $settings/dpiAwareness http://schemas.microsoft.com/SMI/2016/WindowsSettings)" \
    '= *[Pp][Ee][Rr][Mm][Oo][Nn][Ii][Tt][Oo][Rr][Vv]2 *(,|$)'
has "per-monitor DPI awareness where dpiAwareness is not read" \
    "$(element $settings/dpiAware http://schemas.microsoft.com/SMI/2005/WindowsSettings)" \
    '= *([Tt]rue/[Pp][Mm]|[Pp]er [Mm]onitor)$'

controls=$(element /assembly/dependency/dependentAssembly/assemblyIdentity $asm)
for attribute in 'type="win32"' 'name="Microsoft\.Windows\.Common-Controls"' \
    'version="6\.0\.0\.0"' 'publicKeyToken="6595b64144ccf1df"' \
    'processorArchitecture="(\*|amd64)"'; do
    has "common controls 6: $attribute" "$controls" "(^| )$attribute( |$)"
done

has "supported on Windows 10 and 11" \
    "$(element /assembly/compatibility/application/supportedOS \
        urn:schemas-microsoft-com:compatibility.v1)" \
    '(^| )Id="\{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a\}"'
