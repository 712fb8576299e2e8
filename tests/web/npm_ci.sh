#!/bin/sh
# Installs Playwright and axe-core as the lock file pins them, with npm's cache beside them and no
# browser of Playwright's own. npm's output goes to a log; when the install fails, its first lines
# say why (the last are a stack trace or npm's usage) and one more names the log.
#   npm_ci.sh NPM FOLDER
set -eu
npm=$1
modules=$2
mkdir -p "$modules"
cp "$(dirname "$0")/package.json" "$(dirname "$0")/package-lock.json" "$modules"
log=$modules/npm-ci.log
# --engine-strict: a package that declares no support for this Node is an error, not a warning.
if ! PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 "$npm" ci --prefix "$modules" --cache "$modules/cache" \
    --engine-strict --no-audit --no-fund >"$log" 2>&1; then
    grep -v -E '^npm (error|ERR!)( *$|  +at )' "$log" | head -n 6 >&2
    echo "npm ci failed installing Playwright and axe-core; its log is $log" >&2
    exit 1
fi
