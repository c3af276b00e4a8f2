/*
 * Drives the purchase manager against a scripted store and checks when a paid pack's coins are
 * granted, written and confirmed. A start or a buy sends a request whose answer waits in the
 * dispatcher until answer() drains it. The buy's callback then either takes the payment by
 * returning a write task or returns none, which leaves the grant to the manager. A coin pack is
 * confirmed after its write succeeded; an unconfirmed one is delivered again at a later start. The
 * fixture shares the model, the save folder and the store among these steps, and plays a new
 * process by replacing the manager alone.
 */
#include "services/purchase/Manager.h"

#include "data/types/shop/Products.h"
#include "data/save/AtomicFile.h"
#include "data/save/FileUtils.h"
#include "data/save/Journal.h"
#include "data/updatedata/Manager.h"
#include "server/connection/setdata/Function.h"
#include "support/LogCapture.h"
#include "support/ScriptedStoreService.h"
#include "tests/support/SavedGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Purchase::Manager;
using Answer = TestSupport::ScriptedStoreService::Answer;
using Game::Managers::UpdateData::UpdateDataType;

const std::string pack3120 = "com.korvalin.lumetria.3120gold";

// Counts the announced coin changes.
class CoinsListener final : public Game::Managers::UpdateData::IUpdateData {
public:
    void onUpdateData(UpdateDataType type) override { count += type == UpdateDataType::coins ? 1 : 0; }
    int count = 0;
};

// What a buy's callback heard.
struct Heard {
    bool isSuccessed = false;
    // Empty when the callback got a null product, which keeps that case apart from a product whose
    // id is empty. The id and the content are copied, so the product pointer is not needed after
    // the callback.
    std::optional<std::string> productID;
    std::vector<Game::Types::Shop::Content> content;
};

// The purchase manager over a scripted store, with the player model and the save files of a
// fresh folder. The store answers in the main dispatcher's next drain.
class PurchaseManager : public ::testing::Test {
protected:
    // The body runs after the member initialisers below, so the manager and its store already
    // exist when the save is loaded. The balance of 100 is the base that the later sums start
    // from.
    PurchaseManager() {
        saved.load();
        saved.model->setCoinsCount(100);
        updates.add(&coins);
    }

    // The store's answers of this frame, and the saves they started.
    static void answer() {
        // One drain can start work that completes in a later one: a delivered pack starts a save,
        // and the end of that save leads to the confirm. The repeated rounds let such a chain run
        // out; 20 is a fixed bound, so a longer chain would still be pending on return.
        for (int round = 0; round < 20; ++round) TestSupport::drainCompletions();
    }
    void started() {
        purchases->init();
        answer();
        // A failed ASSERT leaves only this helper, and the calling test goes on with its next
        // line.
        ASSERT_TRUE(purchases->getIsInitialized());
    }
    // A screen that grants nothing and answers its payment as written at once.
    Manager::BuyEvent recording(std::vector<Heard>& heard) {
        // The list is captured by reference and must outlive the purchase. The task returned is
        // already completed with true, so the manager takes the payment as handled and written
        // although no coins were added here.
        return [&heard](bool isSuccessed, const Game::Types::Shop::Product* product) -> std::optional<Engine::Async<bool>> {
            Heard entry{isSuccessed, std::nullopt, {}};
            if (product) {
                entry.productID = product->getID();
                entry.content = product->getContent();
            }
            heard.push_back(entry);
            Engine::AsyncSource<bool> written;
            written.setValue(true);
            return written.task();
        };
    }
    // The packs enter the catalogue when the store answers the start. Tests that dereference this
    // result therefore call started() first.
    std::optional<Game::Types::Shop::Bundle> bundle(const std::string& id) const { return Manager::findBundle(id); }
    // A new process: a new manager over the same store.
    void restartRun() {
        // The new manager is built before the old one is destroyed by the assignment. The store
        // keeps its unconfirmed payments, and the model keeps its coins, so a second grant after
        // the restart would show in the balance.
        purchases = std::make_unique<Manager>();
        purchases->setStoreService(store);
    }
    // Expects an untouched balance of 100 and no earlier coin announcement, since it compares
    // totals: 100 + 6280 = 6380 in the model and in the file, one announcement and one confirm. It
    // replaces the manager at its end, so it belongs last in a test.
    void expectGrantedOnce() {
        EXPECT_EQ(saved.model->getCoinsCount(), 100 + 6280);
        EXPECT_EQ(savedCoins(), std::to_string(100 + 6280));
        EXPECT_EQ(coins.count, 1);
        EXPECT_EQ(store->countCalls("confirm " + pack3120), 1u);
        EXPECT_TRUE(store->getUnconfirmed().empty());
        // Confirmed, it never comes again.
        restartRun();
        purchases->init();
        answer();
        EXPECT_EQ(saved.model->getCoinsCount(), 100 + 6280);
    }
    static std::optional<std::string> savedCoins() { return TestSupport::SavedGame::saved("Common.txt", "coins"); }

