#!/usr/bin/env bash
# monkey_midway.sh BUILD FIRST LAST: for each of those seeds, breaks off a journey at some line and hands over to the
# monkey. That reaches the scenes which random play from the map would never get into.
set -euo pipefail
build=$1
export TZ=CST-8
# A game that must be updated is meant to stay locked.
mapfile -t journeys < <(find "$(dirname "$0")/../journeys" -name '*.drive' ! -name update_check.drive | sort)

for ((seed = $2; seed <= $3; ++seed)); do
    journey=${journeys[seed % ${#journeys[@]}]}
    RANDOM=$seed
    lines=$((1 + RANDOM % $(wc -l <"$journey")))
    { head -n "$lines" "$journey" && printf 'monkey 300\nrecover\n'; } | "$build/gooseridge-drive" ||
        { echo "seed $seed failed: $journey, after line $lines" && exit 1; }
done
