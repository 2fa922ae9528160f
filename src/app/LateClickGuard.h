#pragma once
// A dialog that closes by itself (a progress dialog whose work is done) can
// vanish while the user's click on it is on its way: the press then lands on
// the window beneath, where it edits the board. For a moment after such a
// dialog has gone, a press over where it stood is taken as meant for it and
// dropped, with the rest of that click (the moves while the button is held,
// the release); a lone release there (the press went to the dialog) too.

#include <QRect>

class QWidget;

// Shorter than a user needs to see that the dialog has gone and aim at what
// was under it; longer than a click already on its way when it went.
constexpr int kLateClickMs = 400;

// window: the window the dialog stood over; area: the dialog's frame in
// screen coordinates. The guard ends kLateClickMs from now, or once a click
// it dropped has ended, whichever is later; it goes with the window.
void DropLateClicks(QWidget& window, const QRect& area);
