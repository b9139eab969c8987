"""Reads content/maps/*.map.

A map is a heading, `map ID KEY street|room|empty REGION`, and then a line for each thing in it, from left to right:

    GAP  PICTURE  EVENT  [POSITION]

GAP is the empty stretch before the picture: its width, `>X` for as much as reaches map x X, or `-` for none.
PICTURE is a key of art/catalogue.tsv, or `-` for a gap alone. `FLOOR+HANGING` joins two into one picture, the
second hung from the ceiling above the first.
EVENT, if any, is `npc KEY`, `guard KEY`, `event KEY`, `door MAP`, `door MAP right`, `return MAP` or `back`.
POSITION, where the game's code relies on it, is the index in the rows that the line's last element must have.
"""

from dataclasses import dataclass, field

from . import cpp
from .table import BLANK, ContentError, Row, index_by, keys_of, read_lines, read_table

NOTHING, ROOM, BACK = "x", "r", "b"
_EVENT_BASE, _GUARD_BASE, _RIGHT_END_BASE, _RETURN_BASE, _DOOR_TO_START = 1000, 2000, -1000, -7000, -65535
_FIRST_PAIR_ID, _STRIP_HEIGHT = 1000, 51
_DOOR_ZONES = """#pragma once

struct ImageZone {
    int image;
    int x;
    int width;
};

inline constexpr ImageZone kDoorZones[] = {
%s};
"""


@dataclass
class _Map:
    heading: Row
    lines: list = field(default_factory=list)
    elements: list = field(default_factory=list)
    events: list = field(default_factory=list)
    width: int = 0

    def add(self, element, width, event=NOTHING):
        self.elements.append(element)
        self.events.append(event)
        self.width += width

    def row(self, values):
        """The values as a table holds them, with the slot that is reserved for the villain."""
        return ",".join(map(str, [*values, 0])) if values else ""


@dataclass(frozen=True)
class Pair:
    """A picture that is joined from two of the catalogue's, named by their keys; its size is in logical pixels."""

    id: int
    floor: str
    hanging: str
    width: int
    height: int = _STRIP_HEIGHT


def _in_pascal_case(ids):
    return {key.title().replace("_", ""): value for key, value in ids.items()}


def _read_maps(folder):
    """The maps in the order of their ids, with their lines still unparsed."""
    maps = {}
    for path in sorted(folder.glob("*.map")):
        current = None
        for number, text in read_lines(path):
            words = text.split()
            line = Row(path, number, {"words": words})
            if words[0] == "map":
                if len(words) != 5 or words[3] not in ("street", "room", "empty"):
                    line.fail("a heading reads: map ID KEY street|room|empty REGION")
                current = _Map(Row(path, number, dict(zip(("id", "key", "kind", "region"), words[1:]))))
                if (first := maps.setdefault(current.heading.int("id", 0), current)) is not current:
                    line.fail(f"map {words[1]} is defined twice, first at {line.where(first.heading)}")
            elif current is None or len(words) < 2:
                line.fail("expected a gap and a picture, under a map's heading")
            else:
                current.lines.append(line)
    if not maps:
        raise ContentError(folder, 1, "there are no maps")
    for map_id in range(max(maps)):
        if map_id not in maps:
            maps[max(maps)].heading.fail(f"this is map {max(maps)}, but there is no map {map_id}")
    return [maps[map_id] for map_id in range(len(maps))]


