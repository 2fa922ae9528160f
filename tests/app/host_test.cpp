// The document's host on Qt: the pump and the mouse event a file read
// discards.

#include "support/AppHarness.h"

#include <QMouseEvent>
#include <QTest>

namespace {

// Counts the mouse presses it receives.
class PressCounter : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

class HostTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        m_target = std::make_unique<PressCounter>();
        m_target->resize(50, 50);
        m_target->show();
    }
    void TearDown() override {
        m_target.reset();
        AppTest::TearDown();
    }
    void Click() { QTest::mousePress(m_target.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }
    void Release() { QTest::mouseRelease(m_target.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }
    int Presses() const { return m_target->presses; }

private:
    std::unique_ptr<PressCounter> m_target;
};

TEST_F(HostTest, ReadingAFileDiscardsTheNextMouseEventOnly) {
    App().Host().DiscardOneMouseEvent();
    Click();  // waiting when the file was read: dropped
    Release();
    EXPECT_EQ(Presses(), 0);
    Click();
    Release();
    EXPECT_EQ(Presses(), 1);
}

TEST_F(HostTest, NothingIsDiscardedOnceThePumpHasCaughtUp) {
    App().Host().DiscardOneMouseEvent();
    App().Host().PumpEvents();  // no mouse event was waiting
    Click();
    EXPECT_EQ(Presses(), 1);
}

TEST_F(HostTest, PumpDispatchesWaitingEventsAndMarksItself) {
    bool inside = false;
    int calls = 0;
    QTimer::singleShot(0, [&] {
        ++calls;
        inside = App().Host().Pump().IsPumping();
    });
    EXPECT_FALSE(App().Host().Pump().IsPumping());
    App().Host().PumpEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(inside);
    EXPECT_FALSE(App().Host().Pump().IsPumping());
}

TEST_F(HostTest, UpdateAllViewsAndPaintingReachTheView) {
    Doc().SetCell(150, 100, 1);
    App().Host().UpdateAllViews();
    const QImage shown = View().viewport()->grab().toImage();
    // The centred board shows its live cell somewhere in the window.
    bool green = false;
    for (int y = 0; y < shown.height() && !green; ++y)
        for (int x = 0; x < shown.width() && !green; ++x) green = shown.pixel(x, y) == board_colours::kLive;
    EXPECT_TRUE(green);
}

}  // namespace
