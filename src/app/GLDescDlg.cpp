#include "app/GLDescDlg.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Windows-1252 where it differs from Latin-1: bytes 0x80..0x9F. The five
// bytes it leaves undefined stand for the control characters of the same
// number, as web browsers read them.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

QString DecodePatternText(const std::string& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError())
        return text;
    text.clear();
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (unsigned char c : bytes)
        text += QChar(c >= 0x80 && c < 0xA0 ? kWindows1252High[c - 0x80] : char16_t(c));
    return text;
}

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

void DescriptionWindowOwner::SetOwnerWindow(QWidget* owner, QWidget* corner) {
    m_owner = owner;
    m_corner = corner ? corner : owner;
}

void DescriptionWindowOwner::Open(const QString& text, const QString& caption) {
    Close();
    if (text.isEmpty())
        return;

    auto* window = new GLDescDlg(m_owner);
    m_window = window;
    // The window system learns whose window this is only if the owner has a
    // window of its own by now; it may not be shown yet (start-up).
    if (m_owner)
        m_owner->winId();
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
    // Qt gives a window with an empty title the program's name; one blank
    // keeps the title empty to the eye.
    window->setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
    if (!m_owner || m_owner->isVisible())
        ShowPending();
}

void DescriptionWindowOwner::ShowPending() {
    if (!m_window || m_window->isVisible())
        return;
    // The owner's place on the screen is known once the window system shows
    // it (a maximised window gets its size only then): until that, wait.
    QWindow* ownerWindow = m_owner ? m_owner->windowHandle() : nullptr;
    if (ownerWindow && !ownerWindow->isExposed()) {
        ownerWindow->installEventFilter(this);
        return;
    }
    const QPoint topLeft = m_corner ? m_corner->mapToGlobal(QPoint(0, 0))
                                    : QGuiApplication::primaryScreen()->availableGeometry().topLeft();
    m_window->move(topLeft);
    // In front of the owner, but the keys stay with the window the user is
    // working in.
    m_window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    m_window->showNormal();
    m_window->raise();
}

bool DescriptionWindowOwner::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose) {
        auto* ownerWindow = static_cast<QWindow*>(watched);
        if (ownerWindow->isExposed()) {
            ownerWindow->removeEventFilter(this);
            // After the owner has handled its own exposure.
            QMetaObject::invokeMethod(this, &DescriptionWindowOwner::ShowPending, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void DescriptionWindowOwner::Activate() {
    if (!m_window || !m_window->isVisible())
        return;
    m_window->raise();
    m_window->activateWindow();
}

void DescriptionWindowOwner::Close() {
    if (m_window)
        m_window->OnCancel();
}
