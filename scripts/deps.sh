#!/bin/sh
# Installs whichever of the named Debian or Ubuntu packages are missing, saying in one line
# what it installs; the package manager's own output goes to a log that is kept, and named,
# only when the install fails.
set -eu

if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "Not a Debian or Ubuntu system: make sure the equivalents of these are installed: $*" >&2
    exit 0
fi

missing=""
for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
log=$(mktemp "${TMPDIR:-/tmp}/tovrin-apt.XXXXXX")
echo "Installing:$missing"
# shellcheck disable=SC2086 # one word per package
if ! { $sudo apt-get -o DPkg::Lock::Timeout=600 update &&
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y \
        --no-install-recommends $missing; } >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "Installing the packages above failed; the whole log is $log" >&2
    exit 1
fi
rm -f "$log"
