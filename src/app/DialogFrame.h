#pragma once
// The frame of the program's small modal dialogs: a title with a close box
// only (no minimise or maximise), and a size fixed by their contents.

class QBoxLayout;
class QDialog;
class QPushButton;

void UseDialogFrame(QDialog& dialog);

// The layout of those dialogs: their own controls in a column on the left,
// OK (the default button, accepting) over Cancel (rejecting) on the right.
struct OkCancelButtons {
    QPushButton* ok;
    QPushButton* cancel;
};
OkCancelButtons LayOutBesideOkCancel(QDialog& dialog, QBoxLayout* controls);
