#!/usr/bin/env bash
# two_players.sh BUILD: two games with homes of their own take turns, in the order of community/, on one real service.
set -euo pipefail
build=$1
work=$(mktemp -d)
coproc service { exec "$build/gooseridge-cloud" serve --db "$work/cloud.db"; }
trap 'kill "$service_PID"; rm -rf "$work"' EXIT
read -r address <&"${service[0]}"
"$build/gooseridge-cloud" mail --db "$work/cloud.db" --title 新婚贺礼 --attach 10000 888

for turn in "$(dirname "$0")"/community/*.drive; do
    echo "$turn"
    player=$(basename "$turn" .drive | cut -d- -f2)
    "$build/gooseridge-drive" --home "$work/$player" --cloud "$address" --now "$(date +%s)" "$turn"
done