    TestSupport::SavedGame saved;
    Game::Managers::UpdateData::Manager updates;
    CoinsListener coins;
    std::unique_ptr<Manager> purchases = std::make_unique<Manager>();
    // Must stay below the manager, because members are initialised in the order of their
    // declaration and this initialiser dereferences it.
    std::shared_ptr<TestSupport::ScriptedStoreService> store = TestSupport::installScriptedStore(*purchases);
};

struct CultureCase {
    const char* name;
    const char* culture;
    const char* firstPrice;
    const char* fifthPrice;
};

// GoogleTest finds this by the type's namespace and prints the case's name in its messages, in
// place of the raw bytes of the struct.
void PrintTo(const CultureCase& c, std::ostream* out) { *out << c.name; }

class PurchaseManagerCulture : public PurchaseManager, public ::testing::WithParamInterface<CultureCase> {};

TEST_P(PurchaseManagerCulture, TheStoreListBecomesTheCatalogueOfCoinPacksInThePlayersCurrency) {
    // Replaces the store the fixture installed, and has to come before init(), which sends the
    // request. The calls checked at the end are those of this new store alone.
    store = TestSupport::installScriptedStore(*purchases, GetParam().culture);
    const std::vector<Game::Types::Shop::Pass> oldPasses{Game::Types::Shop::Pass("p", "Pass", "d", 5, 10, {})};
    // The catalogue starts with one old pass and no bundles. Finding no passes after the start
    // shows that the store's list replaces the catalogue and is not merged into it.
    saved.model->setShopProducts(std::make_shared<const Game::Types::Shop::Products>(oldPasses, std::vector<Game::Types::Shop::Bundle>{}));
    purchases->init();
    // Never inside the call.
    EXPECT_FALSE(purchases->getIsInitialized());
    EXPECT_TRUE(purchases->getIsStarting());
    answer();
    ASSERT_TRUE(purchases->getIsInitialized());
    const auto products = saved.model->getShopProducts();
    ASSERT_TRUE(products);
    EXPECT_TRUE(products->getPasses().empty());
    ASSERT_EQ(products->getBundles().size(), Manager::coinPacks.size());
    // The coin table, the store's list and the catalogue are compared by the same index, so the
    // order of the packs is checked along with their values.
    for (std::size_t i = 0; i < Manager::coinPacks.size(); ++i) {
        const auto& bundle = products->getBundles()[i];
        EXPECT_EQ(bundle.getID(), Manager::coinPacks[i].id);
        EXPECT_EQ(bundle.getPriority(), 1);
        EXPECT_EQ(bundle.getContent(), (std::vector<Game::Types::Shop::Content>{
                                           {Game::Enums::Shop::ContentType::coin, Manager::coinPacks[i].coinsCount}}));
        EXPECT_EQ(bundle.getName(), store->packs()[i].title);
        EXPECT_EQ(bundle.getDescription(), store->packs()[i].description);
        // The cents become a decimal with two places: 99 gives 0.99, the amount behind the "$0.99"
        // of the dollar case.
        EXPECT_EQ(bundle.getCost(), *Game::Types::Decimal::fromUnscaled(store->packs()[i].cents, 2));
    }
    EXPECT_EQ(products->getBundles()[0].getFormatCost(), std::string(GetParam().firstPrice));
    EXPECT_EQ(products->getBundles()[4].getFormatCost(), std::string(GetParam().fifthPrice));
    // The whole list is compared, so a second start, a purchase or a confirm during the start
    // would fail here.
    EXPECT_EQ(store->getCalls(), std::vector<std::string>{"start 6"});
}

