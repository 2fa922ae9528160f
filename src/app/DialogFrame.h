#pragma once
// The frame of the program's small modal dialogs: a title with a close box
// only (no minimise or maximise), and a size fixed by their contents.

class QDialog;

void UseDialogFrame(QDialog& dialog);
