"""The command line of the generators."""

import argparse
import sys
from pathlib import Path

from .table import ContentError


def run(description, paths, work):
    """Calls `work` with the paths that the command line names, and ends the program with a content error's message."""
    parser = argparse.ArgumentParser(description=description)
    for name in paths:
        parser.add_argument(name, type=Path)
    try:
        work(**vars(parser.parse_args()))
    except ContentError as error:
        sys.exit(str(error))
