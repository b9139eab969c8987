#!/usr/bin/env bash
# wayland_window.sh BUILD, under an X display: under weston nested in that display, which draws no frames itself, the
# game's window is a Wayland window framed by libdecor's plugin, and when weston goes away the game saves and ends as
# on SIGTERM. Under weston's headless backend, which has no keyboard or mouse, with an output of its own size, of
# 640x480 or none, the game ends with its message and status 1, whether or not Wayland is asked for by name.
set -euo pipefail
skip() {
    echo "skipped: $1"
    exit 77
}
command -v weston >/dev/null || skip "weston is not installed"
build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }
export ASAN_OPTIONS=detect_leaks=0 SDL_RENDER_DRIVER=software XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$build/gooseridge-drive" --home "$work/home" <<<'hero' >/dev/null

# Starts weston with these flags on a socket of that name, in the background, and waits until it listens.
compositor() {
    local name=$1
    shift
    weston --no-config --socket="$name" "$@" >"$work/$name.log" 2>&1 &
    for _ in $(seq 100); do
        [[ -S $XDG_RUNTIME_DIR/$name ]] && return
        sleep 0.1
    done
    fail "weston $* did not start: $(tail -n 3 "$work/$name.log")"
}

for outputs in "" "--no-outputs" "--width=640 --height=480"; do
    # shellcheck disable=SC2086 # the flags are words of their own
    compositor headless --backend=headless-backend.so $outputs
    weston=$!
    for driver in wayland ""; do
        status=0
        env -u DISPLAY WAYLAND_DISPLAY=headless ${driver:+SDL_VIDEODRIVER=$driver} timeout 60 \
            "$build/gooseridge" --home "$work/home" 2>"$work/said" || status=$?
        ((status == 1)) || fail "under headless weston $outputs, driver '$driver': status $status, not 1"
        grep -q 'no seat' "$work/said" || fail "under headless weston $outputs: no message, but: $(cat "$work/said")"
    done
    kill -TERM "$weston"
    wait "$weston" || true
done

compositor nested --backend=x11-backend.so --use-pixman --width=1024 --height=768
weston=$!
env -u DISPLAY WAYLAND_DISPLAY=nested SDL_VIDEODRIVER=wayland WAYLAND_DEBUG=1 \
    "$build/gooseridge" --home "$work/home" 2>"$work/protocol" &
game=$!
for _ in $(seq 300); do
    grep -q 'set_title("GooseRidge")' "$work/protocol" && break
    sleep 0.1
done
grep -q 'xdg_toplevel.*set_title("GooseRidge")' "$work/protocol" || fail "no Wayland window of the game's showed"
grep -q 'libdecor-cairo' "/proc/$game/maps" || fail "libdecor's plugin was not loaded"
# The plugin draws the frame's parts on surfaces of their own beside the window's.
grep -q 'get_subsurface' "$work/protocol" || fail "the window has no frame"
sleep 1
touch "$work/before"
kill -TERM "$weston"
wait "$weston" || true
timeout 20 tail --pid="$game" -f /dev/null || fail "the game outlived its compositor"
status=0
wait "$game" || status=$?
((status == 0)) || fail "the game ended with status $status when its compositor went away"
[[ $work/home/store -nt $work/before ]] || fail "the game did not save when its compositor went away"
