#pragma once
// The population plot: the live cells against the tick, from a
// PopulationHistory, in a frame with marked and titled axes. It repaints at
// most every kRepaintMs however often the history grows, so that it can
// follow a run of Go! without slowing it.

#include "view/PaintPacer.h"

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

class PopulationHistory;

// Where everything of the plot goes in a widget of a given size.
struct PlotLayout {
    struct Label {
        int64_t value;
        QString text;
        QRect rect;
    };
    QRect frame;      // the box drawn around the curve
    QRect curve;      // where the curve goes: inside the frame, off its lines
    int64_t firstTick = 0, lastTick = 1;  // the ends of the tick axis
    int64_t topCells = 1;                 // the top of the cells axis (0 at the bottom)
    std::vector<Label> tickLabels;        // under the frame
    std::vector<Label> cellLabels;        // left of it
    Label tickTitle, cellTitle;

    double X(double tick) const;
    double Y(double cells) const;
};

// The layout for ticks firstTick..lastTick and at most maxCells live cells,
// its texts measured with fm.
PlotLayout LayOutPlot(QSize size, const QFontMetrics& fm, int64_t firstTick, int64_t lastTick, int64_t maxCells);

class PopulationPlot : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRepaintMs = 100;

    explicit PopulationPlot(const PopulationHistory& history, QWidget* parent = nullptr);

    // The history has grown or started over.
    void HistoryChanged();

    // The layout of the history as the plot shows it now.
    PlotLayout Layout() const;

    QSize sizeHint() const override { return QSize(420, 180); }
    QSize minimumSizeHint() const override { return QSize(200, 100); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PopulationHistory& m_history;
    PaintPacer m_pacer{*this, kRepaintMs};
};
