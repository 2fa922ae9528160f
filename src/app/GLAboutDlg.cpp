#include "app/GLAboutDlg.h"

#include "app/DialogFrame.h"
#include "app/Icons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);  // ampersands are shown as they are
    label->setWordWrap(true);
    return label;
}

QIcon ProgramIcon(const QWidget* widget) {
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = AppIcon();
    if (icon.isNull())
        icon = widget->style()->standardIcon(QStyle::SP_DesktopIcon, nullptr, widget);
    return icon;
}

}  // namespace

GLAboutDlg::GLAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Petrisso"));
    setModal(true);

    auto* iconLabel = new QLabel(this);
    iconLabel->setObjectName(QStringLiteral("icon"));
    iconLabel->setPixmap(ProgramIcon(this).pixmap(32, 32));
    iconLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* inventor = PlainLabel(
        QStringLiteral("The Game of Life was invented by John Horton Conway & first described in 1970."), this);
    auto* author = PlainLabel(QStringLiteral("Petrisso by the Petrisso developers"), this);
    auto* revision = PlainLabel(QStringLiteral("Revision 1.0"), this);
    auto* permission = PlainLabel(
        QStringLiteral("You may enjoy this program & pass it on to others, unaltered and "
                       "not for commercial purposes."),
        this);
    auto* disclaimer = PlainLabel(
        QStringLiteral("This program comes without any warranty, not even of fitness for a "
                       "particular purpose. Its authors accept no liability for any loss or "
                       "damage that may result from its use."),
        this);
    disclaimer->setObjectName(QStringLiteral("disclaimer"));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* credits = new QVBoxLayout;
    credits->addWidget(inventor);
    credits->addWidget(author);
    credits->addWidget(revision);

    auto* top = new QHBoxLayout;
    top->addWidget(iconLabel);
    top->addLayout(credits, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addWidget(permission);
    layout->addWidget(disclaimer);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // The text lines wrap at this width, and the box keeps its size.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->wordWrap()) label->setFixedWidth(360);
    UseDialogFrame(*this);
}

void ShowAboutBox(QWidget* parent) {
    GLAboutDlg dialog(parent);
    dialog.exec();
}
