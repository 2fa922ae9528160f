#pragma once
// The keyboard's lock keys, for the CAP, NUM and SCRL panes.

#include <optional>

struct LockKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;
    bool operator==(const LockKeys&) const = default;
};

// The lock keys as the window system shows them on the keyboard's
// indicators: on X11 through the connection Qt holds (the XKB extension).
// Nothing where the platform tells no state (the offscreen platform).
std::optional<LockKeys> ReadLockKeys();
