#include "patterns/ui/GLDescDlg.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

GLDescDlg::GLDescDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Life Pattern Description"));
    setModal(false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // A window of its own that must not keep the program alive once the main
    // window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_edit = new QPlainTextEdit(this);
    m_edit->setReadOnly(true);
    m_edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    m_close = new QPushButton(QStringLiteral("&Close"), this);
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &GLDescDlg::OnCancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit, 1);
    layout->addLayout(buttons);

    resize(420, 280);
}

void GLDescDlg::OnCancel() {
    if (m_closing)
        return;
    m_closing = true;
    emit Closed();
    // hide() rather than done(): done() would route back through reject().
    hide();
    setResult(QDialog::Rejected);
    deleteLater();
}

DescriptionWindowOwner::~DescriptionWindowOwner() { Close(); }

void DescriptionWindowOwner::Open(const QString& text, const QString& caption) {
    Close();
    if (text.isEmpty())
        return;

    auto* window = new GLDescDlg;
    m_window = window;
    connect(window, &GLDescDlg::Closed, this, [this, window] {
        if (m_window == window)
            m_window = nullptr;
    });

    // Lines arrive separated by CR LF; the text field breaks lines at LF.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (lines.endsWith(QLatin1Char('\n')))
        lines.chop(1);  // the break after the last line starts no new line
    window->Edit()->setPlainText(lines);
    window->setWindowTitle(caption);
    window->showNormal();
}

void DescriptionWindowOwner::Close() {
    if (m_window)
        m_window->OnCancel();
}
