#include "pages/RobustnessWorker.h"

#include <QMetaObject>
#include <sys/resource.h>
#include <unistd.h>

namespace vorsinta {

namespace {

// One computation that will not stop (a test's, say) leaves another thread for the next.
constexpr int Threads = 2;

// Of the nice values 0 (the user-interface thread's) to 19.
constexpr int BackgroundNice = 10;

// Linux keeps a nice value for each thread (Qt's thread priorities change nothing under the
// normal policy): on a core the user-interface thread wants too, the computation gets a small
// part of it. Where the system refuses, it runs at the normal priority, only less politely.
void LowerThisThreadsPriority()
{
    thread_local const bool lowered =
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), BackgroundNice) == 0;
    static_cast<void>(lowered);
}

} // namespace

TRobustnessWorker::TRobustnessWorker(QObject* parent)
    : QObject(parent), FCompute([](const TRankMatrix& matrix, std::stop_token stop) {
          return Robustness(matrix, stop);
      })
{
    FThreads.setMaxThreadCount(Threads);
    FThreads.setExpiryTimeout(-1); // started once, kept for every later edit
}

TRobustnessWorker::~TRobustnessWorker()
{
    FStop.request_stop();
    FThreads.waitForDone(); // the figures they post die with this object
}

void TRobustnessWorker::Start(TRankMatrix matrix)
{
    FStop.request_stop();
    FStop = std::stop_source();
    const uint64_t generation = ++FGeneration;
    ++FUnfinished;
    FThreads.start([this, generation, compute = FCompute, stop = FStop.get_token(),
                    matrix = std::move(matrix)] {
        LowerThisThreadsPriority();
        const std::optional<TRobustness> robustness = compute(matrix, stop);
        if (robustness && !stop.stop_requested()) {
            QMetaObject::invokeMethod(
                this, [this, generation, figure = *robustness] { Deliver(generation, figure); },
                Qt::QueuedConnection);
        }
        --FUnfinished;
    });
}

void TRobustnessWorker::Cancel()
{
    ++FGeneration;
    FStop.request_stop();
}

bool TRobustnessWorker::Running() const
{
    return FUnfinished.load() > 0;
}

void TRobustnessWorker::Deliver(uint64_t generation, const TRobustness& robustness)
{
    if (generation == FGeneration) {
        emit Ready(robustness);
    }
}

} // namespace vorsinta
