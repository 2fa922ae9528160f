/*
 * A modal slider dialog edits the slow-motion setting through a reference it holds while it lives.
 * The slider runs opposite to the setting: its position is 10 minus slowSpeed, so a high setting
 * sits toward the "Slow" end on the left. accept converts the position back and stores it; Cancel
 * stores nothing.
 */
#include "app/GLSpeedDlg.h"

#include "app/DialogFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {
constexpr int kSliderMax = 10;
}

GLSpeedDlg::GLSpeedDlg(int& slowSpeed, QWidget* parent) : QDialog(parent), m_slowSpeed(slowSpeed) {
    setWindowTitle(QStringLiteral("Adjust Slow Motion"));
    setModal(true);

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setRange(0, kSliderMax);
    m_slider->setTickInterval(1);  // a tick at every position, eleven in all
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(1);
    m_slider->setMinimumWidth(160);
    // For example, slowSpeed 3 puts the thumb at position 7. A setting outside 0..10 is clamped by
    // the slider's range.
    m_slider->setValue(kSliderMax - m_slowSpeed);

    auto* slow = new QLabel(QStringLiteral("Slow"), this);
    auto* fast = new QLabel(QStringLiteral("Fast"), this);

    // "Slow" over the left end of the slider, "Fast" over its right end.
    auto* labels = new QHBoxLayout;
    labels->addWidget(slow);
    labels->addStretch(1);
    labels->addWidget(fast);

    auto* sliderColumn = new QVBoxLayout;
    sliderColumn->addLayout(labels);
    sliderColumn->addWidget(m_slider);
    const OkCancelButtons buttons = LayOutBesideOkCancel(*this, sliderColumn);
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;

    m_slider->setFocus();
    UseDialogFrame(*this);
}

void GLSpeedDlg::accept() {
    // Position 10 at the "Fast" end stores 0, and position 0 at the "Slow" end stores 10.
    m_slowSpeed = kSliderMax - m_slider->value();
    QDialog::accept();
}

int RunSlowSpeedDialog(QWidget* parent, int& slowSpeed) {
    GLSpeedDlg dialog(slowSpeed, parent);
    return dialog.exec();
}
