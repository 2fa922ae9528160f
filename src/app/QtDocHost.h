#pragma once
// The document's host in the desktop program: status to the main frame,
// messages to message boxes, the description window, and the pump of every
// generation to Qt's event dispatcher. (Cells go to the view, which the
// document is given as its CellPainter.)

#include "app/EventPump.h"
#include "life/DocHost.h"
#include "patterns/ui/GLDescDlg.h"

#include <QObject>
#include <QString>

#include <functional>

class CMainFrame;
class GLView;
class QWidget;

class QtDocHost : public QObject, public DocHost {
    Q_OBJECT
public:
    // How messages reach the user. Tests put a recorder here.
    using MessageSink = std::function<void(QWidget* parent, const QString& text)>;

    // showMessage empty: a modal warning box titled "Petrisso" over the main
    // window (ShowWarningBox).
    explicit QtDocHost(MessageSink showMessage = {});
    ~QtDocHost() override;

    // The frame and its view, once they exist. Until then the host shows
    // no status and its messages have no parent window.
    void Attach(CMainFrame* frame, GLView* view);

    void SetTicks(int32_t tick) override;
    void RefreshStatus() override;
    void ShowBenchmarkResult(const std::string& text) override;
    void ShowSettled(int32_t tick, int period) override;
    void PumpEvents() override;
    int64_t NowMicroseconds() override;
    void WaitForEvents(int64_t maxMicroseconds) override;
    void UpdateAllViews() override;
    void ShowMessage(const std::string& text) override;
    void OpenDescriptionWindow(const std::string& text, const std::string& caption) override;
    void CloseDescriptionWindow() override;
    void DiscardOneMouseEvent() override;
    void StartCompanion(const std::string& filePath) override;
    void RunSlowSpeedDialog(int& slowSpeed) override;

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
    EventPump m_pump;
    CMainFrame* m_frame = nullptr;
    GLView* m_view = nullptr;
    DescriptionWindowOwner m_descriptions;
    bool m_discardArmed = false;
};

