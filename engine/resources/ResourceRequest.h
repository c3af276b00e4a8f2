#pragma once

#include "engine/resources/Asset.h"
#include "engine/resources/ResourceFailure.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// An asynchronous load from the resource database. It completes on the main thread, at the
// earliest in the frame after the one that asked for it; the asset is none when the resource
// is missing, of another kind, too large or refused, and getFailure then says why.
class ResourceRequestBase {
public:
    using CompletedHandler = std::function<void()>;

    explicit ResourceRequestBase(std::string path);
    virtual ~ResourceRequestBase() = default;
    ResourceRequestBase(const ResourceRequestBase&) = delete;
    ResourceRequestBase& operator=(const ResourceRequestBase&) = delete;

    const std::string& getPath() const { return path_; }
    bool isDone() const { return isDone_; }
    // Handlers are added, never replaced, and run once in the order added; one added after
    // completion runs at once. A failing handler is logged and the others still run.
    void addCompletedHandler(CompletedHandler handler);
    // Why a completed request has no asset; none before completion and on success.
    const std::optional<ResourceFailure>& getFailure() const { return failure_; }

protected:
    std::shared_ptr<const Asset> asset_;

private:
    friend class ResourceDatabase;
    void complete(std::shared_ptr<const Asset> asset, std::optional<ResourceFailure> failure);

    std::string path_;
    std::optional<ResourceFailure> failure_;
    std::vector<CompletedHandler> handlers_;
    // The frame that asked, when a world was running then.
    std::optional<std::uint64_t> requestFrame_;
    bool isDone_ = false;
};

template <typename T>
class ResourceRequest final : public ResourceRequestBase {
public:
    using ResourceRequestBase::ResourceRequestBase;

    // None until done, and after when the load failed.
    std::shared_ptr<const T> getAsset() const { return std::dynamic_pointer_cast<const T>(asset_); }
};

} // namespace Engine
