#pragma once
// The Open and Save As dialogs for pattern files. Both list the formats
// beside the program's own "Life Fields (*.lif)", which comes first and is
// chosen at the start; Save As gives a name typed without an extension that
// of the file type chosen, so the extension always names the format written.

class QFileDialog;
class QString;

enum class PatternDialog { Open, SaveAs };

void SetUpPatternFileDialog(QFileDialog& dialog, PatternDialog kind);

// Chooses the file type of the name's extension. For a name of no type of
// its own the Save As dialog keeps Life Fields (what Save writes then), and
// the Open dialog chooses the first of its filters that lists the file
// ("All Files (*)" at the latest), so that the file is seen.
void SelectFileTypeOf(QFileDialog& dialog, const QString& fileName);
