#!/usr/bin/env bash
# The game in a real window under a virtual X server: its frame rate and processor use on the title screen, in play
# and out of sight (bench_real_window), once iconified by a window manager and once unmapped with none, and the X
# server's own processor use.
# Run: tools/bench/real_window.sh [--seconds 20] [--size 540x960]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
server=
manager=
cleanup() {
    [[ -n $manager ]] && kill "$manager" 2>/dev/null || true
    [[ -n $server ]] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release -j2 --target bench_real_window >/dev/null

# The first free display number.
number=90
while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do number=$((number + 1)); done
Xvfb ":$number" -screen 0 1280x1280x24 -nolisten tcp >"$work/server.log" 2>&1 &
server=$!
export DISPLAY=":$number"
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
# twm's own configuration asks for fonts that a bare server lacks; the server's built-in one serves.
printf '%s "fixed"\n' TitleFont ResizeFont MenuFont IconFont IconManagerFont >"$work/twmrc"
printf 'RandomPlacement\nUsePPosition "on"\n' >>"$work/twmrc"
twm -f "$work/twmrc" >"$work/manager.log" 2>&1 &
manager=$!
sleep 1

server_ticks() { awk '{print $14 + $15}' "/proc/$server/stat"; }
# Once with the window manager, which iconifies the window; once without, where the window is unmapped.
status=0
for run in minimise windowunmap; do
    if [[ $run == windowunmap ]]; then
        kill "$manager"
        wait "$manager" 2>/dev/null || true
        manager=
    fi
    echo "== out of sight by $run"
    ticks_before=$(server_ticks)
    start=$(date +%s.%N)
    rm -rf "$work/data"
    build/release/bin/bench_real_window --data-dir "$work/data" --ways "$run" "$@" 2>"$work/game.log" || status=$?
    elapsed=$(echo "$(date +%s.%N) - $start" | bc)
    ticks=$(($(server_ticks) - ticks_before))
    echo "X server: $(echo "scale=1; $ticks * 100 / $(getconf CLK_TCK) / $elapsed" | bc)% of one core over ${elapsed%.*} s"
    if [[ $status != 0 ]]; then
        echo "bench_real_window failed (status $status):" >&2
        tail -20 "$work/game.log" >&2
        exit "$status"
    fi
done
