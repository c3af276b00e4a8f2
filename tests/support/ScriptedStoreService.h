#pragma once

#include "engine/core/Dispatcher.h"
#include "services/purchase/IStoreService.h"
#include "services/purchase/Manager.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// An in-app store whose answers follow a script. It sells the six coin packs, priced in the
// culture it was made for, and answers on the main thread a frame or more after each call (through
// the host's main dispatcher), never inside it. A paid purchase stays unconfirmed until the
// game confirms it and is delivered again at every later start, as a real store does.
class ScriptedStoreService final : public Korvalin::Lumetria::Game::Managers::Purchase::IStoreService,
                                   public std::enable_shared_from_this<ScriptedStoreService> {
public:
    // What the store answers a purchase: paid, cancelled by the player, declined by the bank, or
    // nothing at all (the player never finishes the store's dialog).
    enum class Answer { approved, cancelled, declined, none };

    struct Pack {
        const char* id;
        const char* title;
        const char* description;
        std::int64_t cents;
    };

    // "en-US" prices in dollars ("$0.99"); "ru-RU" in roubles ("75,00 ₽").
    explicit ScriptedStoreService(std::string culture = "en-US") : culture_(std::move(culture)) {}

    void setIsStartFailing(bool isStartFailing) { isStartFailing_ = isStartFailing; }
    // How many frames each answer takes, one at least.
    void setAnswerFrames(int frames) { answerFrames_ = std::max(1, frames); }
    // The answers of the next purchases, in order; the purchases after them are approved.
    void scriptAnswers(std::vector<Answer> answers) { answers_.insert(answers_.end(), answers.begin(), answers.end()); }
    // A pack paid in an earlier run whose confirmation never came.
    void addUnconfirmed(const std::string& productID) {
        unconfirmed_.push_back({productID, "earlier-" + std::to_string(++transactions_)});
    }

    const std::vector<std::string>& getCalls() const { return calls_; }
    std::size_t countCalls(const std::string& call) const {
        return static_cast<std::size_t>(std::count(calls_.begin(), calls_.end(), call));
    }
    const std::vector<PaidPurchase>& getUnconfirmed() const { return unconfirmed_; }
    bool getIsStarted() const { return isStarted_; }

    // The price of a pack in the store's culture.
    std::string priceText(std::int64_t cents) const {
        const std::string whole = std::to_string(cents / 100);
        const std::string fraction = (cents % 100 < 10 ? "0" : "") + std::to_string(cents % 100);
        if (culture_ == "ru-RU") {
            // Thousands apart by a space.
            std::string grouped = whole;
            for (int i = static_cast<int>(grouped.size()) - 3; i > 0; i -= 3) grouped.insert(static_cast<std::size_t>(i), " ");
            return grouped + "," + fraction + " ₽";
        }
        return "$" + whole + "." + fraction;
    }
    const std::vector<Pack>& packs() const {
        static const std::vector<Pack> dollars = {
            {"com.korvalin.lumetria.120gold", "Handful of Coins", "240 coins", 99},
            {"com.korvalin.lumetria.360gold", "Stack of Coins", "720 coins", 299},
            {"com.korvalin.lumetria.670gold", "Pouch of Coins", "1340 coins", 499},
            {"com.korvalin.lumetria.1470gold", "Bag of Coins", "2940 coins", 999},
            {"com.korvalin.lumetria.3120gold", "Chest of Coins", "6280 coins", 1999},
            {"com.korvalin.lumetria.6720gold", "Treasure of Coins", "13440 coins", 3999},
        };
        static const std::vector<Pack> roubles = {
            {"com.korvalin.lumetria.120gold", "Горсть монет", "240 монет", 7500},
            {"com.korvalin.lumetria.360gold", "Столбик монет", "720 монет", 22900},
            {"com.korvalin.lumetria.670gold", "Кошелёк монет", "1340 монет", 37900},
            {"com.korvalin.lumetria.1470gold", "Мешок монет", "2940 монет", 74900},
            {"com.korvalin.lumetria.3120gold", "Сундук монет", "6280 монет", 149000},
            {"com.korvalin.lumetria.6720gold", "Сокровище", "13440 монет", 299000},
        };
        return culture_ == "ru-RU" ? roubles : dollars;
    }

    // IStoreService.
    void start(std::vector<std::string> consumableIDs, IListener* listener) override {
        calls_.push_back("start " + std::to_string(consumableIDs.size()));
        listener_ = listener;
        registered_ = std::move(consumableIDs);
        if (isStartFailing_) {
            post([](IListener& l) { l.onStoreStartFailed(StartFailureReason::purchasingUnavailable); });
            return;
        }
        std::vector<StoreProduct> products;
        for (const Pack& pack : packs()) {
            if (!isRegistered(pack.id)) continue;
            products.push_back({pack.id, pack.title, pack.description,
                                *Korvalin::Lumetria::Game::Types::Decimal::fromUnscaled(pack.cents, 2), priceText(pack.cents)});
        }
        post([this, products](IListener& l) {
            isStarted_ = true;
            l.onStoreStarted(products);
        });
        // What was paid and never confirmed comes again once the store stands.
        for (const PaidPurchase& purchase : unconfirmed_) {
            post([purchase](IListener& l) { l.onPurchaseToProcess(purchase); });
        }
    }
    void purchase(const std::string& productID) override {
        calls_.push_back("purchase " + productID);
        if (!isStarted_) {
            post([productID](IListener& l) { l.onPurchaseFailed(productID, PurchaseFailureReason::purchasingUnavailable); });
            return;
        }
        if (!isRegistered(productID)) {
            post([productID](IListener& l) { l.onPurchaseFailed(productID, PurchaseFailureReason::productUnavailable); });
            return;
        }
        Answer answer = Answer::approved;
        if (!answers_.empty()) {
            answer = answers_.front();
            answers_.pop_front();
        }
        switch (answer) {
        case Answer::approved: {
            PaidPurchase paid{productID, "transaction-" + std::to_string(++transactions_)};
            unconfirmed_.push_back(paid);
            post([paid](IListener& l) { l.onPurchaseToProcess(paid); });
            break;
        }
        case Answer::cancelled:
            post([productID](IListener& l) { l.onPurchaseFailed(productID, PurchaseFailureReason::userCancelled); });
            break;
        case Answer::declined:
            post([productID](IListener& l) { l.onPurchaseFailed(productID, PurchaseFailureReason::paymentDeclined); });
            break;
        case Answer::none: break;
        }
    }
    void confirm(const PaidPurchase& purchase) override {
        calls_.push_back("confirm " + purchase.productID);
        std::erase_if(unconfirmed_, [&](const PaidPurchase& p) { return p.transactionID == purchase.transactionID; });
    }
    void stop() override {
        calls_.push_back("stop");
        listener_ = nullptr;
        isStarted_ = false;
    }

private:
    bool isRegistered(const std::string& id) const {
        return std::find(registered_.begin(), registered_.end(), id) != registered_.end();
    }
    void post(std::function<void(IListener&)> deliver) { postAfter(answerFrames_, std::move(deliver)); }
    // That many drains of the main dispatcher later (each frame drains it once; what a drain
    // posts waits for the next one), to the listener of that time.
    void postAfter(int drains, std::function<void(IListener&)> deliver) {
        std::weak_ptr<ScriptedStoreService> weak = weak_from_this();
        Engine::Dispatcher::main().post([weak, drains, deliver = std::move(deliver)]() mutable {
            auto self = weak.lock();
            if (!self) return;
            if (drains > 1) {
                self->postAfter(drains - 1, std::move(deliver));
                return;
            }
            if (self->listener_) deliver(*self->listener_);
        });
    }

    std::string culture_;
    bool isStartFailing_ = false;
    int answerFrames_ = 2;
    bool isStarted_ = false;
    IListener* listener_ = nullptr;
    std::vector<std::string> registered_;
    std::deque<Answer> answers_;
    std::vector<PaidPurchase> unconfirmed_;
    int transactions_ = 0;
    std::vector<std::string> calls_;
};

// A scripted store on the purchase manager, made for the culture of the test.
inline std::shared_ptr<ScriptedStoreService> installScriptedStore(Korvalin::Lumetria::Game::Managers::Purchase::Manager& purchases,
                                                                  const std::string& culture = "en-US") {
    auto store = std::make_shared<ScriptedStoreService>(culture);
    purchases.setStoreService(store);
    return store;
}

} // namespace TestSupport
