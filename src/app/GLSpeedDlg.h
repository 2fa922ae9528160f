#pragma once
// Evolve > Set Slow speed: a slider from "Slow" to "Fast" that sets the
// program-wide slow-motion delay slowSpeed (0..10) on OK.

#include <QDialog>

class QPushButton;
class QSlider;

class GLSpeedDlg : public QDialog {
    Q_OBJECT
public:
    explicit GLSpeedDlg(QWidget* parent = nullptr);

    QSlider* Slider() const { return m_slider; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    // OK: slowSpeed := 10 - position, then close.
    void accept() override;

private:
    QSlider* m_slider;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

// Runs the dialog modally and returns its result (Accepted or Rejected).
int RunSlowSpeedDialog(QWidget* parent);
