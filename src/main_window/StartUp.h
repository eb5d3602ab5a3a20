#pragma once

#include <QString>
#include <QStringList>

class QApplication;

namespace odova {

class RegionalSettings;

// The two checks the program cannot work without: numbers with a comma for
// thousands and a point for decimals, and a data directory that is not the
// root of a file system. Shows the refusal and returns false when one fails.
bool CheckEnvironment(const RegionalSettings& regional, const QString& dataDirectory);

// Runs the main program: checks, settings, the main window, until it ends.
int StartMainProgram(QApplication& app);

} // namespace odova
