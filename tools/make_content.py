#!/usr/bin/env python3
"""Compiles the tables of content/ into C++: make_content.py CONTENT_DIR OUT_DIR."""

import sys

sys.dont_write_bytecode = True

from contentgen import build, command


def write_if_changed(path, text):
    """Leaves an unchanged file alone, so that nothing which includes it is rebuilt."""
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def generate(content_dir, out_dir):
    for name, text in build.generate(content_dir).items():
        write_if_changed(out_dir / "Content" / name, text)


if __name__ == "__main__":
    command.run(__doc__, ("content_dir", "out_dir"), generate)
