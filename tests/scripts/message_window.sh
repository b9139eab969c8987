#!/usr/bin/env bash
# message_window.sh BUILD PYTHON [long], under a display with no bitmap fonts: a game that cannot start says why in a
# window of its own that fits the display, in the language of the locale's messages on standard error and in the
# window alike, and in English in letters of the game's own where no font can be opened. The window is drawn anew when
# it is shown again or made larger, closes on its button and its keys with status 1, and ends with nothing left
# behind when it is sent SIGTERM or SIGINT meanwhile. With "long", only that a home of 3,033 characters, which the
# message names twice, still leaves the window inside the display in each of its languages and faces.
set -euo pipefail
build=$1
python=$2
mode=${3:-}
scripts=$(dirname "$0")
top=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$top"' EXIT
export ASAN_OPTIONS=detect_leaks=0 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
fail() { echo "$*"; exit 1; }
read -r screenWidth screenHeight < <(xwininfo -root | awk '/Width/ {w = $NF} /Height/ {h = $NF} END {print w, h}')
# A machine whose fonts cannot be opened: fontconfig knows of none.
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$top/no-fonts.conf"

home="$top/雁岭奇谈的存档放在一个名字很长很长的文件夹里/$(printf 'a-long-folder-name-%.0s' 1 2 3 4 5)"
if [[ $mode == long ]]; then
    # Characters, not bytes, whatever the shell's locale; a path of more bytes than Linux takes would be refused before
    # the settings are read.
    home=$("$python" -c '
import sys
home = sys.argv[1] + "/雁岭奇谈的存档"
while len(home) < 3033:
    home += "/saves-%d-of-a-player-who-keeps-them-deep" % len(home)
print(home[:3033].rstrip("/"))' "$top")
    mkdir -p "$home"
    # Saves written with the default key, which the settings then change.
    printf 'hero\naway 0\n' | "$build/gooseridge-drive" --home "$home" --cloud off >/dev/null
    echo '{"storeKey": "abcdefgh", "cloud": "off"}' >"$home/settings.json"
else
    mkdir -p "$home"
    echo '{' >"$home/settings.json"
fi

# Starts the game, which is to refuse its home, under the environment given, and waits for its message window.
game=
window=
refuse() {
    # A background job of a script ignores SIGINT, and so would the game.
    env --default-signal=INT -u LC_ALL -u LC_MESSAGES -u LANG "$@" "$build/gooseridge" --home "$home" 2>"$top/said" &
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

# The window lies inside the screen and shows its message whole in that language; its geometry is left in X, Y,
# WIDTH and HEIGHT. A slow build may take a few seconds to lay a long message out.
shown() {
    local language=$1
    shift
    for _ in $(seq 20); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        ((X >= 0 && Y >= 0 && X + WIDTH <= screenWidth && Y + HEIGHT <= screenHeight)) ||
            fail "the window, ${WIDTH}x$HEIGHT+$X+$Y, is off the screen"
        xwd -id "$window" -silent | "$python" "$scripts/xwd_png.py" "$top/message.png"
        "$python" "$scripts/message_picture.py" "$top/message.png" "$language" "$@" 2>"$top/drawn" && return
        sleep 0.5
    done
    fail "the window is drawn wrong: $(cat "$top/drawn")"
}

# Standard error says it in that language.
said() {
    local words=$1
    [[ $(wc -l <"$top/said") == 1 ]] || fail "standard error has more than the message: $(cat "$top/said")"
    grep -q "^gooseridge: .*$words" "$top/said" || fail "standard error does not say \"$words\": $(cat "$top/said")"
}

if [[ $mode == long ]]; then
    for locale in en_US.UTF-8 zh_CN.UTF-8; do
        for fonts in "" "FONTCONFIG_FILE=$top/no-fonts.conf"; do
            refuse "LANG=$locale" ${fonts:+"$fonts"}
            if [[ $locale == zh_* ]]; then said '中的 "storeKey" 解密'; else said 'do not decipher with the "storeKey"'; fi
            language=en
            [[ $locale == zh_* && -z $fonts ]] && language=zh
            shown "$language"
            kill -TERM "$game"
            ended "on SIGTERM"
        done
    done
    exit 0
fi

refuse LANG=C.UTF-8
said 'settings.json: it is not a JSON object'
xprop -id "$window" WM_NAME | grep -q '"GooseRidge"' || fail "the window's title is not the game's"
xprop -id "$window" WM_CLASS | grep -q '"gooseridge"' || fail "the window's class is not the game's"
xprop -id "$window" _NET_WM_ICON | grep -q 'CARDINAL' || fail "the window has no icon"
[[ -z $(pgrep -P "$game" || true) ]] || fail "the game started another process for its message"
shown en
# Hidden and shown again, it is drawn again.
xdotool windowunmap --sync "$window"
xdotool windowmap --sync "$window"
sleep 0.5
shown en
# Made as large as the screen, the whole window is drawn, and the message stands in its middle.
panelHeight=$HEIGHT
xdotool windowmove --sync "$window" 0 0
xdotool windowsize --sync "$window" "$screenWidth" "$screenHeight"
sleep 0.5
shown en centred
((WIDTH == screenWidth && HEIGHT == screenHeight)) || fail "the window did not grow, but is ${WIDTH}x$HEIGHT"
# Its button went with it.
xdotool mousemove $((screenWidth / 2)) $((screenHeight - (screenHeight - panelHeight) / 2 - 36)) click 1
ended "when its button was clicked in the grown window"
[[ $status == 1 ]] || fail "closing by the button did not end the game with status 1"

refuse LANG=C.UTF-8
shown en
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 36)) click 1
ended "when its button was clicked"
[[ $status == 1 ]] || fail "closing by the button did not end the game with status 1"

