#pragma once

#include "BenchRatios.h"
#include "PaintWatch.h"

#include <QApplication>

namespace vorsinta::bench {

// Runs the registered benchmarks on Qt's offscreen platform (unless another is set), checks
// the bounds and prints the reports; the program's exit code.
inline int RunGuiAndCheck(int argc, char** argv, const std::vector<TRatioBound>& bounds,
                          const std::vector<TRatioReport>& reports = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunAndCheck(argc, argv, bounds, reports);
}

} // namespace vorsinta::bench
