#pragma once

#include "BenchRatios.h"
#include "PaintWatch.h"

#include <QApplication>

namespace vorsinta::bench {

// Runs the registered benchmarks on Qt's offscreen platform (unless another is set) and
// checks the bounds; the program's exit code.
inline int RunGuiAndCheck(int argc, char** argv, const std::vector<TRatioBound>& bounds)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunAndCheck(argc, argv, bounds);
}

} // namespace vorsinta::bench
