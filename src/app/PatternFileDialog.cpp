/*
 * Configures Qt's file dialog for pattern files and picks the filter that matches a file name. The
 * save types come from one table, so the Save As filters and the suffix switching follow the same
 * list, while Open appends two catch-all filters. SetUpPatternFileDialog must run first, because
 * SelectFileTypeOf reads the accept mode and the name filters it sets.
 */
#include "app/PatternFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

struct FileType {
    const char* filter;
    const char* suffix;  // without the dot; nullptr: a filter of several types
};

const FileType kLifeFields{"Life Fields (*.lif)", "lif"};
const FileType kSaveTypes[] = {kLifeFields, {"RLE Patterns (*.rle)", "rle"}, {"Plaintext Patterns (*.cells)", "cells"}};
const FileType kAllPatterns{"All Pattern Files (*.lif *.rle *.cells)", nullptr};
const FileType kAllFiles{"All Files (*)", nullptr};

// Whether a name filter ("Name (*.a *.b)") lists a file of this name;
// patterns match in either case, as the dialogs list files.
bool Lists(const QString& filter, const QString& fileName) {
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    // Without a well-formed "(...)", the whole filter is taken as the pattern list. For example,
    // "RLE Patterns (*.rle)" gives "*.rle", and "All Files (*)" gives "*", which lists any name.
    const QString patterns = open >= 0 && close > open ? filter.mid(open + 1, close - open - 1) : filter;
    for (const QString& p : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (QRegularExpression::fromWildcard(p, Qt::CaseInsensitive).match(fileName).hasMatch()) return true;
    return false;
}

// Gives the save suffix for an exact filter text, or an empty string for a filter that is not one
// of the save types.
QString SuffixOf(const QString& filter) {
    for (const FileType& t : kSaveTypes)
        if (filter == QLatin1String(t.filter)) return QString::fromLatin1(t.suffix);
    return {};
}

}  // namespace

void SetUpPatternFileDialog(QFileDialog& dialog, PatternDialog kind) {
    // Qt's own dialog: its filters match "*.lif" whatever the case of the
    // name, so files named FIELD.LIF show too.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList filters;
    for (const FileType& t : kSaveTypes) filters << QString::fromLatin1(t.filter);
    if (kind == PatternDialog::Open) filters << QString::fromLatin1(kAllPatterns.filter) << QString::fromLatin1(kAllFiles.filter);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(QString::fromLatin1(kLifeFields.filter));
    // Clearing CaseSensitive makes the dialog's file listing match names regardless of case.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    if (kind == PatternDialog::SaveAs) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QString::fromLatin1(kLifeFields.suffix));
        // Choosing a filter changes the suffix added to a name typed without one. The dialog is
        // both the captured object and the connection's context, so the connection ends with the
        // dialog.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& filter) { dialog.setDefaultSuffix(SuffixOf(filter)); });
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
}

void SelectFileTypeOf(QFileDialog& dialog, const QString& fileName) {
    // Open matches the full name against each filter in order, so the first filter that lists the
    // file wins. A name that no filter lists leaves the selection unchanged.
    if (dialog.acceptMode() == QFileDialog::AcceptOpen) {
        const QString name = QFileInfo(fileName).fileName();
        for (const QString& filter : dialog.nameFilters()) {
            if (Lists(filter, name)) {
                dialog.selectNameFilter(filter);
                return;
            }
        }
        return;
    }
    // Save As changes the filter only when the extension equals a save type's suffix, ignoring
    // case; for example, "glider.RLE" selects the RLE filter. Any other extension leaves the
    // current selection and default suffix as they are.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const FileType& t : kSaveTypes) {
        if (suffix == QLatin1String(t.suffix)) {
            dialog.selectNameFilter(QString::fromLatin1(t.filter));
            dialog.setDefaultSuffix(QString::fromLatin1(t.suffix));
            return;
        }
    }
}
