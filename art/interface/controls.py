"""The touch controls and status icons round the game's screen: the only pictures with smooth edges."""

from PIL import Image, ImageDraw

from kit import picture

_OVERSAMPLING = 8
_INK = (45, 45, 45, 255)
_IVORY = (250, 248, 240, 255)
_PRESSED = (214, 211, 198, 255)
_FLANK = (150, 148, 138, 255)
_CINNABAR = (214, 56, 44, 255)
_NOTHING = (45, 45, 45, 0)


class _Plate:
    """An image drawn large and scaled down, so that its curves come out smooth."""

    def __init__(self, canvas):
        self.size = (canvas.width, canvas.height)
        self.large = Image.new("RGBA", tuple(side * _OVERSAMPLING for side in self.size), _NOTHING)
        self.pen = ImageDraw.Draw(self.large)

    def slab(self, x, y, width, height, radius, colour):
        left, top, right, bottom = (round(edge * _OVERSAMPLING) for edge in (x, y, x + width, y + height))
        self.pen.rounded_rectangle((left, top, right - 1, bottom - 1), round(radius * _OVERSAMPLING), colour)

    def stroke(self, points, width, colour):
        path = [(x * _OVERSAMPLING, y * _OVERSAMPLING) for x, y in points]
        self.pen.line(path, colour, width * _OVERSAMPLING, "curve")

    def image(self):
        return self.large.resize(self.size, Image.BOX)


# A key is stretched at pixel (14, 14), so every curve keeps clear of that row and that column.
@picture("menubg.png", (40, 46))
def key(c):
    plate = _Plate(c)
    plate.slab(2, 6, 36, 40, 11, (0, 0, 0, 40))
    plate.slab(2, 2, 36, 42, 11, _INK)
    plate.slab(4, 4, 32, 38, 9, _FLANK)
    plate.slab(4, 4, 32, 31.5, 9, _PRESSED)
    plate.slab(4, 4, 32, 29.5, 9, (255, 255, 255, 255))
    plate.slab(5, 6, 30, 27.5, 8, _IVORY)
    return plate.image()


@picture("menubg-sel.png", (40, 46))
def pressed_key(c):
    plate = _Plate(c)
    plate.slab(2, 6, 36, 38, 8, _INK)
    plate.slab(4, 8, 32, 34, 6, _FLANK)
    plate.slab(4, 10, 32, 30.5, 4, _PRESSED)
    return plate.image()


@picture("editbox.png", (32, 32))
def edit_box(c):
    plate = _Plate(c)
    plate.slab(0, 0, 32, 32, 5, _INK)
    plate.slab(2, 2, 28, 28, 3, _PRESSED)
    plate.slab(2, 4, 28, 26, 3, _IVORY)
    return plate.image()


@picture("redpoint.png", (32, 32))
def badge(c):
    plate = _Plate(c)
    plate.slab(1, 1, 30, 30, 14.5, _CINNABAR)
    return plate.image()


@picture("battery.png", (100, 52))
def battery(c):
    """The game draws the gauge, 74 x 36 at (9, 8), inside this shell."""
    plate = _Plate(c)
    plate.slab(1, 0, 90, 52, 9, _INK)
    plate.slab(5, 4, 82, 44, 5, _NOTHING)
    plate.slab(93, 17, 7, 18, 3, _INK)
    return plate.image()


@picture("mail.png", (72, 52))
def mail(c):
    plate = _Plate(c)
    plate.slab(0, 0, 72, 52, 7, _INK)
    plate.slab(4, 4, 64, 44, 3, _IVORY)
    plate.stroke([(4, 5), (36, 30), (68, 5)], 4, _INK)
    plate.slab(28, 21, 16, 16, 7.5, _CINNABAR)
    return plate.image()


def _slider_track(canvas, colour):
    plate = _Plate(canvas)
    plate.slab(0, 0, canvas.width, canvas.height, 5.5, _INK)
    plate.slab(2, 2, canvas.width - 4, canvas.height - 4, 3.5, colour)
    return plate.image()


@picture("sliderback.png", (200, 12))
def empty_track(c):
    return _slider_track(c, _PRESSED)


@picture("sliderfore.png", (200, 12))
def filled_track(c):
    return _slider_track(c, _INK)


@picture("sliderpoint.png", (32, 32))
def slider_thumb(c):
    """A copper cash, square hole and all."""
    plate = _Plate(c)
    plate.slab(1, 1, 30, 30, 14.5, _INK)
    plate.slab(3, 3, 26, 26, 12.5, _IVORY)
    plate.slab(11, 11, 10, 10, 1, _INK)
    plate.slab(13, 13, 6, 6, 0, _FLANK)
    return plate.image()
