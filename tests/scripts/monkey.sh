#!/usr/bin/env bash
# monkey.sh BUILD FIRST LAST INPUTS: random play for each of those seeds, which also choose the hero, the region, the
# orientation and whether the service is up. After every 250 inputs the map must still be within the player's reach.
set -euo pipefail
build=$1
heroes=$(dirname "$0")/heroes
ranks=(new middling top)
starts=(0 23 44 59 31 64 54 79 73 94 161 87 89 108 112 131 138 141 156 160 171 90 119)

for ((seed = $2; seed <= $3; ++seed)); do
    flags=(--seed "$seed")
    ((seed % 2)) && flags+=(--window 1136x640)
    ((seed % 5)) || flags+=(--cloud off)
    {
        cat "$heroes/${ranks[seed % 3]}.drive"
        for ((made = 0; made < $4; made += 250)); do
            echo "goto ${starts[(seed + made / 500) % ${#starts[@]}]}"
            echo "monkey 250"
            echo "recover"
        done
    } | "$build/gooseridge-drive" "${flags[@]}" || { echo "seed $seed failed" && exit 1; }
done
