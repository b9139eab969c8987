"""The portraits of the 108 hero cards, put together as heroes.tsv describes each sitter."""

from pathlib import Path
from typing import NamedTuple

from cards import dress, faces, headgear
from cards.backdrops import BACKDROPS
from cards.pen import Pen, showing_on
from cards.weapons import WEAPONS
from kit import INK, PAPER, Canvas, register, tones
from kit.catalogue import ArtError

_TABLE = Path(__file__).with_name("heroes.tsv")
_CARD_SIZE, _PANEL_SIZE, _MARGIN = (122, 158), (116, 152), 4
_HEAVENLY_STARS = 36
_EYE_LEVEL, _EYES_TO_NECK, _HEAD_SCALE, _HEAD_TURN = 60, 37, 1.1, 3

_TONES = {
    "": PAPER, "white": PAPER, "black": INK, "dark": tones.DARK, "grey": tones.QUARTER, "light": tones.LIGHT,
    "flecked": tones.SPECKS, "striped": tones.WIDE_BARS, "twill": tones.WIDE_HATCH, "brocade": tones.LATTICE,
    "check": tones.WIDE_GRID, "scales": tones.SCALES, "black_scales": tones.DARK_SCALES, "woven": tones.WEAVE,
}


class Build(NamedTuple):
    shoulders: float
    head_width: float
    drop: int


_BUILDS = {
    "slim": Build(0.84, 0.95, 0), "fit": Build(0.98, 1, 0), "burly": Build(1.14, 1.07, 0),
    "short": Build(0.9, 1.04, 12), "tall": Build(0.92, 0.93, -5), "giant": Build(1.25, 1.04, -5),
}


class Grip(NamedTuple):
    """Where a fist is, how its weapon leans, and where the forearm comes from."""

    x: int
    y: int
    angle: int
    elbow: tuple


class Pose(NamedTuple):
    """How far the sitter stands from the middle, and the grips for the first and second thing held."""

    shift: int
    grips: tuple


_OFF_HAND = Grip(-34, 136, -8, (-50, 164))
_POSES = {
    "upright": Pose(-9, (Grip(37, 113, 0, (48, 156)), _OFF_HAND)),
    "leaning": Pose(-10, (Grip(25, 120, 8, (44, 158)), _OFF_HAND)),
    "shouldered": Pose(-9, (Grip(17, 131, 20, (44, 160)), _OFF_HAND)),
    "across": Pose(-3, (Grip(34, 134, -76, (44, 168)), _OFF_HAND)),
    "raised": Pose(-9, (Grip(35, 104, 4, (46, 152)), _OFF_HAND)),
    "showing": Pose(-7, (Grip(30, 132, 6, (48, 162)), _OFF_HAND)),
    "paired": Pose(0, (Grip(39, 122, 2, (48, 162)), Grip(-39, 122, -2, (-48, 162)))),
    "bearing": Pose(-12, (Grip(29, 120, 0, (46, 160)), _OFF_HAND)),
    "lowered": Pose(0, (Grip(27, 142, 10, (48, 170)), Grip(-27, 142, -10, (-48, 170)))),
    "crossed": Pose(0, (Grip(20, 140, -52, (48, 160)), Grip(-20, 140, 52, (-48, 160)))),
}

_MARKS = {**faces.FACE_MARKS, **headgear.ORNAMENTS, **dress.TATTOOS, **dress.TRAPPINGS, **dress.BURDENS}


def _toned(cell):
    """The name and the tone of a cell such as "robe:black"."""
    name, _, tone = cell.partition(":")
    return name, _TONES[tone]


