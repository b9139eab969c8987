"""Chinese characters as pixels, for shop signs and plaques."""

from functools import lru_cache

from PIL import Image, ImageDraw, ImageFont

from kit.canvas import Canvas
from kit.catalogue import ArtError
from kit.tones import INK

_FONT_FILE, _SIMPLIFIED_CHINESE = "NotoSansCJK-Regular.ttc", 2


@lru_cache(maxsize=None)
def _font(size):
    try:
        return ImageFont.truetype(_FONT_FILE, size, _SIMPLIFIED_CHINESE)
    except OSError as error:
        raise ArtError(f"{_FONT_FILE} is missing: install fonts-noto-cjk") from error


def character(text, size, tone=INK):
    """A square canvas with one character in it."""
    mask = Image.new("1", (size, size))
    ImageDraw.Draw(mask).text((0, round(size * 0.88)), text, 1, _font(size), anchor="ls")
    canvas = Canvas(size, size)
    canvas.pixels.paste(tone, (0, 0), mask)
    return canvas
