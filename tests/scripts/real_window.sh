#!/usr/bin/env bash
# real_window.sh BUILD, under a display: keyboard and mouse make a hero, and ending the program keeps him.
set -euo pipefail
build=$1
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT

# The display's own libraries keep memory to the end.
ASAN_OPTIONS=detect_leaks=0 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
    "$build/gooseridge" --home "$home" --window 640x960 &
game=$!
window=$(timeout 60 xdotool search --sync --name GooseRidge)
xdotool windowfocus --sync "$window"

press() { xdotool key "$@" && sleep 0.4; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 && sleep 0.4; }

press Escape
press d
click 564 696 # the pad's confirm key
sleep 4       # the name screen takes no keys at first
xdotool type Wade
press BackSpace
press Return
press a Down d
press Return
kill -TERM "$game"
wait "$game"

"$build/gooseridge-drive" --home "$home" <<'SCRIPT'
is player_name Wad
is image_id 1
is pre_force 19
is pre_agility 21
SCRIPT
