#!/usr/bin/env bash
# display_lost.sh BUILD: when its display goes away under the game, an X server or a Wayland compositor (weston, if it
# is installed), the game saves and ends as on SIGTERM.
# shellcheck source=displays.bash
source "$(dirname "$0")/displays.bash"

# Ends the display server of that process id under the running game, which fails unless the game saved and ended
# with status 0.
lose() {
    local server=$1 game=$2 before status=0
    sleep 1
    # A save writes a new file in the old one's place.
    before=$(stat -c %i "$work/home/store")
    kill -TERM "$server"
    wait "$server" || true
    timeout 20 tail --pid="$game" -f /dev/null || fail "the game outlived its display"
    wait "$game" || status=$?
    ((status == 0)) || fail "the game ended with status $status when its display went away: $(cat "$work/said")"
    [[ $(stat -c %i "$work/home/store") != "$before" ]] || fail "the game did not save when its display went away"
}

exec {number}<> <(:)
Xvfb -displayfd "$number" -screen 0 1280x1024x24 >/dev/null 2>&1 &
server=$!
read -r -t 30 display <&"$number" || fail "Xvfb did not start"
export DISPLAY=:$display

if command -v weston >/dev/null; then
    compositor lost --backend=x11-backend.so --use-pixman
    weston=$!
    env -u DISPLAY WAYLAND_DISPLAY=lost SDL_VIDEODRIVER=wayland "$build/gooseridge" --home "$work/home" 2>"$work/said" &
    game=$!
    # Its window is shown only once it has drawn in it.
    sleep 3
    lose "$weston" "$game"
fi

"$build/gooseridge" --home "$work/home" 2>"$work/said" &
game=$!
timeout 60 xdotool search --sync --onlyvisible --name GooseRidge >/dev/null
lose "$server" "$game"
