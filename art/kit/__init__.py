"""What every picture is drawn with: the canvas, its tones and the register of pictures."""

from kit.canvas import Canvas, smooth
from kit.registry import drawing, picture, register
from kit.tones import CLEAR, INK, PAPER, Tone

__all__ = ["CLEAR", "INK", "PAPER", "Canvas", "Tone", "drawing", "picture", "register", "smooth"]
