#!/usr/bin/env bash
# no_session_bus.sh BUILD, under a display: without a session bus, as on a plain X session or over ssh, neither the game
# nor the window of a message that ends it runs any other program, such as one that would start a bus.
set -euo pipefail
skip() {
    echo "skipped: $1"
    exit 77
}
command -v strace >/dev/null || skip "strace is not installed"
strace -f -qq -o /dev/null true 2>/dev/null || skip "this system refuses to trace a process"
build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }
# An empty runtime folder: no bus of the user's there either.
export ASAN_OPTIONS=detect_leaks=0 SDL_RENDER_DRIVER=software XDG_RUNTIME_DIR=$work/runtime
unset DBUS_SESSION_BUS_ADDRESS
mkdir -m 700 "$XDG_RUNTIME_DIR" "$work/home"

# Runs the game under strace until its window shows, ends it with `end` (a command given the game's process id), and
# fails if anything but the game itself was run.
traced() {
    local end=$1 tracer game
    strace -f -qq -e trace=execve -o "$work/trace" "$build/gooseridge" --home "$work/home" 2>"$work/said" &
    tracer=$!
    timeout 60 xdotool search --sync --onlyvisible --name GooseRidge >/dev/null
    sleep 1
    game=$(pgrep -P "$tracer")
    $end "$game"
    timeout 20 tail --pid="$tracer" -f /dev/null || fail "the game did not end"
    wait "$tracer" || true
    local others
    others=$(grep 'execve(' "$work/trace" | grep -v "execve(\"$build/gooseridge\"" || true)
    [[ -z $others ]] || fail "the game ran other programs: $others"
}

terminate() { kill -TERM "$1"; }
confirm() { xdotool key Return; }

traced terminate
[[ -s $work/home/store ]] || fail "the game did not save"
echo '{' >"$work/home/settings.json"
traced confirm
grep -q 'settings.json' "$work/said" || fail "the message window showed no message about the settings"
