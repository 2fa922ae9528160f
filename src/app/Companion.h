#pragma once
// Starting the companion pattern program on a pattern file.

#include <QString>

// Where the companion program is: the environment variable
// PETRISSO_COMPANION, else the setting "companion/program" of the program's
// settings file (organisation and application "Petrisso"); empty when
// neither names one, and then there is no companion.
QString CompanionProgramPath();

// Starts the companion program with filePath as its one argument, directly
// (no shell, nothing in the path is ever interpreted) and without waiting.
// An empty path, a missing program or a failed start do nothing.
void StartCompanion(const QString& filePath);
