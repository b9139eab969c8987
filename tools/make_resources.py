#!/usr/bin/env python3
"""Builds the game's resource folder from the picture sources and text files under art/."""

import argparse
import importlib
import inspect
import io
import re
import sys
from pathlib import Path

from PIL import Image

sys.dont_write_bytecode = True

from contentgen import maps
from contentgen.table import ContentError


def _where(source):
    """The file and line of the code that registers a picture."""
    draw = getattr(source.draw, "func", source.draw)
    code = getattr(draw, "__code__", None)
    return (Path(inspect.getsourcefile(draw)), code.co_firstlineno) if code else (Path(draw.__module__), 1)


class Gallery:
    """Every picture that the modules under an art folder register, checked against its catalogue."""

    def __init__(self, art_dir):
        self.entries = kit.registry.entries()
        for module in sorted(art_dir.glob("*/**/*.py")):
            if module.stem != "__init__":
                importlib.import_module(".".join(module.relative_to(art_dir).with_suffix("").parts))
        self.sources = {}
        keys_by_file = {entry.file: key for key, entry in self.entries.items()}
        for source in kit.registry.SOURCES:
            name = keys_by_file.get(source.name, source.name)
            if name not in self.entries and not name.endswith(".png"):
                raise ContentError(*_where(source), f"{name} is neither a catalogue key nor a file name")
            if (first := self.sources.setdefault(name, source)) is not source:
                first_at = ":".join(map(str, _where(first)))
                raise ContentError(*_where(source), f"{name} is drawn twice, first at {first_at}")

    def undrawn(self):
        """The catalogue keys that no module draws."""
        return [key for key in self.entries if key not in self.sources]

    def file_of(self, name):
        return self.entries[name].file if name in self.entries else name

    def door_of(self, name):
        return self.entries[name].door if name in self.entries else None

    def render(self, name):
        """The finished RGBA image, refused unless it has the size promised for it."""
        source = self.sources[name]
        size = self.entries[name].size if name in self.entries else source.size
        canvas = kit.Canvas(*(size or (1, 1)), self.door_of(name))
        drawn = source.draw(canvas) or canvas
        image = drawn.convert("RGBA") if isinstance(drawn, Image.Image) else drawn.image()
        if size and image.size != tuple(size):
            raise kit.catalogue.ArtError(f"{name} is {image.size} file pixels but must be {size}")
        return image

    def render_pair(self, pair):
        """A thing on the floor and another that hangs above it, as one image."""
        image = Image.new("RGBA", [side * kit.catalogue.PIXEL_SCALE for side in (pair.width, pair.height)])
        floor, hanging = self.render(pair.floor), self.render(pair.hanging)
        for part, top in ((floor, image.height - floor.height), (hanging, 0)):
            image.paste(part, ((image.width - part.width) // 2, top))
        return image


def write_if_changed(path, content):
    if not path.exists() or path.read_bytes() != content:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)


def png_bytes(image):
    buffer = io.BytesIO()
    image.save(buffer, "PNG")
    return buffer.getvalue()


def build(gallery, art_dir, out_dir):
    if undrawn := gallery.undrawn():
        entry = gallery.entries[undrawn[0]]
        raise ContentError(art_dir / "catalogue.tsv", entry.line, f"nothing draws {', '.join(undrawn)}")
    for name in gallery.sources:
        write_if_changed(out_dir / gallery.file_of(name), png_bytes(gallery.render(name)))
    for pair in maps.load(art_dir.parent / "content").pairs.values():
        write_if_changed(out_dir / f"png/{pair.id}.png", png_bytes(gallery.render_pair(pair)))
    for text in sorted((art_dir / "text").glob("*")):
        write_if_changed(out_dir / text.name, text.read_bytes())


def write_sheet(gallery, pattern, path, zoom):
    names = [name for name, source in gallery.sources.items()
             if any(re.search(pattern, text) for text in (name, gallery.file_of(name), getattr(source.draw, "func", source.draw).__module__))]
    pictures = [(name, gallery.render(name), gallery.door_of(name)) for name in names]
    kit.contact_sheet.contact_sheet(pictures, zoom).save(path)


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("art_dir", type=Path, nargs="?", default=Path(__file__).resolve().parent.parent / "art")
    parser.add_argument("out_dir", type=Path, nargs="?", help="the resource folder to fill")
    parser.add_argument("--sheet", nargs=2, metavar=("PATTERN", "FILE"),
                        help="write a contact sheet of the pictures whose key, file or module matches PATTERN")
    parser.add_argument("--zoom", type=int, default=3, help="the contact sheet's enlargement")
    arguments = parser.parse_args()
    if not arguments.out_dir and not arguments.sheet:
        parser.error("give a resource folder or --sheet")
    return arguments


def main(arguments):
    try:
        gallery = Gallery(arguments.art_dir)
        if arguments.sheet:
            write_sheet(gallery, *arguments.sheet, arguments.zoom)
        if arguments.out_dir:
            build(gallery, arguments.art_dir, arguments.out_dir)
    except ContentError as error:
        sys.exit(str(error))  # worded as a compiler would, "error:" and all
    except kit.catalogue.ArtError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    ARGUMENTS = parse_arguments()
    # The kit lives with the pictures, so it can be imported only once their folder is known.
    sys.path.insert(0, str(ARGUMENTS.art_dir))
    import kit.catalogue
    import kit.contact_sheet
    import kit.registry

    main(ARGUMENTS)
