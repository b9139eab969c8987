"""Writes Python values as C++ source."""

NOTICE = "// Generated from content/ by tools/make_content.py. Edit the tables, not this file.\n"


def literal(value):
    """A tuple is written as a struct, a list as a std::array."""
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, int):
        return str(value)
    if isinstance(value, str):
        return '"' + value.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("??", "?\\?") + '"'
    members = ", ".join(map(literal, value))
    return "{" + members + "}" if isinstance(value, tuple) else "{{" + members + "}}"


def _rows(values):
    return "".join(f"    {literal(value)},\n" for value in values)


def member(name, values):
    """Defines a static std::array member, holding its declared size to the number of rows."""
    return (
        f"static_assert(std::tuple_size_v<decltype({name})> == {len(values)});\n"
        f"decltype({name}) {name}{{{{\n{_rows(values)}}}}};\n"
    )


def text_array(name, texts, storage="static const"):
    return f"{storage} char* const {name}[] = {{\n{_rows(texts)}}};\n"


def source(headers, definitions):
    includes = "".join(f'#include "{header}"\n' for header in headers)
    return "\n".join([NOTICE, includes, *definitions])


def id_header(namespaces):
    """A header with a namespace of constants for each {key: id} mapping."""
    blocks = [NOTICE + "#pragma once\n"]
    for namespace, ids in namespaces.items():
        constants = "".join(f"inline constexpr int k{key} = {value};\n" for key, value in ids.items())
        blocks.append(f"namespace {namespace} {{\n{constants}}}\n")
    return "\n".join(blocks)


_CONTENT_KEY = """#include <string_view>

/// A row of a content table under the key that names it there.
struct ContentKey {
    std::string_view key;
    int id;
};
"""


def key_header(tables):
    """A header with the {key, id} pairs of each table, in the spelling of content/, for text that names rows."""
    blocks = [NOTICE + "#pragma once\n", _CONTENT_KEY, "namespace ContentKeys {"]
    for name, ids in tables.items():
        rows = "".join(f"    {{{literal(key)}, {value}}},\n" for key, value in ids.items())
        blocks.append(f"inline constexpr ContentKey k{name}[] = {{\n{rows}}};")
    blocks.append("}  // namespace ContentKeys\n")
    return "\n".join(blocks)
