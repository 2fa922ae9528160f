/*
 * Ties the recorder to a document as its cell painter and close watcher, and empties every record
 * between test phases.
 */
#include "RecordedReports.h"

#include "document/GLDoc.h"

void RecordedReports::Watch(GLDoc& doc) {
    WatchClosing(doc);
    doc.SetCellPainter(this);
}

void RecordedReports::Forget() {
    painted.clear();
    beginPaints = endPaints = updates = refreshes = descriptionCloses = 0;
    ticks.reset();
    benchmarkResult.clear();
    settled.clear();
    messages.clear();
    descriptionOpens.clear();
}
