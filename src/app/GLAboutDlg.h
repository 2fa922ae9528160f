#pragma once
// Help > About Petrisso: the program's icon, credits, revision, terms of use.

#include <QDialog>

class GLAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit GLAboutDlg(QWidget* parent = nullptr);
};

// Runs the About box modally; the result is of no interest.
void ShowAboutBox(QWidget* parent);
