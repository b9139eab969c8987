#!/usr/bin/env bash
# window_managers.sh BUILD [RUNS]: launch to first frame against gooseridge-bare, in a display of its own without a
# window manager and under each of openbox, evilwm, icewm, fluxbox and xfwm4 that is installed; RUNS times each.
set -euo pipefail
build=$1
runs=${2:-1}
export SDL_RENDER_DRIVER=software

# Under a display of its own, starts that window manager, if any, and prints the benchmark's figures.
measure() {
    local manager=$1
    # shellcheck disable=SC2016 # expanded by the inner shell
    xvfb-run --auto-servernum --server-args '-screen 0 1600x1200x24' bash -c '
        if [[ $1 == xfwm4 ]]; then
            # It keeps its settings in a daemon on a session bus of its own.
            dbus-run-session xfwm4 >/dev/null 2>&1 &
            sleep 2
        elif [[ $1 != none ]]; then
            "$1" >/dev/null 2>&1 &
            # It names itself before it has taken charge of the display.
            sleep 2
        fi
        "$2/gooseridge-bench" --benchmark_filter=launchToFirstFrame --benchmark_format=csv 2>/dev/null |
            awk -F, -v manager="$1" "/launchToFirstFrame/ {printf \"%-8s %7.1f ms  floor %6.1f ms  %.2f x\\n\", manager, \$12, \$11, \$13}"
        if [[ $1 != none ]]; then kill "$!" 2>/dev/null || true; fi
    ' measure "$manager" "$build"
}

for ((run = 1; run <= runs; ++run)); do
    measure none
    for manager in openbox evilwm icewm fluxbox xfwm4; do
        if command -v "$manager" >/dev/null; then measure "$manager"; fi
    done
done