# The locale of messages is LC_ALL, else LC_MESSAGES, else LANG; Chinese for each zh_*, English for the rest. Each
# closes by a key of its own.
cases=(
    "zh LANG=zh_CN.UTF-8"
    "zh LANG=zh_TW.UTF-8"
    "zh LANG=zh_HK.UTF-8"
    "en LANG=en_US.UTF-8"
    "en LANG=POSIX"
    "en"
    "zh LC_ALL=zh_CN.UTF-8 LANG=C"
    "en LC_ALL=C LANG=zh_CN.UTF-8"
    "zh LC_MESSAGES=zh_CN.UTF-8 LANG=C"
    "en LC_MESSAGES=C LANG=zh_CN.UTF-8"
)
keys=(Return space Escape KP_Enter)
for i in "${!cases[@]}"; do
    read -r language settings <<<"${cases[i]}"
    # shellcheck disable=SC2086 # each case is a list of assignments
    refuse $settings
    if [[ $language == zh ]]; then said 'settings.json：内容不是一个 JSON 对象'; else said 'settings.json: it is not a JSON object'; fi
    shown "$language"
    key=${keys[i % ${#keys[@]}]}
    xdotool windowfocus --sync "$window" key "$key"
    ended "on $key"
    [[ $status == 1 ]] || fail "$key did not end the game with status 1"
done

# Where no font can be opened, the window tells it in English in the game's own letters, and the terminal still in the
# locale's language.
refuse LANG=zh_CN.UTF-8 "FONTCONFIG_FILE=$top/no-fonts.conf"
said 'settings.json：内容不是一个 JSON 对象'
shown en
kill -TERM "$game"
ended "on SIGTERM"

for signal in TERM INT; do
    refuse LANG=C.UTF-8
    kill -"$signal" "$game"
    ended "on SIG$signal"
    [[ $status == 1 ]] || fail "SIG$signal did not end the game as closing its message does"
    [[ -z $(pgrep -f -- "--home $home" || true) ]] || fail "a process of the game outlived SIG$signal"
done
