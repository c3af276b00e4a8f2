/*
 * Posts the shop request, parses the reply into JsonProductsRoot and converts that into Products.
 * It goes through the name check, the offline exit, the post and the report itself instead of
 * using FunctionCall::callAsync.
 */
#include "server/network/http/server/getshopproducts/Function.h"

#include "data/internaldata/Manager.h"
#include "server/network/http/server/FunctionCall.h"
#include "data/network/http/server/getshopproducts/JsonProductsRoot.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetShopProducts {

Engine::Async<Result<Types::Shop::Products>> Function::callAsync(float timeout) {
    using Products = Types::Shop::Products;
    static const char* const caller = "Network.Http.Server.GetShopProducts.Function.callAsync()";
    Request::Parameters fields = FunctionCall::commonFields("getShopProducts", true, caller);
    fields.emplace_back("deploymentType", std::string(Managers::InternalData::getDeploymentTypeName(
                                              Managers::InternalData::Manager::getInstance()->getDeploymentType())));
    // Stands before the offline exit, so a repeated field name shows up offline too.
    Request::checkUniqueNames(fields, caller);
    if (FunctionCall::getIsAlwaysOffline()) co_return FunctionCall::alwaysOffline<Products>();
    Result<JsonProductsRoot> json =
        co_await Request::callPostAsync<JsonProductsRoot>(FunctionCall::mainAPIAddress(), std::move(fields), timeout);
    // Takes over the outcome of the call; the catalogue is added below, and only after a success.
    Result<Products> result = Result<Products>::createFrom(json);
    if (json.checkSuccess()) {
        // A missing payload is marked invalid, while a document that toProducts rejects leaves the
        // data empty and the outcome untouched.
        if (!json.data) result.markInvalidPayload("no payload", json.rawData.size());
        else if (auto products = json.data->toProducts()) result.data.emplace(std::move(*products));
    }
    // Asked after the payload check, so a reply marked invalid there is judged by its final state.
    if (FunctionCall::shouldReport(FunctionCall::ReportPolicy::allButTokenCodes, result)) {
        co_await FunctionCall::reportAsync("GetShopProducts", result.getErrorMessage());
    }
    co_return result;
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetShopProducts
