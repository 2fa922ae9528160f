#pragma once
// A real document and a real board view, the document drawing through the
// view and its host updating the view, as in the main window.
// Header only, so benchmarks can use it too.

#include "common/QuietHost.h"
#include "common/QtTestApp.h"
#include "document/GLDoc.h"
#include "view/GLView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QImage>
#include <QScrollBar>
#include <QWidget>

#include <memory>

// Whole-board changes go to the view.
class ViewReports : public QuietReports {
public:
    GLView* view = nullptr;

    void UpdateAllViews() override { view->OnUpdate(); }
};

// The pump of every generation runs Qt's events.
class QtPump : public QuietDesktop {
public:
    void PumpEvents() override { QCoreApplication::processEvents(); }
};

// Document, its two sides and the view; the view is a shown top-level
// window whose viewport is `client` pixels once the scroll bars have
// settled.
struct ViewHarness {
    ViewReports reports;
    QtPump desktop;
    GLDoc doc{reports, desktop};
    std::unique_ptr<GLView> view;

    explicit ViewHarness(QSize client = QSize(1000, 700)) {
        EnsureQtApp();
        view = std::make_unique<GLView>(doc);
        reports.view = view.get();
        doc.SetCellPainter(view.get());
        view->show();
        SetClientSize(client);
        view->OnInitialUpdate();
    }

    // Sizes the window so that the viewport gets `client` with the scroll
    // bars the board needs at the current cell size.
    void SetClientSize(QSize client) {
        for (int i = 0; i < 3; ++i) {
            const QSize now = view->viewport()->size();
            view->resize(view->size() + (client - now));
            Settle();
        }
    }

    // Lets waiting events run (scroll bar layout, queued repaints) and the
    // squares of the last generations reach the screen.
    void Settle() const {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        QDeadlineTimer deadline(2000);
        while (view && view->PaintPending() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
    }

    // What the viewport shows, at one image pixel per client pixel.
    QImage Screen() const { return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};
