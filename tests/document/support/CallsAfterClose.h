#pragma once
// Counts the calls that reach a test double of the document's sides after
// the document it watches has closed: a closed document must not report or
// ask anything any more.

#include "document/GLDoc.h"

class CallsAfterClose {
public:
    int callsAfterClose = 0;

protected:
    void WatchClosing(const GLDoc& doc) { m_doc = &doc; }
    void Called() {
        if (m_doc && m_doc->IsClosed()) ++callsAfterClose;
    }
    // A call that keeps its record in field: counted as above, and the field
    // to change.
    template <class T>
    T& Record(T& field) {
        Called();
        return field;
    }

private:
    const GLDoc* m_doc = nullptr;
};
