#pragma once
// The modeless window that shows the description ("#D" lines) of the last
// pattern file read. There is at most one: its owner opens and replaces it.

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>

#include <string>

class QPlainTextEdit;
class QPushButton;

class GLDescDlg : public QDialog {
    Q_OBJECT
public:
    explicit GLDescDlg(QWidget* parent = nullptr);

    QPlainTextEdit* Edit() const { return m_edit; }
    QPushButton* CloseButton() const { return m_close; }

    // Closes the window for good: Closed() is emitted, then the window hides
    // and the object is deleted once control returns to the event loop.
    // Reached by the Close button, Escape, the close box and directly by the
    // program.
    void OnCancel();
    void reject() override { OnCancel(); }

signals:
    void Closed();

private:
    QPlainTextEdit* m_edit;
    QPushButton* m_close;
    bool m_closing = false;
};

// Keeps the one description window: opening replaces the window that is
// open, and the owner forgets a window as soon as it closes.
class DescriptionWindowOwner : public QObject {
    Q_OBJECT
public:
    DescriptionWindowOwner() = default;
    ~DescriptionWindowOwner() override;

    // The window the description windows belong to (the main window): they
    // stay in front of it, and go with it. They open at the top-left corner
    // of corner (the board view; the owner itself when none), away from the
    // middle where a pattern is put. No owner: windows of their own, at the
    // top left of the screen.
    void SetOwnerWindow(QWidget* owner, QWidget* corner = nullptr);

    // Closes any open window, then opens a new one showing text (lines
    // separated by CR LF) under caption, in front of the owner window. It
    // leaves the keyboard where it is: the owner window keeps its keys. An
    // empty text opens nothing; an empty caption shows as an empty title.
    // While the owner window is not shown yet (start-up), the new window
    // waits for ShowPending: the window system can only keep it in front of
    // a window that it already shows.
    void Open(const QString& text, const QString& caption);
    // Shows a window that Open left waiting, as soon as the owner window is
    // on the screen (where its place is known).
    void ShowPending();
    // Gives the open window the keyboard, as when the user asked for it.
    void Activate();
    // Closes the open window, if any.
    void Close();
    // The open window; null when none is open.
    GLDescDlg* Window() const { return m_window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<GLDescDlg> m_window;
    QPointer<QWidget> m_owner;
    QPointer<QWidget> m_corner;
};

// Text taken from a pattern file (its description, a rule quoted in a
// message): UTF-8 where its bytes are valid UTF-8, otherwise Windows-1252,
// the code page of older pattern files.
QString DecodePatternText(const std::string& bytes);
