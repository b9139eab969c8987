#!/usr/bin/env bash
# first_window.sh BUILD, under a 1920x1080 display: the first window opens centred, in the orientation asked for and
# no smaller than can be read; a game that cannot start says why in a box, and ends when the box is closed.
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

echo '{' >"$home/settings.json"
"$build/gooseridge" --home "$home" 2>"$home/said" &
game=$!
box=
for _ in $(seq 100); do
    box=$(xwininfo -root -children | awk '/"GooseRidge"/ {print $1}')
    [[ -n $box ]] && break
    sleep 0.2
done
[[ -n $box ]] || { echo "no message box"; exit 1; }
kill -0 "$game" || { echo "the game did not wait for the box to be closed"; exit 1; }
grep -q 'settings.json' "$home/said" || { echo "the message is not on standard error"; exit 1; }
read -r width height x y < <(shape "$box" | tr 'x+' '  ')
xdotool mousemove $((x + width / 2)) $((y + height - 40)) click 1
status=0
timeout 10 tail --pid="$game" -f /dev/null || { echo "closing the box did not end the game"; exit 1; }
wait "$game" || status=$?
[[ $status == 1 ]] || { echo "the game ended with $status"; exit 1; }
