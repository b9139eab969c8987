#!/usr/bin/env bash
# kill_while_playing.sh BUILD TIMES: however often a game is killed at random, the next one resumes a whole save.
set -euo pipefail
drive=$1/gooseridge-drive
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

printf 'hero\naway 0\n' | "$drive" --home "$home"
for ((round = 1; round <= $2; ++round)); do
    # From its fifth minute on a game saves at every tick.
    timeout --foreground --signal KILL "0.$((RANDOM % 700 + 200))" \
        "$drive" --home "$home" --seed "$round" <<<$'wait 300\nmonkey 1000000' || (($? == 137))
    flock "$home/lock" true
    "$drive" --home "$home" <<<$'reject 存档损坏\nreject *雁岭奇谈*\nis pre_force > 0'
done
