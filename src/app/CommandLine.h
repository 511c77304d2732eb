#pragma once

class QCoreApplication;

namespace vorsinta {

// The program's command line: "vorsinta --export <problem> <file>" writes a report and ends
// without a window; --help and --version say what they should; with no argument the
// program starts its window as ever.

// A command needs no display. Called before the application object is made, with the
// arguments as the program got them: when there are any and there is no display, Qt is
// told to draw offscreen; when they ask for a report, Qt's own messages about the
// environment (which the making of the application object may print) are kept off the
// standard error from then on.
void PrepareCommand(int argc, char** argv);

// True when the arguments, as the program got them, ask for a CSV report: a text that needs no
// display, fonts or painting, so that the command runs under a plain QCoreApplication and
// starts no GUI.
bool IsTextExport(int argc, char** argv);

// True when the arguments, as the program got them, hold the option --export.
bool IsExport(int argc, char** argv);

// True when app was given arguments of its own (Qt's, such as -style, are taken away by
// then): the program then runs as a command, not as a window.
bool IsCommand(const QCoreApplication& app);

// Runs the command of app's arguments; returns the exit status: 0 when it did its work,
// 1 with a line on the standard error when it could not. Qt's own messages about the
// environment (a missing runtime folder, a font) are kept off the standard error, so that a
// script sees the program's line alone.
int RunCommand(QCoreApplication& app);

} // namespace vorsinta
