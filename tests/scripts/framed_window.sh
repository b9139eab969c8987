#!/usr/bin/env bash
# framed_window.sh BUILD, under a 1024x768 display: with a window manager, a window that takes the display's whole
# height keeps its title bar and borders on the screen, and the message window takes the keyboard.
set -euo pipefail
build=$1
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$home"' EXIT
# The software renderer, but SDL's framebuffer as a player has it: that is what moves a framed window.
export ASAN_OPTIONS=detect_leaks=0 SDL_RENDER_DRIVER=software
fail() { echo "$*"; exit 1; }

openbox >/dev/null 2>&1 &
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.2
done
# It names itself before it has taken charge of the display.
sleep 1

"$build/gooseridge" --home "$home" --window 640x2000 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game" --name GooseRidge | head -n 1)
sleep 1
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')
((top > 0)) || fail "the window manager gave the window no title bar"
# Where the window's inside lies on the screen; xdotool's answer is off by the frame under a window manager.
read -r X Y WIDTH HEIGHT < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $NF}
    /Absolute upper-left Y/ {y = $NF} /Width/ {w = $NF} /Height/ {h = $NF} END {print x, y, w, h}')
((X - left >= 0 && Y - top >= 0 && X + WIDTH + right <= 1024 && Y + HEIGHT + bottom <= 768)) ||
    fail "the window, ${WIDTH}x$HEIGHT+$X+$Y in a frame of $left $right $top $bottom, runs off the screen"
kill -TERM "$game"
wait "$game"

echo '{' >"$home/settings.json"
"$build/gooseridge" --home "$home" 2>/dev/null &
game=$!
timeout 30 xdotool search --sync --onlyvisible --pid "$game" --name GooseRidge >/dev/null
sleep 1
xdotool key Return
timeout 10 tail --pid="$game" -f /dev/null || fail "Enter did not close the message window"
