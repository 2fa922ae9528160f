// The population plot's axes: round marks whose labels never collide, at any
// range of ticks a board reaches and any population, and a curve that stays
// off the frame.

#include "common/QtTestApp.h"
#include "engine/PopulationHistory.h"
#include "view/AxisMarks.h"
#include "view/PopulationPlot.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

bool IsRoundStep(int64_t step) {
    while (step % 10 == 0) step /= 10;
    return step == 1 || step == 2 || step == 5;
}

// The step after `step` in 1, 2, 5, 10, 20, 50, ...: the one below it.
int64_t StepBelow(int64_t step) {
    int64_t decade = 1;
    while (decade * 10 <= step) decade *= 10;
    const int64_t lead = step / decade;
    return lead == 1 ? decade / 2 : lead == 2 ? decade : 2 * decade;
}

TEST(AxisMarks, ExactMarksForSomeRanges) {
    struct Case {
        int64_t lo, hi;
        int length, spacing;
        std::vector<int64_t> marks;
    };
    const Case cases[] = {
        {0, 1, 400, 50, {0, 1}},  // never 0 0 0 0 1
        {0, 10, 100, 20, {0, 2, 4, 6, 8, 10}},
        {1103, 2000, 400, 100, {1500, 2000}},
        {5, 5, 300, 40, {5}},
        {0, 16'777'216, 100, 25, {0, 5'000'000, 10'000'000, 15'000'000}},
        {0, 2'147'483'647, 1000, 100, {0, 500'000'000, 1'000'000'000, 1'500'000'000, 2'000'000'000}},
        {-7, 7, 140, 30, {-5, 0, 5}},
    };
    for (const Case& c : cases) EXPECT_EQ(AxisMarks(c.lo, c.hi, c.length, c.spacing), c.marks) << c.lo << ".." << c.hi;
}

