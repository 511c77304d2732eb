#pragma once

class QCoreApplication;

namespace vorsinta {

// The program's command line: "vorsinta --export <problem> <file>" writes a report and ends
// without a window; --help and --version say what they should; with no argument the
// program starts its window as ever.

// A command needs no display. Called before the application object is made, with the
// arguments as the program got them: when there are any and there is no display, Qt is
// told to draw offscreen.
void DrawOffscreenWithoutDisplay(int argc);

// True when app was given arguments of its own (Qt's, such as -style, are taken away by
// then): the program then runs as a command, not as a window.
bool IsCommand(const QCoreApplication& app);

// Runs the command of app's arguments; returns the exit status: 0 when it did its work,
// 1 with a line on the standard error when it could not.
int RunCommand(QCoreApplication& app);

} // namespace vorsinta
