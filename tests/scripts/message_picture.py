#!/usr/bin/env python3
"""message_picture.py PNG LANGUAGE [centred]: checks a picture of the game's message window. Its text is drawn, and no
ink touches the window's edges, where it would be cut off; its button says OK in English or 知道了 in Chinese
(LANGUAGE en or zh); with "centred", the window round the panel is paper, and the button stands in its middle."""
import sys

from PIL import Image

EDGE = 8
DARK = 96
PAPER = (242, 242, 238)
BUTTON_FACE = (214, 214, 208)
# "OK" is two Latin letters, some twenty pixels wide; the three Chinese characters take twice that and more.
WIDEST_OK = 32


def main():
    path, language = sys.argv[1], sys.argv[2]
    centred = "centred" in sys.argv[3:]
    picture = Image.open(path).convert("RGB")
    width, height = picture.size
    pixels = picture.load()
    grey = picture.convert("L").load()
    faults = []

    ink = [(x, y) for y in range(height) for x in range(width) if grey[x, y] < DARK]
    # Lines of text make thousands of dark pixels; a blank or a box of squares makes few.
    if len(ink) < 2000:
        faults.append("only %d pixels of ink" % len(ink))
    if not all(EDGE <= x < width - EDGE and EDGE <= y < height - EDGE for x, y in ink):
        faults.append("ink touches the window's edges")

    face = [(x, y) for y in range(height) for x in range(width) if pixels[x, y] == BUTTON_FACE]
    if not face:
        faults.append("no button")
    else:
        left, right = min(x for x, _ in face), max(x for x, _ in face)
        top, bottom = min(y for _, y in face), max(y for _, y in face)
        caption = [x for x, y in ink if left <= x <= right and top <= y <= bottom]
        across = max(caption) - min(caption) + 1 if caption else 0
        if (language == "zh") != (across > WIDEST_OK):
            faults.append("the button's caption, %d pixels wide, is not in %s" % (across, language))
        if centred and abs((left + right) / 2 - (width - 1) / 2) > 2:
            faults.append("the button, from %d to %d, is not in the middle of %d" % (left, right, width))
    if centred:
        corners = [(0, 0), (width - 1, 0), (0, height - 1), (width - 1, height - 1)]
        if any(pixels[corner] != PAPER for corner in corners):
            faults.append("the window's corners are %s, not paper" % [pixels[corner] for corner in corners])

    if faults:
        sys.exit("%s (%dx%d): %s" % (path, width, height, "; ".join(faults)))


if __name__ == "__main__":
    main()