INSTANTIATE_TEST_SUITE_P(Cultures, PurchaseManagerCulture,
                         ::testing::Values(CultureCase{"Dollars", "en-US", "$0.99", "$19.99"},
                                           CultureCase{"Roubles", "ru-RU", "75,00 ₽", "1 490,00 ₽"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PurchaseManager, TheCoinTableGivesEachPackItsCoinsAndAnUnknownIdNone) {
    // The number in an id is not the coins it gives: 3120gold gives 6280. Counts have to come from
    // the table, and an id outside it gives 0.
    EXPECT_EQ(Manager::getCoinsCount("com.korvalin.lumetria.120gold"), 240);
    EXPECT_EQ(Manager::getCoinsCount(pack3120), 6280);
    EXPECT_EQ(Manager::getCoinsCount("com.korvalin.lumetria.6720gold"), 13440);
    EXPECT_EQ(Manager::getCoinsCount("com.korvalin.lumetria.999gold"), 0);
}

TEST_F(PurchaseManager, BuyingThe3120PackReportsItsProductOf6280CoinsAndConfirmsOnceItsCoinsAreWritten) {
    started();
    const auto product = bundle(pack3120);
    ASSERT_TRUE(product);
    std::vector<Heard> heard;
    Engine::AsyncSource<bool> written;
    // This callback takes the payment but leaves its write open: the task it returns stays pending
    // until the test sets the source. That makes the time between the store's answer and the
    // confirm visible.
    purchases->buy(*product, [&](bool isSuccessed, const Game::Types::Shop::Product* found) -> std::optional<Engine::Async<bool>> {
        heard.push_back({isSuccessed, found ? std::optional(found->getID()) : std::nullopt, found ? found->getContent() : std::vector<Game::Types::Shop::Content>{}});
        return written.task();
    });
    EXPECT_TRUE(purchases->getIsBuying());
    answer();
    // Buying ends with the store's answer and does not wait for the write, which is still open
    // here.
    EXPECT_FALSE(purchases->getIsBuying());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].isSuccessed);
    EXPECT_EQ(heard[0].productID, pack3120);
    EXPECT_EQ(heard[0].content, (std::vector<Game::Types::Shop::Content>{{Game::Enums::Shop::ContentType::coin, 6280}}));
    // The screen grants; until its coins are written the store hears nothing.
    EXPECT_EQ(store->countCalls("confirm " + pack3120), 0u);
    // The balance is still 100 because a returned task means the callback has taken over the
    // grant. Had the manager added the coins too, a real screen's player would be paid twice.
    EXPECT_EQ(saved.model->getCoinsCount(), 100);
    written.setValue(true);
    // No drain stands between setting the value and this check, so the confirm is sent from within
    // setValue itself.
    EXPECT_EQ(store->countCalls("confirm " + pack3120), 1u);
    EXPECT_TRUE(store->getUnconfirmed().empty());
}

TEST_F(PurchaseManager, ASecondBuyBeforeTheStoreAnswersTheFirstIsIgnoredAndNeverCallsBack) {
    started();
    std::vector<Heard> first;
    std::vector<Heard> second;
    purchases->buy(*bundle(pack3120), recording(first));
    // Dropped, not queued: the drain below answers the first buy, and still no purchase of the
    // second pack reaches the store.
    purchases->buy(*bundle("com.korvalin.lumetria.120gold"), recording(second));
    answer();
    EXPECT_EQ(first.size(), 1u);
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(store->countCalls("purchase com.korvalin.lumetria.120gold"), 0u);
    // Never answered, the first keeps every later buy out for the run.
    store->scriptAnswers({Answer::none});
    purchases->buy(*bundle(pack3120), recording(first));
    answer();
    purchases->buy(*bundle("com.korvalin.lumetria.120gold"), recording(second));
    answer();
    EXPECT_TRUE(purchases->getIsBuying());
    // The one entry comes from the first buy, which was answered; the unanswered buy added
    // nothing.
    EXPECT_EQ(first.size(), 1u);
    EXPECT_TRUE(second.empty());
}

TEST_F(PurchaseManager, InitWhileStartingOrStartedAsksTheStoreOnce) {
    purchases->init();
    // This call meets a start still waiting for its answer, and the one after the drain meets a
    // finished start. Both must leave the store alone, which the single "start 6" shows.
    purchases->init();
    answer();
    purchases->init();
    answer();
    EXPECT_EQ(store->countCalls("start 6"), 1u);
    EXPECT_TRUE(purchases->getIsInitialized());
}

