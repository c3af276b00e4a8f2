/*
 * Collects handlers until the single completion stores the outcome and runs them, each inside
 * guarded().
 */
#include "engine/resources/ResourceRequest.h"

#include "engine/core/Guard.h"

#include <utility>

namespace Engine {

ResourceRequestBase::ResourceRequestBase(std::string path) : path_(std::move(path)) {}

void ResourceRequestBase::addCompletedHandler(CompletedHandler handler) {
    if (!handler) return;
    if (isDone_) {
        guarded("a resource request handler", handler);
        return;
    }
    handlers_.push_back(std::move(handler));
}

void ResourceRequestBase::complete(std::shared_ptr<const Asset> asset, std::optional<ResourceFailure> failure) {
    if (isDone_) return;
    asset_ = std::move(asset);
    failure_ = std::move(failure);
    // Set before the handlers run, so one that adds another handler finds the request done and has
    // it run at once rather than queued in a list that is not run again.
    isDone_ = true;
    // Taken out first: a handler may add another, which then runs at once.
    auto handlers = std::exchange(handlers_, {});
    for (auto& handler : handlers) guarded("a resource request handler", handler);
}

} // namespace Engine
