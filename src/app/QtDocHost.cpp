#include "app/QtDocHost.h"

#include "app/CMainFrame.h"
#include "app/GLSpeedDlg.h"
#include "app/Companion.h"
#include "view/GLView.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>

#include <chrono>

QtDocHost::QtDocHost(MessageSink showMessage, QuestionSink askQuestion)
    : m_showMessage(std::move(showMessage)), m_askQuestion(std::move(askQuestion)) {}

QtDocHost::~QtDocHost() { StopDiscarding(); }

void QtDocHost::Attach(CMainFrame* frame, GLView* view) {
    m_frame = frame;
    m_view = view;
    m_descriptions.SetOwnerWindow(frame, view);
}

void QtDocHost::SetTicks(int32_t tick) {
    if (m_frame) m_frame->SetTicks(tick);
}

void QtDocHost::RefreshStatus() {
    if (m_frame) m_frame->RefreshStatus();
}

void QtDocHost::ShowSettled(int32_t tick, int period) {
    if (m_frame) m_frame->ShowSettled(tick, period);
}

void QtDocHost::ShowBenchmarkResult(const std::string& text) {
    if (m_view) m_view->Editor().SetModeText(text);
}

void QtDocHost::PumpEvents() {
    m_pump.PumpWaitingEvents();
    // A mouse event that was waiting when a file was read has been seen by
    // now; later ones are the user's new actions.
    if (m_discardArmed) StopDiscarding();
}

int64_t QtDocHost::NowMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void QtDocHost::WaitForEvents(int64_t maxMicroseconds) {
    m_pump.PumpEventsFor(maxMicroseconds);
    if (m_discardArmed) StopDiscarding();
}

void QtDocHost::UpdateAllViews() {
    if (m_view) m_view->OnUpdate();
}

void QtDocHost::ShowWarningBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Petrisso"), text, QMessageBox::Ok, parent);
    box.exec();
}

void QtDocHost::ShowMessage(const std::string& text) {
    QWidget* parent = m_frame;
    const QString message = DecodePatternText(text);
    if (m_showMessage)
        m_showMessage(parent, message);
    else
        ShowWarningBox(parent, message);
}

void QtDocHost::OpenDescriptionWindow(const std::string& text, const std::string& caption) {
    m_descriptions.Open(DecodePatternText(text), QFile::decodeName(QByteArray::fromStdString(caption)));
}

void QtDocHost::CloseDescriptionWindow() { m_descriptions.Close(); }

void QtDocHost::ActivateDescriptionWindow() { m_descriptions.Activate(); }

void QtDocHost::StartCompanion(const std::string& filePath) {
    ::StartCompanion(QFile::decodeName(QByteArray::fromStdString(filePath)));
}

void QtDocHost::RunSlowSpeedDialog(int& slowSpeed) { ::RunSlowSpeedDialog(m_frame, slowSpeed); }

bool QtDocHost::AskYesNo(const std::string& question) {
    QWidget* parent = m_frame;
    const QString text = DecodePatternText(question);
    if (m_askQuestion) return m_askQuestion(parent, text);
    return QMessageBox::question(parent, QStringLiteral("Petrisso"), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

// Qt keeps no queue of waiting mouse messages that a program could take one
// from. The nearest equivalent: the next mouse event that arrives before the
// program has caught up with its waiting events (the event loop is about to
// wait, or the pump of a generation is done) is dropped; after that nothing
// is dropped any more.
void QtDocHost::DiscardOneMouseEvent() {
    if (m_discardArmed) return;
    m_discardArmed = true;
    qApp->installEventFilter(this);
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
        connect(d, &QAbstractEventDispatcher::aboutToBlock, this, &QtDocHost::StopDiscarding,
                Qt::UniqueConnection);
}

void QtDocHost::StopDiscarding() {
    if (!m_discardArmed) return;
    m_discardArmed = false;
    if (qApp) qApp->removeEventFilter(this);
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
        disconnect(d, &QAbstractEventDispatcher::aboutToBlock, this, &QtDocHost::StopDiscarding);
}

bool QtDocHost::eventFilter(QObject* watched, QEvent* event) {
    if (m_discardArmed && event->spontaneous()) {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            StopDiscarding();
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
