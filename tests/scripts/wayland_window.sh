#!/usr/bin/env bash
# wayland_window.sh BUILD, under an X display: under weston nested in that display, which draws no frames itself, the
# game's window is a Wayland window framed by libdecor's plugin. Under weston's headless backend, which has no keyboard
# or mouse, with an output of its own size, of 640x480 or none, the game ends with its message and status 1, whether
# or not Wayland is asked for by name.
skip() {
    echo "skipped: $1"
    exit 77
}
command -v weston >/dev/null || skip "weston is not installed"
# shellcheck source=displays.bash
source "$(dirname "$0")/displays.bash"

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
kill -TERM "$game"
wait "$game" || fail "the game ended with status $? on SIGTERM"
