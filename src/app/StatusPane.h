#pragma once
// One pane of the status bar: a line of text in a box at least as wide as
// its measure text. Setting a new text repaints only this pane, and only
// changes the bar's layout when the text no longer fits.

#include "view/PaintPacer.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class StatusPane : public QWidget {
    Q_OBJECT
public:
    // measure: the text whose width (in the bar's font) the pane has at least.
    StatusPane(const QString& measure, QWidget* parent = nullptr);

    // Returns whether the shown text changed.
    bool SetText(const QString& text);
    const QString& Text() const { return m_text; }

    // Widens the pane so that it holds at least this text too.
    void AlsoFit(const QString& text);

    // For a text that changes with every generation: a new text is painted
    // at most once in frameMs, and the last one always reaches the screen at
    // the end of its frame. Text() is always the newest.
    void PaintAtMostEvery(int frameMs);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int TextWidth(const QString& text) const;
    void Measure();

    QStringList m_fits;  // texts the pane is always wide enough for
    QString m_text;
    int m_width = 0;         // the inner width of the pane
    QString m_measuredShape;  // the last text measured, digits as 0
    PaintPacer m_pacer{*this, 0};  // at first every new text is painted
};
