#include "app/GLJumpDlg.h"

#include "app/DialogFrame.h"

#include <QHBoxLayout>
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
    m_generations->setValue(generations);
    m_generations->setMinimumWidth(120);
    auto* label = new QLabel(QStringLiteral("&Generations to evolve:"), this);
    label->setBuddy(m_generations);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* fieldColumn = new QVBoxLayout;
    fieldColumn->addWidget(label);
    fieldColumn->addWidget(m_generations);
    fieldColumn->addStretch(1);

    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(m_ok);
    buttonColumn->addWidget(m_cancel);
    buttonColumn->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fieldColumn, 1);
    layout->addSpacing(12);
    layout->addLayout(buttonColumn);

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
