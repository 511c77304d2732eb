#pragma once

#include "model/Analysis.h"

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <optional>
#include <stop_token>

namespace vorsinta {

// Computes the robustness of a matrix off the user-interface thread and reports it there.
//
// The computations run on threads of the worker's own that live as long as it does, at a low
// priority, so that an edit neither starts a thread nor has the user-interface thread wait
// behind one. Each start stops the computation before it, which ends within milliseconds; a
// second thread lets the new one begin meanwhile. A figure of a matrix that is no longer the
// newest is dropped even when it arrives, so a stale result never overwrites a newer one.
class TRobustnessWorker : public QObject {
    Q_OBJECT

public:
    using TCompute = std::function<std::optional<TRobustness>(const TRankMatrix&, std::stop_token)>;

    explicit TRobustnessWorker(QObject* parent = nullptr);
    // Stops every computation and waits for it to end.
    ~TRobustnessWorker() override;

    // What computes the figure (Robustness unless set; tests put a slower one here).
    void SetCompute(TCompute compute) { FCompute = std::move(compute); }

    // Starts the computation for the matrix; the one running before is stopped.
    void Start(TRankMatrix matrix);
    // Stops the running computation; nothing is reported until the next start.
    void Cancel();
    // True while a computation started here has not ended (its figure, if any, is posted once
    // it has).
    bool Running() const;

signals:
    // The figure of the matrix of the newest start, on the user-interface thread.
    void Ready(const vorsinta::TRobustness& robustness);

private:
    void Deliver(uint64_t generation, const TRobustness& robustness);

    TCompute FCompute;
    uint64_t FGeneration = 0;
    std::stop_source FStop;           // of the newest computation
    std::atomic<int> FUnfinished = 0; // computations started and not ended
    QThreadPool FThreads;
};

} // namespace vorsinta
