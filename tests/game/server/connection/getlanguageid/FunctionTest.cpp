/*
 * Checks how the language question is answered when the server replies, when the connection is
 * lost and when the server sends something unusable. Each test seeds the saved language or the
 * account's document on the server double, runs the front to its end and compares the answer with
 * the saved entity. A lost connection still counts as a success and gives the saved language,
 * while a bad server value is an HTTP error that leaves the game online. The connection state
 * carries over between calls inside a test, so their order matters.
 */
#include "server/connection/getlanguageid/Function.h"

#include "support/FrontsFixture.h"

#include <gtest/gtest.h>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Connection::GetLanguageID::Function;
using Fault = TestSupport::ServerDouble::Fault;
using FaultKind = TestSupport::ServerDouble::FaultKind;

using GetLanguageIDFront = TestSupport::FrontsFixture;

TEST_F(GetLanguageIDFront, ANetworkFailureSwitchesOfflineAndAnswersTheSavedLanguage) {
    saves.getCommonEntity()->addOrUpdate("languageID", "ru");
    game.setFault("getLanguageID", Fault::of(FaultKind::closeConnection, 1));
    auto result = run(Function::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess());
    EXPECT_EQ(result.data->getLanguageID(), "ru");
    EXPECT_FALSE(connection().getIsOnline());
    settle();
    EXPECT_EQ(saved("Network.txt", "isNeedSync"), "true");
}

TEST_F(GetLanguageIDFront, OfflineTheAnswerIsTheSavedLanguageAsEveryReaderGetsIt) {
    // The fault covers one request, so the first round loses the connection and the later three
    // are answered from the save because the game stays offline.
    game.setFault("getLanguageID", Fault::of(FaultKind::closeConnection, 1));
    for (const char* stored : {"../x", "xx", "e\x01n", ""}) {
        saves.getCommonEntity()->addOrUpdate("languageID", stored);
        auto result = run(Function::callAsync(0.0f));
        ASSERT_TRUE(result.checkSuccess()) << stored;
        EXPECT_EQ(result.data->getLanguageID(), "en") << stored;
        EXPECT_EQ(saves.getCommonEntity()->getString("languageID"), "en") << stored;
    }
}

TEST_F(GetLanguageIDFront, TheServersLanguageIsLowerCasedAndSavedOnlyWhenItIsTheGames) {
    struct Case {
        const char* sent;
        bool isTaken;
        const char* savedAfter;
    };
    for (const Case& c : {Case{"RU", true, "ru"}, Case{"en", true, "en"}, Case{"de", false, "en"}, Case{"", false, "en"}}) {
        // Reset for each round, or the ru taken in the first could pass into the later ones.
        saves.getCommonEntity()->addOrUpdate("languageID", "en");
        game.changeDocument(account.userID, [&](nlohmann::json& d) { d["languageID"] = c.sent; });
        auto result = run(Function::callAsync(0.0f));
        EXPECT_EQ(result.checkSuccess(), c.isTaken) << c.sent;
        if (c.isTaken) EXPECT_EQ(result.data->getLanguageID(), c.savedAfter);
        else EXPECT_EQ(result.httpCode, Game::Network::Http::Code::error) << c.sent;
        EXPECT_EQ(saves.getCommonEntity()->getString("languageID"), c.savedAfter) << c.sent;
        EXPECT_TRUE(connection().getIsOnline());
    }
    EXPECT_EQ(saved("Common.txt", "languageID"), "en");
}

TEST_F(GetLanguageIDFront, AServerValueThatIsNoLanguageIsQuotedWithoutControlCharacters) {
    // 15 bytes with controls, then a letter that the first 16 bytes would cut in half, then a C1 control.
    game.changeDocument(account.userID,
                        [&](nlohmann::json& d) { d["languageID"] = "\x1b[31mRed\a\r\nabcd\xD0\x96\xC2\x9B"; });
    auto result = run(Function::callAsync(0.0f));
    EXPECT_EQ(result.httpCode, Game::Network::Http::Code::error);
    // Each control byte becomes one blank: the escape gives the leading one, and the bell, CR and
    // LF give the three after Red. The quote ends at 15 bytes rather than splitting the letter.
    EXPECT_NE(result.debugHttpData.find("languageID \" [31mRed   abcd\" is not a language"), std::string::npos)
        << result.debugHttpData;
    const std::string message = result.getErrorMessage();
    // The casts matter where char is signed: bytes from 0x80 up would be negative and count as
    // below 0x20. 0xC2 is the UTF-8 lead byte of the C1 controls.
    for (char c : message) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F || static_cast<unsigned char>(c) == 0xC2) << message;
}

} // namespace
