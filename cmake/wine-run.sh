#!/bin/sh
# Runs a Windows program under Wine for CTest, in the build folder's own Wine prefix:
#   wine-run.sh LOADER PREFIX PROGRAM [ARGUMENT...]
# LOADER is Debian's wine64 loader (not on the PATH); its wineserver sits beside it. The
# prefix is made on first use. Output goes through files, since the Wine server would keep a
# pipe open after the program ends, and the server is waited for before this script ends.
set -u
loader=$1
export WINEPREFIX="$2"
shift 2
server=$(dirname "$loader")/wineserver
. "$(dirname "$0")/wine-env.sh"
wine_prefix "$loader"

out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
# A server that ends as soon as its last program has, so that waiting for it takes no time.
"$server" -p0 >/dev/null 2>&1 </dev/null || true
# In the background, so that a stop from outside (a CTest timeout) ends it and its server.
"$loader" "$@" >"$out" 2>"$err" </dev/null &
program=$!
trap 'kill "$program" 2>/dev/null; "$server" -k 2>/dev/null; exit 1' INT TERM
status=0
wait "$program" || status=$?
"$server" -w
cat "$out"
cat "$err" >&2
exit $status