// Every range from one tick to the largest tick count, and populations up
// to 4096 x 4096: round steps, never below 1, the marks far enough apart and
// no sparser than that needs.
TEST(AxisMarks, RoundDistinctAndFarEnoughApartAtEveryRange) {
    std::vector<int64_t> highs;
    for (int64_t p = 1; p <= 1'000'000'000; p *= 10)
        for (int64_t m : {1, 2, 3, 5, 7}) highs.insert(highs.end(), {m * p - 1, m * p, m * p + 1});
    highs.insert(highs.end(), {4096 * 4096, 2'147'483'646, 2'147'483'647});
    for (int64_t lo : {int64_t{0}, int64_t{1}, int64_t{999}, int64_t{1'000'000'000}}) {
        for (int64_t hi : highs) {
            if (hi < lo) continue;
            for (int length : {40, 150, 400, 1500}) {
                for (int spacing : {20, 90}) {
                    SCOPED_TRACE(std::to_string(lo) + ".." + std::to_string(hi) + " over " + std::to_string(length) +
                                 " px, " + std::to_string(spacing) + " px apart");
                    const int64_t step = AxisStep(lo, hi, length, spacing);
                    ASSERT_GE(step, 1);
                    ASSERT_TRUE(IsRoundStep(step)) << step;
                    const int64_t range = hi - lo;
                    EXPECT_GE(double(step) * length, double(spacing) * range);
                    if (step > 1) {
                        EXPECT_LT(double(StepBelow(step)) * length, double(spacing) * range);
                    }
                    const std::vector<int64_t> marks = AxisMarks(lo, hi, length, spacing);
                    for (std::size_t i = 0; i < marks.size(); ++i) {
                        EXPECT_GE(marks[i], lo);
                        EXPECT_LE(marks[i], hi);
                        EXPECT_EQ(marks[i] % step, 0);
                        if (i > 0) {
                            EXPECT_EQ(marks[i] - marks[i - 1], step);
                        }
                    }
                    if (!marks.empty()) {
                        EXPECT_LT(marks.front() - lo, step);  // none missing at either end
                        EXPECT_LT(hi - marks.back(), step);
                    }
                }
            }
        }
    }
}

bool Overlap(const QRect& a, const QRect& b) { return a.intersects(b); }

// The labels the plot lays out, in the widget's own font: inside the
// widget, apart from each other, the titles and the frame, at the sizes the
// dock takes.
TEST(PopulationPlotLayout, LabelsNeverRunTogether) {
    EnsureQtApp();
    PopulationHistory history;
    PopulationPlot plot(history);
    const QFontMetrics fm = plot.fontMetrics();
    struct Ticks {
        int64_t first, last;
    };
    const Ticks ticks[] = {{0, 1},         {0, 7},           {0, 999},           {0, 10'000'001},
                           {0, 123'456'789}, {1000, 2'147'483'647}, {0, 2'147'483'647}};
    for (const QSize size : {plot.minimumSizeHint(), plot.sizeHint(), QSize(1600, 250)}) {
        for (const Ticks& t : ticks) {
            for (const int64_t cells : {int64_t{0}, int64_t{3}, int64_t{60000}, int64_t{4096} * 4096}) {
                SCOPED_TRACE(QStringLiteral("%1 x %2, ticks %3..%4, %5 cells")
                                 .arg(size.width()).arg(size.height()).arg(t.first).arg(t.last).arg(cells)
                                 .toStdString());
                const PlotLayout l = LayOutPlot(size, fm, t.first, t.last, cells);
                const QRect widget(QPoint(0, 0), size);
                EXPECT_TRUE(l.frame.contains(l.curve.adjusted(-1, -1, 1, 1), true));
                std::vector<const PlotLayout::Label*> all{&l.cellTitle, &l.tickTitle};
                for (const auto* labels : {&l.tickLabels, &l.cellLabels}) {
                    for (std::size_t i = 0; i < labels->size(); ++i) {
                        const PlotLayout::Label& label = (*labels)[i];
                        EXPECT_EQ(label.rect.width(), fm.horizontalAdvance(label.text));
                        EXPECT_EQ(label.text, QString::number(label.value));
                        if (i > 0) {
                            EXPECT_GT(label.value, (*labels)[i - 1].value);
                        }
                        all.push_back(&label);
                    }
                }
                for (const auto& label : l.tickLabels) {
                    EXPECT_GE(label.value, t.first);
                    EXPECT_LE(label.value, t.last);
                }
                for (const auto& label : l.cellLabels) EXPECT_LE(label.value, std::max<int64_t>(cells, 1));
                if (size.width() >= plot.sizeHint().width()) {
                    EXPECT_GE(l.tickLabels.size(), 2u);
                }
                EXPECT_GE(l.cellLabels.size(), 2u);
                for (std::size_t i = 0; i < all.size(); ++i) {
                    const QRect& r = all[i]->rect;
                    EXPECT_TRUE(widget.contains(r)) << all[i]->text.toStdString();
                    EXPECT_FALSE(Overlap(r, l.frame)) << all[i]->text.toStdString();
                    for (std::size_t j = 0; j < i; ++j)
                        EXPECT_FALSE(Overlap(r, all[j]->rect))
                            << all[i]->text.toStdString() << " and " << all[j]->text.toStdString();
                }
            }
        }
    }
}

// A run that reaches both ends of both axes at its first and last ticks:
// every pixel of the curve is inside the frame, off its lines.
TEST(PopulationPlot, TheCurveStaysOffTheFrame) {
    EnsureQtApp();
    PopulationHistory history;
    for (int32_t t = 0; t <= 300; ++t) history.Record(t, t % 3 == 0 ? 60000 : 0);
    PopulationPlot plot(history);
    plot.resize(plot.sizeHint());
    const QImage shown = plot.grab().toImage();
    const PlotLayout l = plot.Layout();
    int curve = 0, astray = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb c = shown.pixel(x, y);
            if (qGreen(c) < qRed(c) + 40) continue;  // not the curve's green
            ++curve;
            astray += !l.curve.contains(x, y);
        }
    }
    EXPECT_GT(curve, 100);
    EXPECT_EQ(astray, 0);
}

}  // namespace