class World:
    """The maps as the rows of two text tables, with the names and door zones that the game's code needs."""

    def __init__(self, content_dir):
        pictures = read_table(content_dir.parent / "art/catalogue.tsv")
        index_by(pictures, "id")  # a picture's file is named by its id
        self._pictures = {key: pictures[index] for key, index in index_by(pictures, "key").items()}
        self._npcs = keys_of(read_table(content_dir / "npcs.tsv"))
        self._regions = keys_of(read_table(content_dir / "regions.tsv"))
        returns = read_table(content_dir / "return_points.tsv")
        index_by(returns, "map")  # a door back to a map finds its return point by the map
        self._returns = {row.int("map"): row.int("id") for row in returns}
        events = read_table(content_dir / "map_events.tsv")
        index_by(events, "id")
        self._events = {key: events[index].int("id", 0) for key, index in keys_of(events).items()}
        maps = _read_maps(content_dir / "maps")
        self._maps = index_by([each.heading for each in maps], "key")
        #: The number of maps.
        self.count = len(maps)

        #: The id of the region in which each NPC stands; those on a map of no region are left out.
        self.npc_regions = {}
        #: The joined pictures that the maps ask for, by how they are written.
        self.pairs = {}
        for each in maps:
            self._lay_out(each)
        #: The heading of each map, where its rows are written.
        self.headings = [each.heading for each in maps]
        self.element_rows = [each.row(each.elements) for each in maps]
        self.event_rows = [each.row(each.events) for each in maps]

    def headers(self):
        """The generated C++ headers by file name: the named ids, and the pictures' door zones."""
        images = {key: row.int("id") for key, row in self._pictures.items()}
        map_ids = {**_in_pascal_case(self._maps), "Count": self.count}
        # Some numbers are free, so the events count up to the highest.
        events = {**self._events, "Count": max(self._events.values(), default=-1) + 1}
        ids = {"MapId": map_ids, "ImageId": _in_pascal_case(images), "MapEvent": events}
        zones = sorted(self._door_zone(row) for row in self._pictures.values() if row.has("door"))
        rows = "".join(f"    {cpp.literal(zone)},\n" for zone in zones)
        return {"MapIds.h": cpp.id_header(ids), "DoorZones.h": cpp.NOTICE + _DOOR_ZONES % rows}

    def keys(self):
        """The ids of the maps and of the map events by their keys, as content/ spells them."""
        return {"Maps": self._maps, "MapEvents": self._events}

    @staticmethod
    def _door_zone(row):
        left, _, right = row["door"].partition("-")
        left = row.number(left, "door", 0)
        return row.int("id"), left, row.number(right, "door", left + 1, row.int("width")) - left

    def _lay_out(self, place):
        for line in place.lines:
            gap, picture, *event = line["words"]
            position = event.pop() if event and event[-1].startswith("[") else None
            if gap != BLANK:
                width = line.number(gap.removeprefix(">"), "gap") - (place.width if gap.startswith(">") else 0)
                if width < 1:
                    line.fail(f"gap: {gap} leaves no room at map x {place.width}")
                place.add(-width, width)
            if "+" in picture and event[:1] in (["npc"], ["guard"], ["event"]):
                line.fail("nothing can hang above a figure or an event: its label goes there")
            if picture != BLANK:
                place.add(*self._id_and_width(line, picture), self._event_code(place, line, event))
            elif event:
                line.fail("an event needs a picture")
            if position not in (None, f"[{len(place.elements) - 1}]"):
                line.fail(f"this is position {len(place.elements) - 1}, not {position}")
        if (place.heading["kind"] == "empty") != (not place.elements):
            place.heading.fail("a map has lines unless it is 'empty'")
        if place.heading["kind"] == "room":
            if place.events[0] != NOTHING:
                place.lines[0].fail("a room's first element can have no event")
            place.events[0] = ROOM

    def _id_and_width(self, line, picture):
        keys = picture.split("+", 1)
        rows = [line.look_up(key, "picture", self._pictures) for key in keys]
        width = max(row.int("width") for row in rows)
        if len(rows) == 1:
            return rows[0].int("id"), width
        if rows[0].has("door"):
            line.fail(f"{keys[0]} would lose its door zone in a pair")
        if sum(row.int("height") for row in rows) > _STRIP_HEIGHT:
            line.fail(f"there is no room for {keys[1]} above {keys[0]}")
        return self.pairs.setdefault(picture, Pair(_FIRST_PAIR_ID + len(self.pairs), *keys, width)).id, width

    def _event_code(self, place, line, words):
        match words:
            case []:
                return NOTHING
            case ["back"] if not place.elements:
                return BACK
            case ["npc" | "guard" as kind, key]:
                npc = line.look_up(key, kind, self._npcs)
                if place.heading.has("region"):
                    self.npc_regions[npc] = place.heading.choice("region", self._regions)
                return npc + (_GUARD_BASE if kind == "guard" else 0)
            case ["event", key]:
                return _EVENT_BASE + line.look_up(key, "event", self._events)
            case ["door", key]:
                return -line.look_up(key, "map", self._maps) or _DOOR_TO_START
            case ["door", key, "right"]:
                return _RIGHT_END_BASE - line.look_up(key, "map", self._maps)
            case ["return", key]:
                return _RETURN_BASE - line.look_up(line.look_up(key, "map", self._maps), "return point", self._returns)
        return line.fail(f"'{' '.join(words)}' is no event here")


def load(content_dir):
    return World(content_dir)
