#pragma once

#include "model/Analysis.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

namespace vorsinta {

// Computes the robustness of a matrix off the user-interface thread and reports it there.
//
// Each start stops the computation before it, which ends within milliseconds; a figure of a
// matrix that is no longer the newest is dropped even when it arrives, so a stale result never
// overwrites a newer one.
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
    struct TRun {
        std::jthread Thread;
        std::shared_ptr<std::atomic<bool>> Done;
    };

    void Deliver(uint64_t generation, const TRobustness& robustness);
    void StopAll();
    void ForgetEnded();

    TCompute FCompute;
    uint64_t FGeneration = 0;
    std::vector<TRun> FRuns;
};

} // namespace vorsinta
