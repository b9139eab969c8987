#!/usr/bin/env bash
# bad_content.sh PYTHON: each malformed row stops the generators, which name its file and line and say "error:" once.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect GENERATOR FILE LINE SED-SCRIPT MESSAGE: the generator, run on the content with the SED-SCRIPT applied to
# FILE, must refuse it with "FILE:LINE: error: MESSAGE". FILE is under content/, or is art/catalogue.tsv.
expect() {
    local generator=$1 file=$2 line=$3 script=$4 message=$5
    [[ $file == art/* ]] || file=content/$file
    rm -rf "$work/content" "$work/art" "$work/out"
    cp -r "$root/content" "$root/art" "$work"
    sed -i "$script" "$work/$file"
    local source=content
    [[ $generator == make_resources.py ]] && source=art
    if "$PYTHON" "$root/tools/$generator" "$work/$source" "$work/out" 2>"$work/said"; then
        echo "$generator took a bad row of $file"
        exit 1
    fi
    said_once "$generator" "$file:$line: error: $message"
}

# said_once PROGRAM EXPECTED: what PROGRAM wrote to $work/said, with the folder of the copies left out, is EXPECTED.
said_once() {
    local said
    said=$(sed "s|$work/||g" "$work/said")
    if [[ $said != "$2" ]]; then
        echo "$1 said: $said"
        echo "expected: $2"
        exit 1
    fi
}

# expect_slot LINE SED-SCRIPT MESSAGE: the check of the hero's slots, run on the header with the SED-SCRIPT applied,
# must refuse it with "src/Core/Player/HeroSlots.h:LINE: error: MESSAGE".
expect_slot() {
    local header=src/Core/Player/HeroSlots.h
    mkdir -p "$work/$(dirname $header)"
    sed "$2" "$root/$header" >"$work/$header"
    if "$PYTHON" "$root/tools/check_slots.py" "$work/$header" "$work/slots.stamp" 2>"$work/said"; then
        echo "check_slots.py took two names for one slot"
        exit 1
    fi
    said_once check_slots.py "$header:$1: error: $3"
}

# row FILE N: the line of content/FILE that holds its row N, counted from 1 under the header; row FILE 0 is the header.
row() {
    grep -n -v '^#' "$root/content/$1" | sed -n "$(($2 + 1))p" | cut -d: -f1
}

PYTHON=$1
item=$(grep -n '^11	' "$root/content/items.tsv" | cut -d: -f1)
expect make_content.py items.tsv "$item" "${item}s/blade/spoon/" "subtype: 'spoon' is unknown"
urchin=$(grep -n '	Urchin	' "$root/content/npcs.tsv" | cut -d: -f1)
expect make_content.py npcs.tsv $((urchin + 1)) "$((urchin + 1))s/^\([0-9]*\t\)[A-Za-z]*/\1Urchin/" \
    "key: 'Urchin' is used twice, first at line $urchin"
kit=$(grep -n '^0	' "$root/content/npc_kits.tsv" | cut -d: -f1)
expect make_content.py npc_kits.tsv "$kit" "${kit}s/^\([^\t]*\t[^\t]*\t\)[^\t]*/\1烤鸡腿 包子 酥油茶 翡翠豆腐 猪肉 糖葫芦/" \
    "items: 6 entries, but 5 is the limit of NPCINFO::NPC_item"
described=$(grep -n '^0	' "$root/content/text/npc_descriptions.tsv" | cut -d: -f1)
expect make_content.py text/npc_descriptions.tsv "$described" "${described}s/\t[^\t]*$/\t/" \
    "text: the description is empty"
said=$(row text/dialogs.tsv 1)
expect make_content.py text/dialogs.tsv "$said" "${said}s/\t[^\t]*$/\t /" "text: the line is empty"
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
# A trader has one shop, and nobody else has any; the banker and the tailor trade in scenes of their own.
expect make_content.py npcs.tsv "$urchin" "${urchin}s/\tspecial\t-\t/\tspecial\ttrader\t/" \
    "role: Urchin is a trader, but shops.tsv has no row for Urchin"
shop=$(row shops.tsv 1)
expect make_content.py shops.tsv "$shop" "${shop}s/^AuntAqing/Urchin/" \
    "npc: Urchin is no trader, at content/npcs.tsv:$urchin, so nobody can buy here"
expect make_content.py shops.tsv $((shop + 1)) "$((shop + 1))s/^FlowerGirl/AuntAqing/" \
    "npc: 'AuntAqing' is used twice, first at line $shop"
expect make_content.py shops.tsv "$shop" "${shop}s/^AuntAqing/OldTailor/" \
    "npc: OldTailor trades in a scene of his own, which never opens this shop"
# A quest step names an NPC who talks of it, things and lines that are there, and a slot of the hero's run of steps;
# an NPC has one step at a time, and one who talks of his step has a row.
step=$(row quest_steps.tsv 1)
aqing=$(grep -n '	AuntAqing	' "$root/content/npcs.tsv" | cut -d: -f1)
expect make_content.py quest_steps.tsv "$step" "${step}s/\tUncleDu\t/\tUncleDoo\t/" "npc: 'UncleDoo' is unknown"
expect make_content.py quest_steps.tsv "$step" "${step}s/bring 干柴/bring 湿柴/" "asks: '湿柴' is unknown"
expect make_content.py quest_steps.tsv "$step" "${step}s/\tUncleDuOffer\t/\tUncleDuHello\t/" \
    "offer: 'UncleDuHello' is unknown"
expect make_content.py quest_steps.tsv "$step" "${step}s/^0\t/40\t/" \
    "id: the hero's save keeps steps 0-39 (Ud::kStepCount in src/Core/Player/HeroSlots.h)"
expect make_content.py quest_steps.tsv "$step" "${step}s/\tUncleDu\t/\tAuntAqing\t/" \
    "npc: AuntAqing talks of 'special', at content/npcs.tsv:$aqing, so nobody hears of this step"
expect make_content.py quest_steps.tsv $((step + 1)) "${step}p; $((step))s/^0\t/1\t/" \
    "npc: 'UncleDu' is used twice, first at line $step"
expect make_content.py npcs.tsv "$urchin" "${urchin}s/\tspecial\t-\t/\tstep\t-\t/" \
    "talk: Urchin talks of his step, but quest_steps.tsv has no row for Urchin"
# A row that the game would never read after an earlier one of the same NPC, move or event.
theft=$(row thefts.tsv 1)
expect make_content.py thefts.tsv $((theft + 1)) "$((theft + 1))s/^[A-Za-z0-9]*/TangHuaiyi/" \
    "npc: 'TangHuaiyi' is used twice, first at line $theft"
follow=$(row follow_ups.tsv 1)
expect make_content.py follow_ups.tsv $((follow + 1)) "$((follow + 1))s/^[0-9]*/267/" \
    "move: '267' is used twice, first at line $follow"
label=$(row event_labels.tsv 1)
expect make_content.py event_labels.tsv $((label + 1)) "$((label + 1))s/^[0-9]*/2/" \
    "event: '2' is used twice, first at line $label"
# A label for an event that no object can have, and a move of a group that is not there or not its own.
expect make_content.py event_labels.tsv "$label" "${label}s/^2\t/21\t/" "event: map_events.tsv has no event 21"
move=$(row moves.tsv 1)
expect make_content.py moves.tsv "$move" "${move}s/八卦刀/八卦剑/" "group: '八卦剑' is unknown"
expect make_content.py moves.tsv $((move + 7)) "$((move + 7))s/八卦刀/八卦游身掌/" \
    "group: this row is in the run of 八卦刀, at content/move_groups.tsv:$(row move_groups.tsv 1)"
# What may be given once only: in another row of its table, or in the same cell.
line=$(row return_points.tsv 2)
expect make_content.py return_points.tsv "$line" "${line}s/^1\t0\t/1\t9\t/" \
    "map: '9' is used twice, first at line $((line - 1))"
line=$(row altars.tsv 2)
expect make_content.py altars.tsv "$line" "${line}s/\t[0-9]*$/\t23/" \
    "map: '23' is used twice, first at line $((line - 1))"
line=$(row villains.tsv 2)
expect make_content.py villains.tsv "$line" "${line}s/WangWeiyang/ShangBaozhen/" \
    "npc: 'ShangBaozhen' is used twice, first at line $((line - 1))"
line=$(row sects.tsv 2)
expect make_content.py sects.tsv "$line" "${line}s/WangWeiyang/Militiaman/" \
    "leader: 'Militiaman' is used twice, first at line $((line - 1))"
line=$(row special_moves.tsv 2)
expect make_content.py special_moves.tsv "$line" "${line}s/雷动九天/流星飞掷/" \
    "name: '流星飞掷' is used twice, first at line $((line - 1))"
line=$(grep -n '^1	' "$root/art/catalogue.tsv" | cut -d: -f1)
expect make_content.py art/catalogue.tsv "$line" "${line}s/^1\t/0\t/" \
    "id: '0' is used twice, first at line $(grep -n '^0	' "$root/art/catalogue.tsv" | cut -d: -f1)"
line=$(grep -n '^[0-9]' "$root/content/takeoff_maps.txt" | cut -d: -f1)
expect make_content.py takeoff_maps.txt "$line" "${line}s/^0 23 /0 0 /" "map: '0' is used twice, first at line $line"
line=$(row skills.tsv 2)
expect make_content.py skills.tsv "$line" "$((line - 1))s/\tforce\t/\tfist\t/" \
    "base: 基本内功, at line $((line - 1)), is the base skill of fist already"
line=$(row regions.tsv 2)
expect make_content.py regions.tsv "$line" "${line}s/\t24 /\t1 /" \
    "hideouts: map 1 is a hideout of 平安镇 already, at line $((line - 1))"
expect make_content.py shops.tsv "$shop" "${shop}s/翡翠豆腐/白玉豆腐/" "goods: '白玉豆腐' is given twice"
kit=$(row npc_kits.tsv 2)
expect make_content.py npc_kits.tsv "$kit" "${kit}s/\t糖葫芦\t/\t糖葫芦 糖葫芦\t/" "items: '糖葫芦' is given twice"
kit=$(row npc_kits.tsv 1)
expect make_content.py npc_kits.tsv "$kit" "${kit}s/基本拳脚:20/基本招架:20/" "skills: '基本招架' is given twice"
# A row that the generators themselves name, a special move that a skill's page names, a skill that a move group's key
# names and a picture that a map names must be there.
line=$(grep -n '	地牢密匙	' "$root/content/items.tsv" | cut -d: -f1)
expect make_content.py items.tsv "$(row items.tsv 0)" "${line}s/地牢密匙/地牢钥匙/" \
    "name: no row has '地牢密匙', which the game's rules need"
line=$(grep -n '【流星飞掷】' "$root/content/text/skill_pages.tsv" | cut -d: -f1)
expect make_content.py text/skill_pages.tsv "$line" "${line}s/【流星飞掷】/【流星飞镖】/" "text: 【流星飞镖】 is no special move's name"
line=$(grep -n '	10047$' "$root/content/move_groups.tsv" | cut -d: -f1)
expect make_content.py move_groups.tsv "$line" "${line}s/10047$/10099/" "key: 10099 is of skill 99, which is in no row"
heading=$(grep -n '^map 3 ' "$root/content/maps/peace_town.map" | cut -d: -f1)
expect make_content.py maps/peace_town.map $((heading + 1)) "$((heading + 1))s/ stove+hams/ no_such_picture/" \
    "picture: 'no_such_picture' is unknown"
# Two names for one saved slot: two plain ones, one inside a run, two members of a run, and a member past its end.
slot() {
    grep -n "$1 = " "$root/src/Core/Player/HeroSlots.h" | cut -d: -f1
}
expect_slot "$(slot kRaceClock)" "s/kRaceClock = 3;/kRaceClock = 2;/" \
    "kRaceClock: slot 2 of Ud is in the run of kFirstRacePick (0-2), at line $(slot kFirstRacePick)"
expect_slot "$(slot kRunesLearned)" "s/kRunesLearned = 37;/kRunesLearned = 36;/" \
    "kRunesLearned: slot 36 of Lasting is kTollGateOpen's, at line $(slot kTollGateOpen)"
expect_slot "$(slot kAgilitySocket)" "s/kFirstSocket + 8;/kFirstSocket + 7;/" \
    "kAgilitySocket: member 7 of kFirstSocket is kForceSocket's, at line $(slot kForceSocket)"
expect_slot "$(slot kForceSocket)" "s/kFirstSocket + 7;/kFirstSocket + 14;/" \
    "kForceSocket: kFirstSocket has members 0-13, and no member 14"
# A slot past the end of an array that states its length, and a slot worked out in a way that the check cannot follow.
equip=$(grep -n '^namespace Equip' "$root/src/Core/Player/HeroSlots.h" | cut -d: -f1)
expect_slot $((equip + 2)) "$((equip + 2))s/= 15;/= 16;/" \
    "kWeapon: slot 16 of Equip is past its kCount of 16, at line $((equip + 3))"
expect_slot $((equip + 1)) "$((equip + 1))s/= 11;/= kWeapon - 4;/" "a slot is a number, or kFirst... + a number"
# The pictures' generator reads the maps too, and says "error:" as often: of a map, of a drawing of no catalogued
# picture, of a picture that nothing draws, and of the table of the cards, which gives each card once and names
# drawings that are there.
heading=$(grep -n '^map 3 ' "$root/content/maps/peace_town.map" | cut -d: -f1)
expect make_resources.py maps/peace_town.map "$heading" "${heading}s/^map 3 /map 2 /" \
    "map 2 is defined twice, first at line $(grep -n '^map 2 ' "$root/content/maps/peace_town.map" | cut -d: -f1)"
line=$(grep -n '^def grass(' "$root/art/scenery/nature.py" | cut -d: -f1)
expect make_resources.py art/scenery/nature.py $((line - 1)) "${line}s/grass/grasss/" \
    "grasss is neither a catalogue key nor a file name"
line=$(($(wc -l <"$root/art/catalogue.tsv") + 1))
expect make_resources.py art/catalogue.tsv "$line" "\$a 9999\tundrawn\t10\t10\t-\tnothing" "nothing draws undrawn"
line=$(grep -n '^2	' "$root/art/cards/heroes.tsv" | cut -d: -f1)
expect make_resources.py art/cards/heroes.tsv "$line" "${line}s/^2\t/1\t/" \
    "card 1 is given twice, first at line $(grep -n '^1	' "$root/art/cards/heroes.tsv" | cut -d: -f1)"
line=$(grep -n '^1	' "$root/art/cards/heroes.tsv" | cut -d: -f1)
expect make_resources.py art/cards/heroes.tsv "$line" "${line}s/\tround:/\troundish:/" \
    "card 1 asks for 'roundish', which nothing draws"
echo "each bad row was refused where it stands"
