#!/usr/bin/env bash
# bad_content.sh PYTHON: each malformed row stops the generators, which name its file and line and say "error:" once.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect GENERATOR FILE LINE SED-SCRIPT MESSAGE: the generator, run on the content with the SED-SCRIPT applied to
# FILE, must refuse it with "FILE:LINE: error: MESSAGE".
expect() {
    local generator=$1 file=$2 line=$3 script=$4 message=$5
    rm -rf "$work/content" "$work/art" "$work/out"
    cp -r "$root/content" "$root/art" "$work"
    sed -i "$script" "$work/content/$file"
    local source=content
    [[ $generator == make_resources.py ]] && source=art
    if "$PYTHON" "$root/tools/$generator" "$work/$source" "$work/out" 2>"$work/said"; then
        echo "$generator took a bad row of $file"
        exit 1
    fi
    local said
    said=$(sed "s|$work/||" "$work/said")
    if [[ $said != "content/$file:$line: error: $message" ]]; then
        echo "$generator said: $said"
        echo "expected: content/$file:$line: error: $message"
        exit 1
    fi
}

PYTHON=$1
item=$(grep -n '^11	' "$root/content/items.tsv" | cut -d: -f1)
expect make_content.py items.tsv "$item" "${item}s/blade/spoon/" "subtype: 'spoon' is unknown"
urchin=$(grep -n '	Urchin	' "$root/content/npcs.tsv" | cut -d: -f1)
expect make_content.py npcs.tsv $((urchin + 1)) "$((urchin + 1))s/^\([0-9]*\t\)[A-Za-z]*/\1Urchin/" \
    "key: 'Urchin' is used twice, first at line $urchin"
kit=$(grep -n '^0	' "$root/content/npc_kits.tsv" | cut -d: -f1)
expect make_content.py npc_kits.tsv "$kit" "${kit}s/^\([^\t]*\t[^\t]*\t\)[^\t]*/\1包子 包子 包子 包子 包子 包子/" \
    "items: 6 entries, but 5 is the limit of NPCINFO::NPC_item"
described=$(grep -n '^0	' "$root/content/text/npc_descriptions.tsv" | cut -d: -f1)
expect make_content.py text/npc_descriptions.tsv "$described" "${described}s/\t[^\t]*$/\t/" \
    "text: the description is empty"
words=$(grep -c . "$root/content/words/skill_levels.txt")
expect make_content.py words/skill_levels.txt "$words" "${words}s/ [^ ]*$//" \
    "VeskData::level_name needs 100 entries, and this is the last of 99"
# A special move's id is saved: the generator takes none twice and leaves none out.
moves="$root/content/special_moves.tsv"
first=$(grep -n '^[0-9]' "$moves" | head -1)
last=$(grep -n '^[0-9]' "$moves" | tail -1)
first_id=$(cut -f1 <<<"${first#*:}")
last_id=$(cut -f1 <<<"${last#*:}")
rows=$(grep -c '^[0-9]' "$moves")
expect make_content.py special_moves.tsv "${last%%:*}" "${last%%:*}s/^$last_id	/$first_id	/" \
    "id $first_id is used twice, first at line ${first%%:*}"
expect make_content.py special_moves.tsv "${last%%:*}" "${last%%:*}s/^$last_id	/$((rows + 1))	/" \
    "id $((rows + 1)), but no row has id $last_id"
# The pictures' generator reads the maps too, and says "error:" as often.
heading=$(grep -n '^map 3 ' "$root/content/maps/peace_town.map" | cut -d: -f1)
expect make_resources.py maps/peace_town.map "$heading" "${heading}s/^map 3 /map 2 /" \
    "map 2 is defined twice, first at line $(grep -n '^map 2 ' "$root/content/maps/peace_town.map" | cut -d: -f1)"
echo "each bad row was refused where it stands"
