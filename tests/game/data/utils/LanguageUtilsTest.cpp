/*
 * Checks two ways to get a language id, both ending in en or ru. A saved id that is neither gives
 * en and an error naming its source, while an unsupported device code gives en without an error.
 */
#include "data/utils/LanguageUtils.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Korvalin::Lumetria::Game::Utils::LanguageUtils;

TEST(LanguageUtils, SavedIdsBecomeEnOrRu) {
    struct Case {
        std::string value;
        std::string id;
        bool isError;
    };
    // Case is ignored, but the whole text must match: rus and ../ru contain ru and still fall back
    // to en.
    for (const Case& c : std::vector<Case>{{"en", "en", false}, {"ru", "ru", false}, {"RU", "ru", false}, {"En", "en", false},
                                           {"de", "en", true}, {"", "en", true}, {"../ru", "en", true}, {"rus", "en", true}}) {
        SCOPED_TRACE(c.value);
        TestSupport::LogCapture log;
        EXPECT_EQ(LanguageUtils::normalizeSavedLanguageID(c.value, "Common.txt"), c.id);
        EXPECT_EQ(log.contains("Common.txt", Engine::Log::Type::error), c.isError);
    }
}

TEST(LanguageUtils, DeviceCodesOtherThanRuGiveEnWithoutError) {
    TestSupport::LogCapture log;
    EXPECT_EQ(LanguageUtils::fromDeviceLanguageCode("ru"), "ru");
    EXPECT_EQ(LanguageUtils::fromDeviceLanguageCode("en"), "en");
    EXPECT_EQ(LanguageUtils::fromDeviceLanguageCode("de"), "en");
    EXPECT_EQ(LanguageUtils::fromDeviceLanguageCode(""), "en");
    EXPECT_EQ(log.count(Engine::Log::Type::error), 0u);
}
