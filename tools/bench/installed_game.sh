#!/usr/bin/env bash
# Installs the release build into a fresh prefix, gives the size of what is installed, and starts the game from there
# (no display server: SDL's offscreen driver; no sound device) for a few seconds, then ends it as closing the window
# does. Exits non-zero if the game does not start, draw and end cleanly from its prefix.
# Run: tools/bench/installed_game.sh [PREFIX]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=${1:-$work/prefix}
seconds=8

cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release -j2 --target tallyball >/dev/null
rm -rf "$prefix"
cmake --install build/release --prefix "$prefix" >/dev/null
echo "installed into $prefix: $(du -sb "$prefix" | cut -f1) bytes ($(du -sh "$prefix" | cut -f1)), of them the program $(stat -c %s "$prefix/bin/tallyball") bytes"

# Out of the source tree and away from the build folder, so that nothing but the prefix can serve it.
cd "$work"
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null TALLYBALL_VERBOSE=1 \
    "$prefix/bin/tallyball" --data-dir "$work/data" >"$work/log" 2>&1 &
game=$!
sleep "$seconds"
kill -TERM "$game"
status=0
wait "$game" || status=$?
if grep -q "Drawing with" "$work/log" && ! grep -q "Missing asset" "$work/log" && [[ $status == 0 ]]; then
    echo "the installed game ran for ${seconds} s from its prefix and ended with status 0"
else
    echo "the installed game failed (status $status):" >&2
    cat "$work/log" >&2
    exit 1
fi
