#!/usr/bin/env bash
# first_window.sh BUILD, under a 1920x1080 display: the first window opens centred, in the orientation asked for and
# no smaller than can be read.
set -euo pipefail
build=$1
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT
export ASAN_OPTIONS=detect_leaks=0 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0

# The size and place, as WxH+X+Y, of a top-level window of the game.
shape() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width/ {w = $NF} /Height/ {h = $NF} END {print w "x" h "+" x "+" y}'
}

opens() {
    "$build/gooseridge" --home "$home" --window "$1" &
    local game=$! window
    window=$(timeout 60 xdotool search --sync --name GooseRidge)
    sleep 1
    local opened
    opened=$(shape "$window")
    kill -TERM "$game"
    wait "$game"
    [[ $opened == "$2" ]] || { echo "--window $1 opened $opened, not $2"; exit 1; }
}

opens 500x200 761x429+579+325
opens 300x300 534x800+693+140
opens 300x600 534x800+693+140
opens 1136x640 1136x640+392+220

