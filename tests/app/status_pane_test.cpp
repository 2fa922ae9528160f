// A status pane whose text changes with every generation: painted at most
// once a frame, and always with its last text in the end.

#include "app/StatusPane.h"
#include "common/QtTestApp.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Notes the pane's text at each of its paint events.
class PaintLog : public QObject {
public:
    explicit PaintLog(StatusPane& pane) : m_pane(pane) { pane.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted.push_back(m_pane.Text());
        return false;
    }
    std::vector<QString> painted;

private:
    StatusPane& m_pane;
};

TEST(StatusPane, AFastCountIsPaintedOnceAFrameAndItsLastTextReachesTheScreen) {
    EnsureQtApp();
    for (const int frameMs : {0, 250}) {
        SCOPED_TRACE(frameMs);
        StatusPane pane(QStringLiteral("60000 cells"));
        pane.show();
        QTest::qWait(frameMs + 20);  // shown and painted once, the frame over
        if (frameMs) pane.PaintAtMostEvery(frameMs);
        PaintLog log(pane);

        // A run: a new text, then the waiting events, as each generation's pump.
        for (int n = 1; n <= 40; ++n) {
            pane.SetText(QStringLiteral("%1 cells").arg(n, 5));
            QCoreApplication::processEvents();
        }
        QTest::qWait(frameMs + 50);

        ASSERT_FALSE(log.painted.empty());
        EXPECT_EQ(log.painted.back().toStdString(), "   40 cells");
        if (frameMs)
            EXPECT_LE(log.painted.size(), 3u);  // the first text, perhaps one more frame, the last
        else
            EXPECT_EQ(log.painted.size(), 40u);  // unpaced: every text
    }
}

}  // namespace
