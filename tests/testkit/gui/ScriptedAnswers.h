#pragma once

// The one way tests answer the program's message boxes: through the message-box seam, never
// by hunting a shown dialog.

#include "platform/MessageBox.h"

#include <QString>
#include <cstddef>
#include <deque>
#include <vector>

namespace vorsinta::testkit {

// Answers every message box in place of the user while it lives: the queued answers in turn,
// then the box's default button (No for a question, OK for a message). Every box asked is
// recorded. The real dialog comes back when it ends.
class TScriptedAnswers {
public:
    TScriptedAnswers()
    {
        SetMessageAnswerer([this](const TMessageRequest& request) {
            FAsked.push_back(request);
            if (FQueued.empty()) {
                return request.DefaultButton;
            }
            const TMsgAnswer answer = FQueued.front();
            FQueued.pop_front();
            return answer;
        });
    }
    ~TScriptedAnswers() { SetMessageAnswerer({}); }
    TScriptedAnswers(const TScriptedAnswers&) = delete;
    TScriptedAnswers& operator=(const TScriptedAnswers&) = delete;

    void Queue(TMsgAnswer answer) { FQueued.push_back(answer); }
    const std::vector<TMessageRequest>& Asked() const { return FAsked; }
    // The texts of the boxes asked, in order.
    std::vector<QString> AskedTexts() const
    {
        std::vector<QString> texts;
        for (const TMessageRequest& request : FAsked) {
            texts.push_back(request.Text);
        }
        return texts;
    }
    void Forget() { FAsked.clear(); }
    // The queued answers no box has taken.
    std::size_t Unused() const { return FQueued.size(); }

private:
    std::deque<TMsgAnswer> FQueued;
    std::vector<TMessageRequest> FAsked;
};

} // namespace vorsinta::testkit
