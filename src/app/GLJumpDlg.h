#pragma once
// Evolve > Jump Ahead: how many generations to jump, 1 to 100,000,000, in a
// small dialog of the program's style (the field left, OK and Cancel right).

#include <QDialog>

class QPushButton;
class QSpinBox;

class GLJumpDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMostGenerations = 100'000'000;

    // The dialog shows generations and stores into it on OK.
    explicit GLJumpDlg(int& generations, QWidget* parent = nullptr);

    QSpinBox* Generations() const { return m_generations; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    void accept() override;

private:
    int& m_count;
    QSpinBox* m_generations;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

// Runs the dialog modally over parent and returns its result (Accepted or
// Rejected).
int RunJumpDialog(QWidget* parent, int& generations);
