/*
 * A modal dialog asks for a generation count from 1 to kMostGenerations. It shows the caller's
 * value and writes the result back through the stored reference only when OK is accepted, so
 * Cancel leaves the caller's int as it was. RunJumpDialog builds the dialog on the stack and
 * returns exec's result.
 */
#include "app/GLJumpDlg.h"

#include "app/DialogFrame.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

GLJumpDlg::GLJumpDlg(int& generations, QWidget* parent) : QDialog(parent), m_count(generations) {
    setWindowTitle(QStringLiteral("Jump Ahead"));
    setModal(true);

    m_generations = new QSpinBox(this);
    m_generations->setRange(1, kMostGenerations);
    m_generations->setGroupSeparatorShown(true);  // 100,000,000 reads at a glance
    m_generations->setSingleStep(1000);
    // A caller value outside 1..kMostGenerations is clamped by the spin box, so OK stores the
    // clamped count.
    m_generations->setValue(generations);
    m_generations->setMinimumWidth(120);
    auto* label = new QLabel(QStringLiteral("&Generations to evolve:"), this);
    label->setBuddy(m_generations);

    auto* fieldColumn = new QVBoxLayout;
    fieldColumn->addWidget(label);
    fieldColumn->addWidget(m_generations);
    const OkCancelButtons buttons = LayOutBesideOkCancel(*this, fieldColumn);
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;

    // Selecting the whole value lets a typed number replace the old count at once.
    m_generations->selectAll();
    m_generations->setFocus();
    UseDialogFrame(*this);
}

void GLJumpDlg::accept() {
    m_count = m_generations->value();
    QDialog::accept();
}

int RunJumpDialog(QWidget* parent, int& generations) {
    GLJumpDlg dialog(generations, parent);
    return dialog.exec();
}
