#pragma once
// Evolve > Jump Ahead in the window: asks how many generations, then has the
// document run them unwatched while a progress dialog keeps the window
// answering; its Cancel stops the jump between two chunks and keeps the
// generations done.

class GLDoc;
class QWidget;

// The progress dialog shows once a jump has taken this long, or sooner when
// it will clearly take longer; quicker jumps show none.
constexpr int kJumpProgressAfterMs = 300;

// generations: what the dialog offers (the last count asked for) and, on OK,
// the count asked for.
void RunJumpAhead(QWidget* parent, GLDoc& doc, int& generations);
