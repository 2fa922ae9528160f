#include "app/JumpAheadCommand.h"

#include "app/GLJumpDlg.h"
#include "app/LateClickGuard.h"
#include "document/GLDoc.h"

#include <QLocale>
#include <QProgressDialog>

void RunJumpAhead(QWidget* parent, GLDoc& doc, int& generations) {
    if (RunJumpDialog(parent, generations) != QDialog::Accepted) return;

    QProgressDialog progress(
        QStringLiteral("Evolving %1 generations...").arg(QLocale().toString(generations)),
        QStringLiteral("Cancel"), 0, generations, parent);
    progress.setWindowTitle(QStringLiteral("Jump Ahead"));
    // Nothing but Cancel reaches the program while it jumps.
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(kJumpProgressAfterMs);
    progress.setValue(0);  // the clock for showing the dialog starts here
    QRect shownAt;  // where the dialog was last seen
    doc.OnJumpAhead(static_cast<uint64_t>(generations), [&](uint64_t done) {
        // Once the dialog shows, this also runs the waiting events: repaints,
        // a click on Cancel.
        progress.setValue(static_cast<int>(done));
        if (progress.isVisible()) shownAt = progress.frameGeometry();
        return !progress.wasCanceled() && !doc.IsClosed();
    });
    // The dialog has gone, perhaps by itself just as the user clicked on it.
    if (parent && shownAt.isValid()) DropLateClicks(*parent->window(), shownAt);
}
