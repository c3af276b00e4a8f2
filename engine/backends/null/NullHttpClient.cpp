/*
 * Holds started requests until poll moves them to a second list and completes them one by one with
 * a connection error. Requests started from a completion wait for the next poll; cancel and
 * dropAll go through both lists, so they also reach requests whose turn has not come.
 */
#include "engine/backends/null/NullHttpClient.h"

#include "engine/net/WebRequest.h"

#include <algorithm>

namespace Engine {

void NullHttpClient::start(const std::shared_ptr<WebRequest>& request) { pending_.push_back(request); }

void NullHttpClient::cancel(WebRequest& request) {
    std::erase_if(pending_, [&](const auto& r) { return r.get() == &request; });
    std::erase_if(finishing_, [&](const auto& r) { return r.get() == &request; });
}

void NullHttpClient::dropAll() {
    for (auto& request : pending_) request->detachFromClient();
    for (auto& request : finishing_) request->detachFromClient();
    pending_.clear();
    finishing_.clear();
}

void NullHttpClient::poll() {
    if (pending_.empty()) return;
    // A completion may start or cancel requests: finish from a separate list.
    finishing_.swap(pending_);
    while (!finishing_.empty()) {
        // Taken off the list before it completes, since the completion may itself change
        // finishing_; the local pointer keeps the request alive meanwhile.
        auto request = std::move(finishing_.front());
        finishing_.erase(finishing_.begin());
        request->complete({WebRequest::Result::connectionError, noNetworkError, 0, {}, {}});
    }
}

} // namespace Engine
