#pragma once
// The population plot: the live cells against the tick, from a
// PopulationHistory, with labelled axes. It repaints at most every
// kRepaintMs however often the history grows, so that it can follow a run
// of Go! without slowing it.

#include "view/PaintPacer.h"

#include <QWidget>

#include <vector>

class PopulationHistory;

// Round values for the marks of an axis from lo to hi, about count of them,
// steps of 1, 2 or 5 times a power of ten; all within lo..hi.
std::vector<double> AxisMarks(double lo, double hi, int count);

class PopulationPlot : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRepaintMs = 100;

    explicit PopulationPlot(const PopulationHistory& history, QWidget* parent = nullptr);

    // The history has grown or started over.
    void HistoryChanged();

    QSize sizeHint() const override { return QSize(420, 220); }
    QSize minimumSizeHint() const override { return QSize(200, 120); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PopulationHistory& m_history;
    PaintPacer m_pacer{*this, kRepaintMs};
};
