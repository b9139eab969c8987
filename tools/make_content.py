#!/usr/bin/env python3
"""Compiles the tables of content/ into C++: make_content.py CONTENT_DIR OUT_DIR."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from contentgen import build
from contentgen.table import ContentError


def write_if_changed(path, text):
    """Leaves an unchanged file alone, so that nothing which includes it is rebuilt."""
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("content_dir", type=Path)
    parser.add_argument("out_dir", type=Path)
    args = parser.parse_args()
    try:
        files = build.generate(args.content_dir)
    except ContentError as error:
        sys.exit(str(error))
    for name, text in files.items():
        write_if_changed(args.out_dir / "Content" / name, text)


if __name__ == "__main__":
    main()
