"""The ten text tables, and where each of their rows is written."""

from . import cpp, npcs
from .table import read_numbered, read_parallel

#: The number of the table of hit results, whose length no other table gives.
HITS = 4
_SOURCES = """#pragma once

#include <array>
#include <span>

/// Where each row of the ten text tables is written, as "file:line", by table number and row.
namespace TextSource {
%s
inline constexpr std::array<std::span<const char* const>, %d> kTables{%s};
}  // namespace TextSource
"""


def _texts(rows):
    return [row.text("text") for row in rows]


def _said(rows):
    """The texts of a box or a line of a fight, which is never shown empty."""
    for row in rows:
        if not row.text("text").strip():
            row.fail("text: the line is empty")
    return _texts(rows)


def _described(rows, field=0):
    """The texts of a screen that always shows one: an empty description would leave a blank there."""
    for row in rows:
        fields = row.text("text").split("##")
        if len(fields) <= field or not fields[field].strip():
            row.fail("text: the description is empty")
    return _texts(rows)


def _pages(rows, special_moves):
    """The skills' pages, each of whose fields after the first two begins with the name of a special move."""
    names = {row["name"] for row in special_moves}
    for row in rows:
        for field in row.text("text").split("##")[2:]:
            if not field.startswith("【"):
                row.fail("text: the field of a special move begins with its name in 【】")
            if (name := field[1:].partition("】")[0]) not in names:
                row.fail(f"text: 【{name}】 is no special move's name")
    return _described(rows, field=1)


def tables(catalogue, world, special_moves):
    """The rows of each text table, in the order of the table numbers, each as its text and the row it is from."""
    folder = catalogue.dir / "text"
    hits = read_numbered(folder / "hits.tsv")
    items, people, moves, pages = (
        read_parallel(folder / name, subjects)
        for name, subjects in (
            ("item_descriptions.tsv", catalogue.items),
            ("npc_descriptions.tsv", catalogue.npcs),
            ("moves.tsv", catalogue.moves),
            ("skill_pages.tsv", catalogue.skills),
        )
    )
    texts = [
        _texts(items),  # an item without a description leaves the bag's footer to its capacities
        _described(people),
        _said(moves),
        _said(catalogue.move_lines),
        _said(hits),
        _said(catalogue.dialogs),
        world.element_rows,
        world.event_rows,
        npcs.skill_rows(catalogue),
        _pages(pages, special_moves),  # a skill's page: its grade, its description, its special moves
    ]
    rows = [items, people, moves, catalogue.move_lines, hits, catalogue.dialogs, world.headings, world.headings,
            catalogue.kits, pages]
    return [list(zip(table, sources)) for table, sources in zip(texts, rows)]


def definitions(tables):
    """The arrays, each held to the row count that the reader bounds its reads by."""
    names = [f"string_{number}" for number in range(len(tables))]
    bounds = [f"static_assert(std::ssize({name}) == Res::string_count[{n}]);\n" for n, name in enumerate(names)]
    return [
        *(cpp.text_array(name, [text for text, _ in table]) for name, table in zip(names, tables)),
        "".join(bounds),
        f"decltype(Res::alltext) Res::alltext{{{', '.join(names)}}};\n",
    ]


def sources(tables, root):
    """The header that tells where each row is written, with the files named from `root`."""
    names = [f"kTable{number}" for number in range(len(tables))]
    arrays = [
        cpp.text_array(name, [f"{row.path.relative_to(root)}:{row.line}" for _, row in table], "inline constexpr const")
        for name, table in zip(names, tables)
    ]
    return cpp.NOTICE + _SOURCES % ("\n".join(arrays), len(tables), ", ".join(names))
