#!/usr/bin/env bash
# message_window.sh BUILD PYTHON, under an 800x600 display with no bitmap fonts: a game that cannot start says why in a window
# of its own that fits the display, shows a Chinese path, closes on its button and its keys with status 1, and ends
# with nothing left behind when it is sent SIGTERM or SIGINT meanwhile.
set -euo pipefail
build=$1
python=$2
scripts=$(dirname "$0")
top=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$top"' EXIT
export ASAN_OPTIONS=detect_leaks=0 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
home="$top/雁岭奇谈的存档放在一个名字很长很长的文件夹里/$(printf 'a-long-folder-name-%.0s' 1 2 3 4 5)"
mkdir -p "$home"
echo '{' >"$home/settings.json"
fail() { echo "$*"; exit 1; }

# Starts the game, which is to refuse its settings, and waits for its message window.
game=
window=
refuse() {
    # A background job of a script ignores SIGINT, and so would the game.
    env --default-signal=INT "$build/gooseridge" --home "$home" 2>"$top/said" &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" --name . | head -n 1)
    sleep 0.5
}

# Waits for the game to end, and leaves its exit status in `status`; in this shell, whose child the game is.
status=
ended() {
    timeout 10 tail --pid="$game" -f /dev/null || fail "the game did not end $1"
    status=0
    wait "$game" || status=$?
}

refuse
grep -q 'settings.json' "$top/said" || fail "the message is not on standard error"
xprop -id "$window" WM_NAME | grep -q '"GooseRidge"' || fail "the window's title is not the game's"
xprop -id "$window" WM_CLASS | grep -q '"gooseridge"' || fail "the window's class is not the game's"
xprop -id "$window" _NET_WM_ICON | grep -q 'CARDINAL' || fail "the window has no icon"
[[ -z $(pgrep -P "$game" || true) ]] || fail "the game started another process for its message"

# The window lies inside the screen, its text is drawn, and no ink touches its edges, where it would be cut off.
eval "$(xdotool getwindowgeometry --shell "$window")"
((X >= 0 && Y >= 0 && X + WIDTH <= 800 && Y + HEIGHT <= 600)) || fail "the window, ${WIDTH}x$HEIGHT+$X+$Y, is off the screen"
xwd -id "$window" -silent | "$python" "$scripts/xwd_png.py" "$top/message.png"
"$python" - "$top/message.png" <<'PICTURE' || fail "the message is not drawn whole in its window"
import sys
from PIL import Image

EDGE = 8
picture = Image.open(sys.argv[1]).convert("L")
width, height = picture.size
ink = [(x, y) for y in range(height) for x in range(width) if picture.getpixel((x, y)) < 96]
# Four lines of text make thousands of dark pixels; a blank or a box of squares makes few.
assert len(ink) > 2000, len(ink)
assert all(EDGE <= x < width - EDGE and EDGE <= y < height - EDGE for x, y in ink)
PICTURE

xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 36)) click 1
ended "when its button was clicked"
[[ $status == 1 ]] || fail "closing by the button did not end the game with status 1"

for key in Return space Escape; do
    refuse
    xdotool windowfocus --sync "$window" key "$key"
    ended "on $key"
    [[ $status == 1 ]] || fail "$key did not end the game with status 1"
done

for signal in TERM INT; do
    refuse
    kill -"$signal" "$game"
    ended "on SIG$signal"
    [[ $status == 1 ]] || fail "SIG$signal did not end the game as closing its message does"
    [[ -z $(pgrep -f -- "--home $home" || true) ]] || fail "a process of the game outlived SIG$signal"
done
