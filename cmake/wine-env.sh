# Sourced by every script that runs Tovrin's Windows build under Wine, with WINEPREFIX set:
# the environment they share, and wine_prefix LOADER, which makes the prefix on first use.
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installers on a prefix's first start, and no menu entries or file
# associations written into the user's desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine's server keeps its socket in a new folder under TMPDIR each time it starts: beside the
# prefix, so that it goes with it.
export TMPDIR="$WINEPREFIX.tmp"
mkdir -p "$TMPDIR"

# One prefix serves every run; runs that start together must not both make it.
wine_prefix() {
    mkdir -p "$(dirname "$WINEPREFIX")"
    flock "$WINEPREFIX.lock" sh -c '
        [ -f "$WINEPREFIX/system.reg" ] && exit 0
        "$1" wineboot --init >"$WINEPREFIX.boot.log" 2>&1 </dev/null
        "$(dirname "$1")/wineserver" -w
    ' sh "$1"
}
