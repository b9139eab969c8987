"""Lays pictures out side by side, enlarged and labelled, to be looked at."""

from PIL import Image, ImageDraw

_WIDTH, _GAP, _LABEL_HEIGHT, _LETTER_WIDTH = 1800, 12, 16, 6
_GROUND, _SCREEN, _DOOR = "white", (196, 207, 161), "red"
_LARGEST_ENLARGED = 260


def _cell(label, image, door, zoom):
    zoom = zoom if image.height <= _LARGEST_ENLARGED else 1
    width, height = image.width * zoom, image.height * zoom
    cell = Image.new("RGBA", (max(width, len(label) * _LETTER_WIDTH), height + _LABEL_HEIGHT), _GROUND)
    cell.paste(_SCREEN, (0, 0, width, height))
    cell.alpha_composite(image.resize((width, height), Image.NEAREST))
    pen = ImageDraw.Draw(cell)
    if door:
        pen.rectangle((door[0] * zoom, height + 1, sum(door) * zoom - 1, height + 2), _DOOR)
    pen.text((0, height + 4), label, "black")
    return cell


def contact_sheet(pictures, zoom):
    """One image of all the (label, image, door zone) triples; a red bar marks each door zone."""
    rows, x = [], _WIDTH
    for cell in (_cell(*picture, zoom) for picture in pictures):
        if x + cell.width > _WIDTH:
            rows.append([])
            x = _GAP
        rows[-1].append((x, cell))
        x += cell.width + _GAP
    heights = [max(cell.height for _, cell in row) + _GAP for row in rows]
    sheet, bottom = Image.new("RGB", (_WIDTH, sum(heights) + _GAP), _GROUND), 0
    for row, height in zip(rows, heights):
        bottom += height
        for x, cell in row:
            sheet.paste(cell, (x, bottom - cell.height))
    return sheet
