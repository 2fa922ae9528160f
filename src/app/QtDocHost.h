#pragma once
// The document's host in the desktop program, both sides of it: what the
// document reports goes to the main frame (status), the view (all views
// update), message boxes and the description window; what it asks of the
// desktop, to Qt's event dispatcher (the pump of every generation, waiting,
// dropping a mouse event), the clock, the companion launch and the
// slow-speed dialog. (Cells go to the view, which the document is given as
// its CellPainter.)

#include "app/EventPump.h"
#include "document/DocDesktop.h"
#include "document/DocReports.h"
#include "app/GLDescDlg.h"

#include <QObject>
#include <QString>

#include <functional>

class CMainFrame;
class GLView;
class QWidget;

class QtDocHost : public QObject, public DocReports, public DocDesktop {
    Q_OBJECT
public:
    // How messages reach the user. Tests put a recorder here.
    using MessageSink = std::function<void(QWidget* parent, const QString& text)>;
    // How questions reach the user: true for Yes. Tests answer here.
    using QuestionSink = std::function<bool(QWidget* parent, const QString& question)>;

    // showMessage empty: a modal warning box titled "Petrisso" over the main
    // window (ShowWarningBox).
    // askQuestion empty: a modal question box titled "Petrisso" with Yes and
    // No over the main window.
    explicit QtDocHost(MessageSink showMessage = {}, QuestionSink askQuestion = {});
    ~QtDocHost() override;

    // The frame and its view, once they exist. Until then the host shows
    // no status and its messages have no parent window.
    void Attach(CMainFrame* frame, GLView* view);

    // DocReports
    void UpdateAllViews() override;
    void SetTicks(int32_t tick) override;
    void RefreshStatus() override;
    void ShowBenchmarkResult(const std::string& text) override;
    void ShowSettled(int32_t tick, int period) override;
    void ShowMessage(const std::string& text) override;
    void OpenDescriptionWindow(const std::string& text, const std::string& caption) override;
    void CloseDescriptionWindow() override;

    // DocDesktop
    void PumpEvents() override;
    int64_t NowMicroseconds() override;
    void WaitForEvents(int64_t maxMicroseconds) override;
    void DiscardOneMouseEvent() override;
    void StartCompanion(const std::string& filePath) override;
    void RunSlowSpeedDialog(int& slowSpeed) override;
    bool AskYesNo(const std::string& question) override;

    // The open description window; null when none is open.
    GLDescDlg* DescriptionWindow() const { return m_descriptions.Window(); }
    // Shows a description window opened before the main window was shown.
    void ShowPendingDescriptionWindow() { m_descriptions.ShowPending(); }
    // Gives the open description window the keyboard: a window opened by
    // the Description command takes it, one opened by a read does not.
    void ActivateDescriptionWindow();

    static void ShowWarningBox(QWidget* parent, const QString& text);

    // The pump of every generation, which the main frame asks whether it is
    // dispatching.
    const EventPump& Pump() const { return m_pump; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StopDiscarding();

    MessageSink m_showMessage;
    QuestionSink m_askQuestion;
    EventPump m_pump;
    CMainFrame* m_frame = nullptr;
    GLView* m_view = nullptr;
    DescriptionWindowOwner m_descriptions;
    bool m_discardArmed = false;
};

