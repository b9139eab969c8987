"""The two plain formats of content/: tab-separated tables and blank-separated word lists."""

import re

BLANK = "-"
INT32_MAX = 2**31 - 1


class ContentError(Exception):
    """A fault in a content file, worded as a compiler would."""

    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: error: {message}")


class Row:
    """One line of a table; every reader reports a bad cell with the row's file and line."""

    def __init__(self, path, line, cells):
        self.path = path
        self.line = line
        self.cells = cells

    def fail(self, message):
        raise ContentError(self.path, self.line, message)

    def __getitem__(self, column):
        if column not in self.cells:
            self.fail(f"the table has no column '{column}'")
        return self.cells[column]

    def has(self, column):
        """Whether the cell holds a value; a dash stands for none."""
        return self[column] not in ("", BLANK)

    def text(self, column):
        """The cell with its `\\n` turned into line feeds."""
        return self[column].replace("\\n", "\n")

    def words(self, column):
        return self[column].split() if self.has(column) else []

    def number(self, word, what, low=-INT32_MAX, high=INT32_MAX):
        """`word`, taken from this row, as an integer within the limits."""
        if not re.fullmatch(r"-?[0-9]+", word):
            self.fail(f"{what}: '{word}' is not a number")
        if not low <= int(word) <= high:
            self.fail(f"{what}: {word} is not within {low}..{high}")
        return int(word)

    def int(self, column, low=-INT32_MAX, high=INT32_MAX, blank=None):
        """The cell as an integer; `blank`, when given, is the value of an empty cell."""
        if blank is not None and not self.has(column):
            return blank
        return self.number(self[column], column, low, high)

    def ints(self, column, low=-INT32_MAX, high=INT32_MAX):
        return [self.number(word, column, low, high) for word in self.words(column)]

    def once(self, column, words):
        """`words`, taken from one cell, refused when one of them is there twice."""
        for index, word in enumerate(words):
            if word in words[:index]:
                self.fail(f"{column}: '{word}' is given twice")
        return words

    def look_up(self, word, what, values):
        """What `word`, taken from this row, stands for in `values`."""
        if word not in values:
            self.fail(f"{what}: '{word}' is unknown")
        return values[word]

    def choice(self, column, values, blank=None):
        """What the cell stands for in `values`; `blank`, when given, is the value of an empty cell."""
        if blank is not None and not self.has(column):
            return blank
        return self.look_up(self[column], column, values)

    def flag(self, column):
        return self.choice(column, {"yes": 1}, blank=0)

    def where(self, other):
        """Where another row stands, as seen from this one: its line, and its file when that differs."""
        return f"line {other.line}" if other.path == self.path else f"{other.path}:{other.line}"


class Rows(list):
    """The rows of a table, which know the line of its header."""

    def __init__(self, rows, header_line):
        super().__init__(rows)
        self.header_line = header_line


def read_lines(path):
    """The numbered lines of a file, without comments and empty lines."""
    try:
        data = path.read_bytes()
    except OSError as error:
        raise ContentError(path, 1, error.strerror) from error
    for number, raw in enumerate(data.splitlines(), start=1):
        try:
            line = raw.decode("utf-8")
        except UnicodeDecodeError as error:
            raise ContentError(path, number, "not UTF-8") from error
        if line.strip() and not line.startswith("#"):
            yield number, line


def read_table(path):
    """The rows under a table's header line."""
    lines = read_lines(path)
    header_line, header = next(lines, (1, ""))
    columns = header.split("\t")
    rows = []
    for number, line in lines:
        cells = line.split("\t")
        if len(cells) != len(columns):
            raise ContentError(path, number, f"{len(cells)} cells under a header of {len(columns)}")
        rows.append(Row(path, number, dict(zip(columns, cells))))
    return Rows(rows, header_line)


def read_numbered(path):
    """A table whose `id` column runs from 0 up, with no gap; it is as long as its rows make it."""
    rows = read_table(path)
    for index, row in enumerate(rows):
        if row.int("id") != index:
            row.fail(f"expected id {index}")
    if not rows:
        raise ContentError(path, 1, "the table has no rows")
    return rows


def read_parallel(path, subjects):
    """A table with a row for each of `subjects`, under the same id, and the same name where both have one."""
    rows = read_numbered(path)
    for row, subject in zip(rows, subjects):
        if "name" in row.cells and "name" in subject.cells and row["name"] != subject["name"]:
            row.fail(f"id {row['id']} is {subject['name']}, not {row['name']}")
    if len(rows) < len(subjects):
        missing = subjects[len(rows)]
        rows[-1].fail(f"no row follows for id {len(rows)} of {missing.path}:{missing.line}")
    if len(rows) > len(subjects):
        rows[len(subjects)].fail(f"id {len(subjects)} is in no row of {subjects[0].path}")
    return rows


def read_words(path, column="word"):
    """The words of a word list, each as a row with the one column `column`."""
    words = [Row(path, number, {column: word}) for number, line in read_lines(path) for word in line.split()]
    if not words:
        raise ContentError(path, 1, "the list has no words")
    return words


def index_by(rows, column):
    """The position of each row by its value in a column, which no two rows may share."""
    positions = {}
    for index, row in enumerate(rows):
        if row.has(column) and (first := positions.setdefault(row[column], index)) != index:
            row.fail(f"{column}: '{row[column]}' is used twice, first at {row.where(rows[first])}")
    return positions


def needed(rows, ids, column, value):
    """The id of a row that the generators name themselves; a table without it is refused at its header."""
    if value not in ids:
        message = f"{column}: no row has '{value}', which the game's rules need"
        raise ContentError(rows[0].path, rows.header_line, message)
    return ids[value]


def keys_of(rows):
    """The ids by the `key` column, whose values become C++ names."""
    for row in rows:
        if row.has("key") and not re.fullmatch(r"[A-Z][A-Za-z0-9]*", row["key"]):
            row.fail(f"key: '{row['key']}' is not in PascalCase")
    return index_by(rows, "key")