TEST_F(PurchaseManager, AFailedStartLeavesItNotStartedAndALaterInitAsksAgain) {
    store->setIsStartFailing(true);
    const auto before = saved.model->getShopProducts();
    purchases->init();
    answer();
    EXPECT_FALSE(purchases->getIsInitialized());
    EXPECT_FALSE(purchases->getIsStarting());
    // Compares the pointers, so the catalogue must be the very same object and not just an equal
    // one.
    EXPECT_EQ(saved.model->getShopProducts(), before);
    // Buying does nothing and calls nothing back.
    std::vector<Heard> heard;
    // Built by hand, because the failed start put no packs into the catalogue to look up.
    purchases->buy(Game::Types::Shop::Bundle(pack3120, "n", "d", 1, Game::Types::Decimal(1), {}), recording(heard));
    answer();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(store->countCalls("purchase " + pack3120), 0u);

    store->setIsStartFailing(false);
    purchases->init();
    answer();
    EXPECT_TRUE(purchases->getIsInitialized());
    // A failed start is counted as well, so the two attempts make 2.
    EXPECT_EQ(store->countCalls("start 6"), 2u);
}

TEST_F(PurchaseManager, WithoutAStoreEveryStartFailsWithOneInfoLineAndBuyingDoesNothing) {
    // This manager is never given a store service, unlike the one in the fixture.
    Manager bare;
    TestSupport::LogCapture log;
    bare.init();
    bare.init();
    answer();
    EXPECT_FALSE(bare.getIsInitialized());
    // That init was called and that it succeeded are kept apart: the first is true here while the
    // second is false.
    EXPECT_TRUE(bare.getIsInitStarted());
    // Both inits come before the drain and together leave a single line in the log.
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].message, Manager::storeUnavailableMessage);
    EXPECT_EQ(log.entries()[0].type, Engine::Log::Type::info);
    std::vector<Heard> heard;
    bare.buy(Game::Types::Shop::Bundle(pack3120, "n", "d", 1, Game::Types::Decimal(1), {}), recording(heard));
    answer();
    EXPECT_TRUE(heard.empty());
}

TEST_F(PurchaseManager, AFailedOrCancelledPurchaseCallsBackWithFalseAndGrantsNothing) {
    started();
    // The answers are used up in order, the cancel for the first buy and the decline for the
    // second. The second buy gets through because a failed answer also ends the first.
    store->scriptAnswers({Answer::cancelled, Answer::declined});
    std::vector<Heard> heard;
    purchases->buy(*bundle(pack3120), recording(heard));
    answer();
    purchases->buy(*bundle(pack3120), recording(heard));
    answer();
    ASSERT_EQ(heard.size(), 2u);
    for (const Heard& entry : heard) {
        EXPECT_FALSE(entry.isSuccessed);
        // A failed purchase still names its product, so a callback has to look at the flag and not
        // at whether a product came.
        EXPECT_EQ(entry.productID, pack3120);
    }
    EXPECT_FALSE(purchases->getIsBuying());
    EXPECT_EQ(saved.model->getCoinsCount(), 100);
    EXPECT_EQ(coins.count, 0);
}

// A paid pack that no screen takes: granted by the manager with the table's coins through the
// data front, announced and confirmed once written, exactly once.
TEST_F(PurchaseManager, APackPaidInAnEarlierRunIsGrantedAtTheStartBeforeAnyBuyAndConfirmed) {
    // The payment is known to the store before the manager starts, and no buy of this run has a
    // callback for it.
    store->addUnconfirmed(pack3120);
    purchases->init();
    answer();
    expectGrantedOnce();
}

TEST_F(PurchaseManager, APackPaidAsTheRunEndedIsDeliveredAgainAtTheNextStartAndGrantedOnce) {
    started();
    std::vector<Heard> heard;
    purchases->buy(*bundle(pack3120), recording(heard));
    // The run ends before the store's answer arrives.
    restartRun();
    // Drains the answer after its manager is gone. It must not reach the old callback, and the
    // payment has to stay with the store as unconfirmed.
    answer();
    EXPECT_TRUE(heard.empty());
    ASSERT_EQ(store->getUnconfirmed().size(), 1u);
    purchases->init();
    answer();
    expectGrantedOnce();
}

TEST_F(PurchaseManager, APackPaidAfterItsScreenWentAwayIsGrantedByTheManager) {
    started();
    // A callback whose screen is gone answers with none.
    purchases->buy(*bundle(pack3120),
                   [](bool, const Game::Types::Shop::Product*) -> std::optional<Engine::Async<bool>> { return std::nullopt; });
    answer();
    expectGrantedOnce();
}

