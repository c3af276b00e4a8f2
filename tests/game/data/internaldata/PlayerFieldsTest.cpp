#include "data/internaldata/PlayerFields.h"

#include "frame/scenes/StartUpUtils.h"
#include "server/connection/getdata/Function.h"
#include "server/utils/SyncUtils.h"
#include "support/FrontsFixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <string>
#include <type_traits>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace PlayerFields = Game::Managers::InternalData::PlayerFields;

using PlayerFieldsTest = TestSupport::FrontsFixture;

// The value of a field in a round. Numbers, texts and dates differ from field to field and from
// round to round; a flag is bit `round` of the field's number, so over the rounds every flag is
// once true and once false and any two flags differ at least once.
template <typename T>
T sample(std::size_t index, unsigned round) {
    const int n = static_cast<int>(index) + 1;
    const int r = static_cast<int>(round);
    if constexpr (std::is_same_v<T, bool>) return ((n >> r) & 1) != 0;
    else if constexpr (std::is_same_v<T, int>) return 1000 + 100 * r + n;
    else if constexpr (std::is_same_v<T, std::string>) return "name " + std::to_string(r) + "-" + std::to_string(n);
    else return *Game::Types::DateTime::fromParts(2023 + r, 1 + n % 12, 1 + n, n % 24, n, r);
}

// Something else than the round's value, so that each step has to write the field.
template <typename T>
T other(const PlayerFields::Field<T>& field, const T& value) {
    if constexpr (std::is_same_v<T, bool>) return !value;
    else return field.start();
}

// Calls check(field, value) with the round's value of every field.
template <typename Check>
void forEachSample(unsigned round, Check check) {
    std::size_t index = 0;
    PlayerFields::forEach([&](const auto& field) {
        using T = typename std::decay_t<decltype(field)>::Type;
        check(field, sample<T>(index++, round));
    });
}

} // namespace

TEST_F(PlayerFieldsTest, EveryFieldRoundTripsThroughTheSaveFileTheSyncAndGetDataBackIntoTheModel) {
    const unsigned rounds = static_cast<unsigned>(std::bit_width(PlayerFields::count + 1));
    for (unsigned round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));

        // The save file, read back from disk, into the model.
        forEachSample(round, [&](const auto& field, const auto& value) {
            saves.getCommonEntity()->addOrUpdate(field.key, PlayerFields::toText(value));
            field.set(model, other(field, value));
        });
        (void)run(saves.saveCommonAsync());
        (void)run(saves.loadAsync());
        saves.applyCommonEntityValues();
        forEachSample(round, [&](const auto& field, const auto& value) {
            EXPECT_EQ(PlayerFields::toText(field.get(model)), PlayerFields::toText(value)) << field.key << " from the file";
        });

        // The model to the server as setData values.
        game.clearRequests();
        ASSERT_TRUE(run(Game::Utils::SyncUtils::syncAsync(false)));
        const auto requests = game.requests("setData");
        ASSERT_EQ(requests.size(), 1u);
        forEachSample(round, [&](const auto& field, const auto& value) {
            EXPECT_EQ(requests[0].field(std::string(field.serverName)), PlayerFields::toText(value)) << field.serverName;
        });

        // The server's JSON back, into the files and the model.
        forEachSample(round, [&](const auto& field, const auto& value) { field.set(model, other(field, value)); });
        auto result = run(Game::Managers::Connection::GetData::Function::callAsync(0.0f));
        ASSERT_TRUE(result.checkSuccess()) << result.getErrorMessage();
        ASSERT_FALSE(result.isLocalAnswer);
        settle();
        Game::Utils::StartUpUtils::applyPlayerData(*result.data, Game::Utils::StartUpUtils::LevelVariant::none);
        forEachSample(round, [&](const auto& field, const auto& value) {
            const std::string text = PlayerFields::toText(value);
            EXPECT_EQ(PlayerFields::toText(result.data->getFieldValues().*field.value), text) << field.serverName << " from getData";
            EXPECT_EQ(saved("Common.txt", field.key), text) << field.key << " in the file";
            EXPECT_EQ(PlayerFields::toText(field.get(model)), text) << field.key << " from getData";
        });
    }
}
