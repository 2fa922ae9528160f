#pragma once
// The modeless window that shows the description ("#D" lines) of the last
// pattern file read. There is at most one; theDescDlg points to it.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class GLDescDlg : public QDialog {
    Q_OBJECT
public:
    explicit GLDescDlg(QWidget* parent = nullptr);

    QPlainTextEdit* Edit() const { return m_edit; }
    QPushButton* CloseButton() const { return m_close; }

    // Closes the window for good: theDescDlg becomes null and the object is
    // deleted once control returns to the event loop. Reached by the Close
    // button, Escape, the close box and directly by the program.
    void OnCancel();
    void reject() override { OnCancel(); }

private:
    QPlainTextEdit* m_edit;
    QPushButton* m_close;
};

// The open description window, null when there is none.
extern GLDescDlg* theDescDlg;

// Closes any open window, then opens a new one showing text (lines separated
// by CR LF) under caption. An empty text opens nothing.
void OpenDescriptionWindow(const QString& text, const QString& caption);

// Closes the open window, if any.
void CloseDescriptionWindow();