class Portrait:
    """One hero's picture, painted in layers from the back to the front."""

    def __init__(self, hero):
        self.hero = hero
        self.panel = Canvas(*_PANEL_SIZE)
        self.face, self.skin = _toned(hero["face"])
        self.clothes, self.cloth = _toned(hero["clothes"])
        self.hair = _TONES[hero["hair"]]
        self.marks = {name: _MARKS[name] for name in hero["marks"].split() if name != "-"}
        self.pose, build = _POSES[hero["pose"]], _BUILDS[hero["build"]]
        side = {"right": 1, "left": -1}[hero["side"]]
        self.stage = Pen(self.panel).at(self.panel.width // 2, 0, wide=side)
        sitter = self.stage.at(self.pose.shift, _EYE_LEVEL + build.drop)
        self.skull = sitter.at(0, 0, _HEAD_SCALE, int(hero["tilt"]), build.head_width)
        self.head = self.skull.facing(_HEAD_TURN)
        # Mirrored back, because a robe closes to the right whichever way its wearer looks.
        self.chest = sitter.at(0, _EYES_TO_NECK, wide=build.shoulders * side)

    def paint(self):
        BACKDROPS[self.hero["backdrop"]](self.stage)
        burden, nape, body, head, hands = (self.panel.blank() for _ in range(5))
        self._draw_marks(dress.BURDENS, self.chest.on(burden))
        self._draw_body(self.chest.on(body))
        self._draw_head(head, nape)
        self._draw_hands(self.stage.on(hands))
        self.panel.paste(burden, halo=PAPER)
        for layer in (nape, body, head, hands):
            self.panel.paste(layer.outlined(), -1, -1, halo=PAPER)
        return self.panel

    def _draw_marks(self, shelf, pen):
        for name, draw in self.marks.items():
            if name in shelf:
                draw(pen)

    def _draw_body(self, pen):
        dress.draw_torso(pen, self.skin)
        self._draw_marks(dress.TATTOOS, pen)
        dress.CLOTHES[self.clothes](pen, self.cloth)
        self._draw_marks(dress.TRAPPINGS, pen)

    def _draw_head(self, layer, nape):
        pen = self.head.on(layer)
        faces.draw_ears(self.skull.on(layer).at(-1, 0), self.skin)
        pen.whole(faces.FACES[self.face], self.skin)
        self._draw_marks(faces.FACE_MARKS, pen)
        layer.paste(self._features(), halo=None if self.skin == PAPER and "birthmark" not in self.marks else PAPER)
        hat, tone = _toned(self.hero["headgear"])
        if hat != "shaven":
            headgear.draw_hairline(pen, self.hair)
        if self.hero["beard"] != "-":
            faces.BEARDS[self.hero["beard"]](pen, self.hair)
        headgear.HEADGEAR[hat](pen, self.head.on(nape), tone)
        self._draw_marks(headgear.ORNAMENTS, pen)

    def _features(self):
        pen, eyes = self.head.on(self.panel.blank()), self.hero["eyes"]
        pen.pair.stamp(faces.EYES[eyes], 9.5, 0, keep_facing=eyes in faces.SIDELONG_EYES)
        pen.pair.brush(*faces.BROWS[self.hero["brows"]])
        pen.lines(*faces.NOSES[self.hero["nose"]])
        faces.MOUTHS[self.hero["mouth"]](pen)
        return pen.canvas

    def _draw_hands(self, stage):
        sleeve = self.skin if self.clothes in dress.SLEEVELESS else self.cloth
        for name, grip in zip(self.hero["holds"].split(), self.pose.grips):
            hand = stage.at(grip.x, grip.y, angle=grip.angle, wide=1 if grip.x > 0 else -1)
            _draw_forearm(stage, grip, sleeve)
            WEAPONS[name](hand)
            if name != "shield":
                _draw_fist(hand)


def _draw_forearm(stage, grip, sleeve):
    def along(share):
        return grip.x + (grip.elbow[0] - grip.x) * share, grip.y + (grip.elbow[1] - grip.y) * share

    stage.brush([along(0.3), grip.elbow], 15, 22, sleeve)
    stage.brush([along(0.1), along(0.3)], 11, 14, showing_on(sleeve))


def _draw_fist(hand):
    hand.shape("-6,-6 0,-8 7,-6 9,2 6,8 -5,8 -7,1")
    hand.lines("-6,-3 2,-3", "-7,1 2,1", "-6,4 2,4", "-1,-7 4,-3 5,0")


def _draw_frame(card, is_heavenly):
    """The 36 heavenly stars have a heavier frame than the 72 earthly ones, with studded corners."""
    width, height = _PANEL_SIZE
    card.rect(_MARGIN, _MARGIN, width, height, None)
    if is_heavenly:
        card.rect(_MARGIN + 1, _MARGIN + 1, width - 2, height - 2, None)
        card.rect(_MARGIN + 2, _MARGIN + 2, width - 4, height - 4, None, PAPER)
        for x in (_MARGIN, _MARGIN + width - 7):
            for y in (_MARGIN, _MARGIN + height - 7):
                card.stamp("####### ####### ##ooo## ##o#o## ##ooo## ####### #######", x, y)


def _register_card(hero, line):
    number = int(hero["card"])

    def draw(card):
        try:
            card.paste(Portrait(hero).paint(), _MARGIN, _MARGIN)
        except KeyError as error:
            raise ArtError(f"card {number} asks for {error}, which nothing draws", _TABLE, line) from error
        _draw_frame(card, number <= _HEAVENLY_STARS)

    register(f"108/{number}.png", draw, _CARD_SIZE)


def _register_cards():
    """A card for each row of the table, which gives each card once."""
    lines = [(number, text.rstrip("\n")) for number, text in enumerate(_TABLE.open(encoding="utf-8"), start=1)]
    lines = [(number, text) for number, text in lines if text.strip() and not text.startswith("#")]
    columns = lines[0][1].split("\t")
    firsts = {}
    for number, text in lines[1:]:
        hero = dict(zip(columns, text.split("\t")))
        if (first := firsts.setdefault(hero["card"], number)) != number:
            raise ArtError(f"card {hero['card']} is given twice, first at line {first}", _TABLE, number)
        _register_card(hero, number)


_register_cards()
