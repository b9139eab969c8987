#pragma once

/// The bits of the one int that every key responder receives.
namespace Key {
constexpr int kCancel = 0x1;
constexpr int kConfirm = 0x2;
constexpr int kDown = 0x4;
constexpr int kLeft = 0x8;
constexpr int kUp = 0x10;
constexpr int kRight = 0x20;
constexpr int kFastLeft = 0x40;
constexpr int kFastRight = 0x80;
constexpr int kFly = 0x100;
/// Sent to every responder, bottom to top, so that the screens under a closed one redraw.
constexpr int kRefresh = 0x200;
/// What a repeating screen sends to itself to stop.
constexpr int kStop = 0x400;

/// What a screen calls its own responder with, right after pushing it.
constexpr int kFirstDraw = 0;
/// What a responder receives as it leaves the stack. All its bits are set: test `key < 0` first.
constexpr int kRemoved = -1;

// Masks.
constexpr int kAny = 0xffff;
constexpr int kConfirmOrCancel = kConfirm | kCancel;
constexpr int kArrows = kUp | kDown | kLeft | kRight;

/// The seconds that a tap, or a key sent by game code, stands for; it passes every repeat step.
constexpr float kTapSeconds = 999.0f;
}  // namespace Key

/// The ten keys of the on-screen pad. A key's index is also the code that it sends to `Input`.
namespace PadKey {
constexpr int kSettings = 0;
constexpr int kFastLeft = 1;
constexpr int kUp = 2;
constexpr int kFastRight = 3;
constexpr int kCancel = 4;
constexpr int kFly = 5;
constexpr int kLeft = 6;
constexpr int kDown = 7;
constexpr int kRight = 8;
constexpr int kConfirm = 9;
constexpr int kCount = 10;
}  // namespace PadKey
