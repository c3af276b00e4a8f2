#include "engine/net/HttpService.h"

namespace Engine {
namespace {

HttpService* currentService = nullptr;

} // namespace

HttpService::HttpService(Host& host, std::unique_ptr<HttpClient> client)
    : host_(host), client_(std::move(client)), previous_(currentService) {
    currentService = this;
    token_ = host_.addStageHandler(Host::Stage::platformQueues, [this](float) { client_->poll(); });
}

HttpService::~HttpService() {
    // Nothing completes after this: the flows waiting on these requests belong to a host that
    // is going away with us.
    client_->dropAll();
    host_.removeStageHandler(token_);
    if (currentService == this) currentService = previous_;
}

HttpClient* HttpService::current() { return currentService ? currentService->client_.get() : nullptr; }

} // namespace Engine
