/*
 * Runs each computation in a thread of its own and passes its figure back through the event loop
 * of the object's thread. Start and Cancel raise FGeneration, and Deliver emits only a figure that
 * carries the current number. FRuns and FGeneration have no lock, so the methods must be called on
 * the object's own thread.
 */
#include "pages/RobustnessWorker.h"

#include <QMetaObject>
#include <algorithm>

namespace vorsinta {

TRobustnessWorker::TRobustnessWorker(QObject* parent)
    : QObject(parent), FCompute([](const TRankMatrix& matrix, std::stop_token stop) {
          return Robustness(matrix, stop);
      })
{
}

TRobustnessWorker::~TRobustnessWorker()
{
    // All are asked to stop first, so they wind down together instead of one after another as each
    // is joined.
    StopAll();
    FRuns.clear(); // joins; the figures they post die with this object
}

void TRobustnessWorker::Start(TRankMatrix matrix)
{
    StopAll();
    ForgetEnded();
    const uint64_t generation = ++FGeneration;
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::jthread thread([this, generation, done, compute = FCompute,
                         matrix = std::move(matrix)](std::stop_token stop) {
        const std::optional<TRobustness> robustness = compute(matrix, stop);
        if (robustness && !stop.stop_requested()) {
            QMetaObject::invokeMethod(
                this, [this, generation, figure = *robustness] { Deliver(generation, figure); },
                Qt::QueuedConnection);
        }
        // Set last, so that ForgetEnded joins a thread with nothing left to do.
        done->store(true);
    });
    FRuns.push_back({std::move(thread), std::move(done)});
}

void TRobustnessWorker::Cancel()
{
    ++FGeneration;
    StopAll();
    ForgetEnded();
}

bool TRobustnessWorker::Running() const
{
    return std::any_of(FRuns.begin(), FRuns.end(),
                       [](const TRun& run) { return !run.Done->load(); });
}

void TRobustnessWorker::Deliver(uint64_t generation, const TRobustness& robustness)
{
    // A figure of start 1 still queued when start 2 comes carries 1 against 2 and is dropped.
    if (generation == FGeneration)
        emit Ready(robustness);
}

void TRobustnessWorker::StopAll()
{
    for (TRun& run : FRuns)
        run.Thread.request_stop();
}

// Threads that have ended are joined at once; the others are left to end on their own.
void TRobustnessWorker::ForgetEnded()
{
    std::erase_if(FRuns, [](const TRun& run) { return run.Done->load(); });
}

} // namespace vorsinta
