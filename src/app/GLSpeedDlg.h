#pragma once
// Evolve > Set Slow speed: a slider from "Slow" to "Fast" that sets the
// slow-motion delay setting (0..10) on OK.

#include <QDialog>

class QPushButton;
class QSlider;

class GLSpeedDlg : public QDialog {
    Q_OBJECT
public:
    // The dialog shows slowSpeed and stores into it on OK.
    explicit GLSpeedDlg(int& slowSpeed, QWidget* parent = nullptr);

    QSlider* Slider() const { return m_slider; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    // OK: slowSpeed := 10 - position, then close.
    void accept() override;

private:
    int& m_slowSpeed;
    QSlider* m_slider;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

// Runs the dialog modally over parent and returns its result (Accepted or
// Rejected).
int RunSlowSpeedDialog(QWidget* parent, int& slowSpeed);
