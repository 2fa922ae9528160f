#pragma once
// The whole desktop program in a test: one QApplication per process
// (offscreen unless told otherwise) and a fixture that starts a fresh
// GLApp with its settings in a temporary folder, records the messages
// that would have gone to message boxes and answers its file dialogs as
// the test says.

#include "common/QtTestApp.h"
#include "app/CMainFrame.h"
#include "app/GLApp.h"
#include "app/QtDocHost.h"
#include "document/GLDoc.h"
#include "view/GLView.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QTest>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

inline QApplication& TestApplication() {
    EnsureQtApp();
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

inline int LiveCells(const LifeField& f) {
    int n = 0;
    for (int x = 1; x <= Dish{}.width; ++x)
        for (int y = 1; y <= Dish{}.height; ++y) n += f.GetCell(x, y);
    return n;
}

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        ASSERT_TRUE(m_dir.isValid());
        m_app = std::make_unique<GLApp>(ProgramOptions());
        ASSERT_TRUE(m_app->InitInstance(FileToOpen()));
    }

    void TearDown() override { m_app.reset(); }

    // A file for InitInstance to open; none by default.
    virtual QString FileToOpen() const { return {}; }

    GLApp& App() { return *m_app; }
    GLDoc& Doc() { return m_app->Doc(); }
    CMainFrame& Frame() { return m_app->Frame(); }
    GLView& View() { return m_app->View(); }
    QAction* Act(int id) { return Frame().Action(id); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // A key press as the window system delivers it: to the focus widget of
    // the main window (the board view).
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QSpontaneKeyEvent::setSpontaneous(&press);
        QApplication::sendEvent(View().viewport(), &press);
    }

    // Every file dialog from now on is answered by `answer` in place of a
    // user; it returns the dialog's result code.
    void AnswerFileDialogs(FileDialogRunner answer) { m_answerFileDialog = std::move(answer); }

    // How this test's programs start: settings in the test's folder, the
    // messages recorded, the file dialogs answered as AnswerFileDialogs says.
    // A second program with the same settings is the next run of the first.
    AppOptions ProgramOptions(const QString& settingsFile = QStringLiteral("settings.ini")) {
        return {.settingsFile = m_dir.filePath(settingsFile),
                .runFileDialog =
                    [this](QFileDialog& dialog) {
                        return m_answerFileDialog ? m_answerFileDialog(dialog) : dialog.exec();
                    },
                .showMessage = [this](QWidget*, const QString& text) { messages.push_back(text); },
                .askQuestion =
                    [this](QWidget*, const QString& text) {
                        questions.push_back(text);
                        return answerYes;
                    }};
    }

    // Clicks the toolbar button of a command, as a user would.
    void ClickToolbar(int id);

    // Starts Go! from the event loop, runs `during` once inside the run
    // (from the generation's pump) after `generations` generations, and
    // returns once the run has ended. `during` must end the run.
    void RunGo(int generations, const std::function<void()>& during);

    std::vector<QString> messages;
    // The questions asked through the document's desktop, each answered Yes
    // when answerYes is set.
    std::vector<QString> questions;
    bool answerYes = false;

private:
    QTemporaryDir m_dir;
    FileDialogRunner m_answerFileDialog;
    std::unique_ptr<GLApp> m_app;
};

inline void AppTest::ClickToolbar(int id) {
    auto* button = qobject_cast<QToolButton*>(Frame().ToolBar()->widgetForAction(Act(id)));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    button->click();
}

inline void AppTest::RunGo(int generations, const std::function<void()>& during) {
    const int32_t start = Doc().GetTick();
    bool done = false;
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (done || Doc().GetTick() - start < generations) return;
        done = true;
        during();
    });
    // A run that never ends must not hang the test.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        ADD_FAILURE() << "the run did not end";
        Doc().OnStop();
    });
    watcher.start();
    guard.start(20000);
    Frame().OnCommand(ID_EVOLVE_GO);
    watcher.stop();
    guard.stop();
    EXPECT_TRUE(done);
}
