#!/bin/sh
# Ends in one line, before anything is built, when the Node that would run the page tests is older
# than they need: the highest floor among the Node versions that the locked packages declare, and
# 18.11 for the test runner's --test-name-pattern.
#   need_node.sh NODE
set -eu
node=$1
lock=$(dirname "$0")/package-lock.json

if ! command -v "$node" >/dev/null 2>&1; then
    echo "The page tests need Node.js, and there is no $node on the PATH" >&2
    exit 1
fi
have=$("$node" --version | sed 's/^v//')
# Plain ES5, as any Node reads it. A range other than ">=X" is not guessed at.
need=$("$node" -e '
    var lock = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
    var floor = [18, 11, 0], bad = [];
    Object.keys(lock.packages).forEach(function (name) {
        var range = ((lock.packages[name].engines || {}).node || ">=0").replace(/\s+/g, "");
        var m = /^>=(\d+)(?:\.(\d+))?(?:\.(\d+))?$/.exec(range);
        if (!m) return bad.push(name + " wants Node " + range);
        var at = [Number(m[1]), Number(m[2] || 0), Number(m[3] || 0)];
        for (var i = 0; i < 3 && at[i] === floor[i]; ++i) {}
        if (i < 3 && at[i] > floor[i]) floor = at;
    });
    if (bad.length) {
        console.error(process.argv[1] + ": cannot read these ranges: " + bad.join("; "));
        process.exit(2);
    }
    console.log(floor.join("."));
' "$lock")
shown=$(echo "$need" | sed -E 's/(\.0)+$//')

# Field by field as numbers: as text, 9.0 would pass for newer than 18.11.
older() {
    old_ifs=$IFS
    IFS=.
    # shellcheck disable=SC2086 # split on the dots
    set -- $1 $2
    IFS=$old_ifs
    [ "$1" -lt "$4" ] || { [ "$1" -eq "$4" ] && { [ "$2" -lt "$5" ] ||
        { [ "$2" -eq "$5" ] && [ "$3" -lt "$6" ]; }; }; }
}

if ! echo "$have" | grep -Eq '^[0-9]+\.[0-9]+\.[0-9]+$'; then
    echo "The page tests need Node.js $shown or later; $node --version says \"$have\"" >&2
    exit 1
fi
if older "$have" "$need"; then
    echo "The page tests need Node.js $shown or later; this is Node.js $have" >&2
    exit 1
fi