TEST_F(PurchaseManager, APackOutsideTheTableGrantsNothingAndIsConfirmedWithAnError) {
    store->addUnconfirmed("com.other.pack");
    TestSupport::LogCapture log;
    purchases->init();
    answer();
    EXPECT_EQ(saved.model->getCoinsCount(), 100);
    EXPECT_EQ(coins.count, 0);
    // Confirmed although nothing was granted: the table has no coins for this id, and left
    // unconfirmed it would be delivered again at later starts.
    EXPECT_EQ(store->countCalls("confirm com.other.pack"), 1u);
    EXPECT_TRUE(log.contains("\"com.other.pack\", which is no coin pack", Engine::Log::Type::error));
}

TEST_F(PurchaseManager, APaymentWhoseCoinsWereNotWrittenStaysUnconfirmedForTheNextStart) {
    started();
    TestSupport::LogCapture log;
    purchases->buy(*bundle(pack3120), [](bool, const Game::Types::Shop::Product*) -> std::optional<Engine::Async<bool>> {
        Engine::AsyncSource<bool> written;
        // The callback takes the payment but reports a failed write. The manager must not confirm
        // then, since the confirm would end the redelivery that can still pay the coins.
        written.setValue(false);
        return written.task();
    });
    answer();
    EXPECT_EQ(store->countCalls("confirm " + pack3120), 0u);
    EXPECT_EQ(store->getUnconfirmed().size(), 1u);
    EXPECT_TRUE(log.contains("delivers the purchase again at the next start", Engine::Log::Type::error));
}

// A pack whose coins cannot be written keeps none of them, neither in the model nor in what a
// later save writes, and the store is not told: its next delivery pays the pack once.
TEST_F(PurchaseManager, APackWhoseCoinsCannotBeWrittenKeepsNoneAndTheNextDeliveryPaysOnce) {
    namespace fs = std::filesystem;
    using Game::Managers::Save::AtomicFile;
    using Game::Managers::Save::FileUtils;
    using Game::Managers::Save::Journal;
    store->addUnconfirmed(pack3120);
    // The unit's journal cannot be made: a folder stands where its temporary file would.
    const fs::path blocked = AtomicFile::temporaryPath(Journal::getPath(FileUtils::getFullDir()));
    fs::create_directories(blocked);
    TestSupport::LogCapture log;
    purchases->init();
    answer();
    EXPECT_EQ(saved.model->getCoinsCount(), 100);
    // The save's own entity is checked beside the model because a later save writes from it. A
    // 6380 left there would reach the file with some unrelated save, and the redelivery would then
    // pay the pack a second time.
    EXPECT_EQ(saved.saves->getCommonEntity()->getString("coins"), "100");
    EXPECT_EQ(coins.count, 0);
    EXPECT_EQ(store->countCalls("confirm " + pack3120), 0u);
    EXPECT_EQ(store->getUnconfirmed().size(), 1u);
    EXPECT_TRUE(log.contains("the 6280 coins of a purchase could not be written", Engine::Log::Type::error));
    // Space again: a save of something else holds the coins the player has, not the pack's.
    fs::remove(blocked);
    (void)TestSupport::finish(Game::Managers::Connection::SetData::Function::callAsync("stars", "3", 0.0f));
    EXPECT_EQ(savedCoins(), "100");
    // The payment is delivered again at a start, so it takes a new manager to get it.
    restartRun();
    purchases->init();
    answer();
    // The totals span both attempts, so one announcement and one confirm also prove that the
    // failed attempt made neither.
    expectGrantedOnce();
}

TEST_F(PurchaseManager, TheLookupFindsTheFirstBundleOfAnIdAndNeverAPass) {
    using Game::Types::Shop::Bundle;
    using Game::Types::Shop::Pass;
    // The id "same" belongs to a pass and to two bundles. The lookup must skip the pass and stop
    // at the first bundle, so "second" cannot be reached by id.
    saved.model->setShopProducts(std::make_shared<const Game::Types::Shop::Products>(
        std::vector<Pass>{Pass("same", "pass", "d", 1, 5, {}), Pass("onlyPass", "pass", "d", 1, 5, {})},
        std::vector<Bundle>{Bundle("same", "first", "d", 1, Game::Types::Decimal(1), {}),
                            Bundle("same", "second", "d", 1, Game::Types::Decimal(2), {})}));
    ASSERT_TRUE(Manager::findBundle("same"));
    EXPECT_EQ(Manager::findBundle("same")->getName(), "first");
    EXPECT_FALSE(Manager::findBundle("onlyPass"));
    saved.model->setShopProducts(nullptr);
    // With no catalogue at all the lookup gives an empty result, as it does for an unknown id.
    EXPECT_FALSE(Manager::findBundle("same"));
}

} // namespace
