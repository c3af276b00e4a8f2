/*
 * Exercises the window that lists a level's words with their meanings, from the function that
 * builds its entries up to taps in the loaded scene. The fixture loads the scene, keeps its
 * controller and window and puts in a recording analytics client. Its helpers pick a group, button
 * or item by isAdditional: true for the hidden words, false for the crossword's. A typical test
 * sets stock, coins and opened meanings on the model, opens the window, taps, and then compares
 * model, items, events and saved values. enter has to run first, as game and window are null until
 * then.
 */
#include "common/worddescriptiondictionarylib/WordDescriptionDictionary.h"
#include "engine/ui/Text.h"
#include "puzzle/interfaces/game/worddescriptiondictionary/IWordDescriptionDictionaryShop.h"
#include "puzzle/scenecontrollers/GameSceneBoard.h"
#include "puzzle/scenecontrollers/GameSceneWordDescriptionDictionary.h"
#include "puzzle/ui/game/hints/HintButton.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryButtons.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryTab.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryTabs.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWindow.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWords.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWordsGroup.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWordsGroupItem.h"
#include "data/updatedata/Manager.h"
#include "services/advertisement/Manager.h"
#include "services/firebaseanalytics/Manager.h"
#include "support/CaseNames.h"
#include "support/RecordingAnalytics.h"
#include "ui/Style.h"
#include "ui/UniversalButton.h"
#include "puzzle/ui/tutorial/Controller.h"
#include "puzzle/ui/tutorial/levels/LevelBase.h"
#include "support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace TestSupport::GameSceneTypes;
using Game::SceneControllers::GameSceneWordDescriptionDictionary;
using Game::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryButtons;
using Game::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWindow;
using Game::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordsGroup;
using Game::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordsGroupItem;
using WordDesc = Game::Types::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordDesc;

namespace {

// The window and hint button names come from the code's own constants, so renaming them there is
// followed here; Canvas, Content and Buttons are fixed text and have to match the scene.
const std::string windowPath = std::string("Canvas/") + GameSceneWordDescriptionDictionary::windowName;
const std::string buttonsPath = windowPath + "/Content/Buttons/";
const std::string crosswordButtonPath = buttonsPath + WordDescriptionDictionaryButtons::crosswordWordDescsHintButtonName;
const std::string additionalButtonPath = buttonsPath + WordDescriptionDictionaryButtons::additionalWordDescsHintButtonName;

// What the window asked of the shop.
class ShopRecorder final : public Game::Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryShop {
public:
    void openShopForWordDescriptions() override { calls.push_back("open"); }
    // The event is dropped once the call is noted, so with this shop nothing reports back to the
    // window that the shop screen was hidden.
    void pushShopScreenHiddenEventForWordDescriptions(ShopScreenHiddenEvent) override { calls.push_back("push"); }
    void popShopScreenHiddenEventForWordDescriptions() override { calls.push_back("pop"); }
    // Kept in call order, which the tests compare: "push" when the window opens, "open" when a
    // purchase falls short, "pop" when the window hides.
    std::vector<std::string> calls;
};

// A level tutorial that only hears of windows.
class WindowsHeard final : public Game::UI::Tutorial::Levels::LevelBase {
public:
    explicit WindowsHeard(std::vector<std::string>& heard) : heard_(heard) {}
    void onWindowShown(Game::UI::UniversalWindow::UniversalWindowLogic& window) override {
        heard_.push_back("shown " + window.getWindowID());
    }
    void onWindowHidden(Game::UI::UniversalWindow::UniversalWindowLogic& window) override {
        heard_.push_back("hidden " + window.getWindowID());
    }

private:
    // Borrowed, not owned: the vector has to stay alive for as long as window events can reach
    // this listener.
    std::vector<std::string>& heard_;
};

// Keeps the order of the list, which the sorting test relies on. Tests that care about content
// alone sort the result themselves.
std::vector<std::string> wordsOf(const std::vector<WordDesc>& list) {
    std::vector<std::string> words;
    for (const auto& entry : list) words.push_back(entry.word.toString());
    return words;
}

// The real "Game" scene with its dictionary window, opened through the scene's "?" button.
class Dictionary : public TestSupport::GameSceneFixture {
protected:
    void enter(const std::string& languageID, int levelNumber) {
        prepare(languageID, levelNumber);
        markLessonsPassed();
        registerGameScenes();
        Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
        ASSERT_TRUE(host.world().loadScene("Game"));
        runSettledFor(1.0f);
        game = findOne<GameController>();
        ASSERT_TRUE(game && game->getIsLevelLoaded());
        window = game->getBoard()->getWordDescriptionDictionaryWindow();
        ASSERT_TRUE(window);
        // Fetched once the scene is up. The recording client goes in before init, so that what the
        // window reports later lands in firebase.
        auto* analytics = Game::Managers::FirebaseAnalytics::Manager::getInstance();
        ASSERT_TRUE(analytics);
        analytics->setClient(firebase);
        analytics->init(1, nullptr);
        host.step(frameTime);
        host.step(frameTime);
    }
    void openDictionary() {
        // Before its lesson on level 5 the "?" button is out of sight; this is what it calls.
        game->onButtonWordDescriptionDictionaryClicked();
        // One second leaves the show animation time to end; the taps and checks that follow need a
        // window that counts as shown.
        host.runFor(1.0f, frameTime);
        ASSERT_TRUE(window->getIsShown());
    }
    void closeDictionary() {
        window->hideAnim();
        host.runFor(1.0f, frameTime);
        ASSERT_FALSE(window->getIsShown());
    }
    WordDescriptionDictionaryWordsGroup& group(bool isAdditional) const {
        return *window->getParts().uiWords->getWordsGroup(isAdditional);
    }
    Game::UI::Game::HintButton& button(bool isAdditional) const {
        auto* buttons = window->getParts().uiButtons;
        return isAdditional ? *buttons->getAdditionalWordDescsButton() : *buttons->getCrosswordWordDescsButton();
    }
    // Finds an item by its text and gives the first match, or null when the group has none, so a
    // caller has to check the result before reading from it.
    WordDescriptionDictionaryWordsGroupItem* item(bool isAdditional, const std::string& word) const {
        for (auto* entry : group(isAdditional).getItems()) {
            if (entry->getWord().toString() == word) return entry;
        }
        return nullptr;
    }
    std::vector<std::string> crosswordWords() const {
        std::vector<std::string> words;
        for (const auto& word : game->getLevel().getCrossword().getWords()) words.push_back(word.getWord().toString());
        return words;
    }
    // Progress is saved in one file per language, and any language but "ru" is looked up in the
    // English one. The folder is cut off because savedLevelValue is given a bare file name.
    std::string levelFileName() const {
        const auto path = model->getLanguageID() == "ru" ? Game::Managers::Save::FileUtils::getFullLevelRuFileName()
                                                         : Game::Managers::Save::FileUtils::getFullLevelEnFileName();
        return path.filename().string();
    }
    const std::string& text(const char* id) const { return localization->getText(id); }

    Engine::UI::Driver driver{host};
    std::shared_ptr<GameController> game;
    // Borrowed from the scene's board and set by enter.
    WordDescriptionDictionaryWindow* window = nullptr;
    std::shared_ptr<TestSupport::RecordingFirebaseClient> firebase =
        std::make_shared<TestSupport::RecordingFirebaseClient>();
};

// Runs a test once per language; tests on the plain fixture run once, in English.
class DictionaryLanguages : public Dictionary, public ::testing::WithParamInterface<const char*> {};

} // namespace

TEST(DictionaryEntries, AWordTheDictionaryLacksCarriesTheNoMeaningTextAndCountsAsAvailable) {
    auto dictionary = Korvalin::Common::WordDescriptionDictionaryLib::WordDescriptionDictionary::load(
        std::string_view("cat=A small animal\ndog=A loyal animal\n"));
    const std::vector<LetterString> words{"cat", "dog", "gnu"};
    // "cat" is passed as an opened word and "dog" as a bought meaning. "gnu" is in neither list
    // and has no dictionary line, so it comes out closed, with the fallback text.
    const auto entries = GameController::makeWordDescriptionDictionaryWordsDesc(words, {"cat"}, {"dog"}, &dictionary,
                                                                               "No meaning yet.");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(wordsOf(entries), (std::vector<std::string>{"cat", "dog", "gnu"}));
    // An opened word reads its meaning free; a bought meaning shows on a closed word.
    EXPECT_TRUE(entries[0].isOpenedWord && entries[0].isOpenedDescription);
    EXPECT_FALSE(entries[1].isOpenedWord);
    EXPECT_TRUE(entries[1].isOpenedDescription);
    EXPECT_EQ(entries[1].description, "A loyal animal");
    EXPECT_FALSE(entries[2].isOpenedWord || entries[2].isOpenedDescription);
    EXPECT_EQ(entries[2].description, "No meaning yet.");
    EXPECT_TRUE(entries[2].getIsAvailableDescription());
    // Without a dictionary every word is listed with the text.
    for (const auto& entry : GameController::makeWordDescriptionDictionaryWordsDesc(words, {}, {}, nullptr, "none")) {
        EXPECT_EQ(entry.description, "none");
    }
}

// The scripted check in both languages: the "?" button opens the level's words, an opened word
// with its letters and meaning, a meaning bought earlier on a closed word.
TEST_P(DictionaryLanguages, TheButtonShowsTheLevelsWordsWithWhatWasOpened) {
    const std::string languageID = GetParam();
    enter(languageID, 1);
    const auto words = crosswordWords();
    ASSERT_EQ(words.size(), 2u);
    auto ring = findOne<Game::UI::Game::Letters>();
    ASSERT_TRUE(ring);
    TestSupport::dragWord(driver, *ring, LetterString(words[0]));
    runSettledFor(1.0f);
    ASSERT_EQ(game->getOpenedWords().size(), 1u);
    // The second word's meaning as if bought before.
    model->setOpenedCrosswordWordDescs("1");

    openDictionary();
    auto listed = wordsOf(group(false).getWordsDesc());
    auto expected = words;
    // Both sides are sorted because the window lists words in an order of its own; the content is
    // compared here, and the order has its own test.
    std::sort(listed.begin(), listed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
    ASSERT_EQ(group(false).getItems().size(), 2u);
    std::vector<std::string> hidden;
    for (const auto& word : game->getLevel().getAdditionalWords()) hidden.push_back(word.toString());
    auto hiddenListed = wordsOf(group(true).getWordsDesc());
    std::sort(hidden.begin(), hidden.end());
    std::sort(hiddenListed.begin(), hiddenListed.end());
    EXPECT_EQ(hiddenListed, hidden);

    std::string meaning;
    auto* opened = item(false, words[0]);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->getIsOpenedWord());
    EXPECT_TRUE(opened->getIsOpenedDescription());
    // The expected meaning is read from the loaded dictionary, so a reworded entry does not break
    // the test.
    ASSERT_TRUE(localization->getDictionary().tryGetWordDescription(LetterString(words[0]), meaning));
    EXPECT_EQ(opened->getDescription(), meaning);
    auto* bought = item(false, words[1]);
    ASSERT_TRUE(bought);
    EXPECT_FALSE(bought->getIsOpenedWord());
    // The word is closed and its meaning open: the two states are independent, and the stored
    // index opens the meaning without revealing the word.
    EXPECT_TRUE(bought->getIsOpenedDescription());
    // Every meaning of the tab is open already: its button is off.
    EXPECT_FALSE(button(false).getIsEnabled());
    // The item's getter proves that the data is right; the dump shows that the text also reaches
    // the objects on the screen.
    const auto dump = driver.dump(windowPath + "/Content/Words/Crossword");
    EXPECT_NE(dump.find(meaning), std::string::npos) << dump;
}

// The two tabs name one choice: their captions stand at one size, the largest at which the
// longer one still fits its pill, in both languages.
TEST_P(DictionaryLanguages, BothTabCaptionsStandAtOneSizeThatEachFits) {
    enter(GetParam(), 1);
    openDictionary();
    auto* tabs = window->getParts().uiTabs;
    ASSERT_TRUE(tabs && tabs->getLeftTab() && tabs->getRightTab());
    const Engine::UI::Text* left = tabs->getLeftTab()->getParts().uiText;
    const Engine::UI::Text* right = tabs->getRightTab()->getParts().uiText;
    ASSERT_TRUE(left && right);
    EXPECT_NEAR(left->getFontSize(), right->getFontSize(), 0.01f) << left->getText() << " / " << right->getText();
    EXPECT_GE(left->getFontSize(), Game::UI::Style::minBodyTextSize);
    for (const auto* caption : {left, right}) {
        const auto& layout = caption->getLayout();
        // Checked before the width: a caption broken over two lines could pass the width check
        // with each line and still be too long for its pill.
        ASSERT_EQ(layout.lines.size(), 1u) << caption->getText();
        // Room is the text box less its side margins. A box 200 wide with margins of 10 leaves
        // 180, and the half unit of tolerance lets a line of 180.5 pass.
        const float room = caption->rectTransform()->getSize().x - caption->getMargins().left - caption->getMargins().right;
        EXPECT_LE(layout.lines.front().width, room + 0.5f) << caption->getText();
    }
}

// Also covers the TEST_P of this suite that follows, since the parameterised tests are expanded at
// start-up and not at this line.
INSTANTIATE_TEST_SUITE_P(Languages, DictionaryLanguages, ::testing::Values("en", "ru"), TestSupport::LanguageName());

// setData sorts each list by letter count, ties in the culture's order, in both languages.
TEST_P(DictionaryLanguages, TheWindowListsByLetterCountThenByTheLanguagesOrder) {
    const std::string languageID = GetParam();
    enter(languageID, 1);
    const bool isRu = languageID == "ru";
    std::vector<WordDesc> list;
    // The two-letter words tell the language's order from plain code order. By code point "яд"
    // would come before "ёж" and "fa" before "éa", as ё (U+0451) follows я (U+044F) and é (U+00E9)
    // follows f. They also catch counting bytes for letters: "éa" takes three bytes in UTF-8 but
    // has to stand before "cat".
    for (const char* word : isRu ? std::vector<const char*>{"кошка", "кот", "рыба", "яд", "ёж"}
                                 : std::vector<const char*>{"horse", "cat", "fish", "fa", "éa"}) {
        list.emplace_back(word, false, "meaning", false);
    }
    // One unsorted list goes in for both tabs, so a sort left out for either of them shows up
    // below.
    window->setData(nullptr, game->getLevel(), list, list);
    const std::vector<std::string> expected = isRu ? std::vector<std::string>{"ёж", "яд", "кот", "рыба", "кошка"}
                                                   : std::vector<std::string>{"éa", "fa", "cat", "fish", "horse"};
    EXPECT_EQ(wordsOf(window->getCrosswordWordsDesc()), expected);
    EXPECT_EQ(wordsOf(window->getAdditionalWordsDesc()), expected);
}

// One tap on a meaning button. The stock and coins are set before it; isOpened, coinsAfter and
// stockAfter are what it has to leave behind. The stock belongs to the button that isAdditional
// picks, and the other button gets none.
struct ButtonCase {
    const char* name;
    bool isAdditional;
    int stock;
    int coins;
    bool isOpened;
    int coinsAfter;
    int stockAfter;
};

// A meaning button: free from the stock, 300 coins, and 299 coins opening the shop with
// nothing paid and the count kept.
TEST_F(Dictionary, AMeaningButtonPaysFromTheStockOrWithCoinsOrOpensTheShop) {
    // In the two stock cases there are no coins, so the stock alone can have paid. The last two
    // cases stand on either side of the price: 300 coins just buy the meanings, 299 do not.
    const ButtonCase cases[] = {
        {"crossword from stock", false, 1, 0, true, 0, 0},
        {"hidden words from stock", true, 2, 0, true, 0, 1},
        {"crossword for 300 coins", false, 0, 300, true, 0, 0},
        {"crossword short by one coin", false, 0, 299, false, 299, 0},
    };
    enter("en", 1);
    const auto words = crosswordWords();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One loaded scene serves the four cases, so the state is put back by hand. Meanings left
        // open by the round before would switch the button off and fail the getIsEnabled check.
        model->setCoinsCount(c.coins);
        model->setHintCrosswordWordDescsCount(c.isAdditional ? 0 : c.stock);
        model->setHintAdditionalWordDescsCount(c.isAdditional ? c.stock : 0);
        model->setOpenedCrosswordWordDescs("");
        model->setOpenedAdditionalWordDescs("");
        model->setIsUsedCrosswordWordDescsHint(false);
        model->setIsUsedAdditionalWordDescsHint(false);
        // A new recorder for each round, so the calls compared below belong to this round alone.
        ShopRecorder shop;
        window->setShop(&shop);
        // Cleared before the opening and not just before the tap, so the round that buys nothing
        // also proves that opening the window records no event.
        firebase->clearEvents();
        openDictionary();
        auto& hintButton = button(c.isAdditional);
        EXPECT_EQ(hintButton.getCount(), c.stock);
        EXPECT_EQ(hintButton.getCost(), 300);
        ASSERT_TRUE(hintButton.getIsEnabled());
        // The scene's own coin panel; the shop screen has one of its own.
        auto* sceneBoard = dynamic_cast<Game::SceneControllers::GameSceneBoard*>(game->getBoard());
        ASSERT_TRUE(sceneBoard);
        auto* panel = sceneBoard->getShopControlPanel();
        ASSERT_TRUE(panel);
        // The coins were set on the model directly, so the test announces the change itself. The
        // panel then starts from c.coins, and a difference after the tap comes from the purchase.
        Game::Managers::UpdateData::Manager::getInstance()->call(Game::Managers::UpdateData::UpdateDataType::coins);
        ASSERT_EQ(panel->getCoinsCount(), c.coins);
        ASSERT_TRUE(driver.click(c.isAdditional ? additionalButtonPath : crosswordButtonPath));
        host.runFor(0.5f, frameTime);

        EXPECT_EQ(model->getCoinsCount(), c.coinsAfter);
        // A payment is announced: the scene's coin panel shows what is left.
        EXPECT_EQ(panel->getCoinsCount(), c.coinsAfter);
        EXPECT_EQ(c.isAdditional ? model->getHintAdditionalWordDescsCount() : model->getHintCrosswordWordDescsCount(),
                  c.stockAfter);
        EXPECT_EQ(hintButton.getIsEnabled(), !c.isOpened);
        const bool isUsed = c.isAdditional ? model->getIsUsedAdditionalWordDescsHint() : model->getIsUsedCrosswordWordDescsHint();
        EXPECT_EQ(isUsed, c.isOpened);
        const auto& descs = group(c.isAdditional).getWordsDesc();
        // One purchase opens the meanings of the whole group, not of a single word, so the entries
        // must agree with each other in both outcomes.
        for (const auto& entry : descs) EXPECT_EQ(entry.isOpenedDescription, c.isOpened) << entry.word.toString();
        if (c.isAdditional) {
            // The stored string lists the indexes that were opened: "0" for the single hidden
            // word, "0 1" for the two crossword words.
            EXPECT_EQ(model->getOpenedAdditionalWordDescs(), c.isOpened ? "0" : "");
        } else {
            EXPECT_EQ(model->getOpenedCrosswordWordDescs(), c.isOpened ? "0 1" : "");
            for (const auto& word : words) EXPECT_EQ(item(false, word)->getIsOpenedDescription(), c.isOpened) << word;
        }
        const std::vector<std::string> usage{c.isAdditional ? "hidden_meaning_usage" : "cross_meaning_usage"};
        EXPECT_EQ(firebase->events(), c.isOpened ? usage : std::vector<std::string>{});
        if (c.isOpened) {
            // The pop comes with hiding, so until closeDictionary a paid round shows the push
            // alone.
            EXPECT_EQ(shop.calls, std::vector<std::string>{"push"});
        } else {
            // Nothing paid: the button still asks for its price.
            EXPECT_EQ(hintButton.getCount(), 0);
            EXPECT_EQ(shop.calls, (std::vector<std::string>{"push", "open"}));
        }
        closeDictionary();
        EXPECT_EQ(shop.calls.back(), "pop");
    }
    settle();
    // In the model both flags are back to false after the last round, which resets them and buys
    // nothing. The file is expected to hold the true from the earlier purchases.
    EXPECT_EQ(savedLevelValue(levelFileName(), "isUsedCrosswordWordDescsHint"), "true");
    EXPECT_EQ(savedLevelValue(levelFileName(), "isUsedAdditionalWordDescsHint"), "true");
    // The recorders lived for one round of the loop, so the window gets the scene's controller
    // back as its shop.
    window->setShop(game.get());
}

// A meaning opened by an advertisement joins those opened before it; an advertisement that
// does not end well shows its banner and opens nothing.
TEST_F(Dictionary, AnAdvertisedMeaningKeepsTheEarlierOnes) {
    // Ten hidden words.
    enter("en", 17);
    const auto& hidden = game->getLevel().getAdditionalWords();
    ASSERT_GE(hidden.size(), 3u);
    // The first hidden word's meaning was opened before.
    model->setOpenedAdditionalWordDescs("0");
    openDictionary();
    // The hidden words are on the right tab, so it is chosen before their items are looked up.
    ASSERT_TRUE(driver.click(windowPath + "/Content/Tabs/RightTab"));
    host.runFor(0.5f, frameTime);
    ASSERT_TRUE(window->getIsRightTab());
    ASSERT_EQ(group(true).getItems().size(), hidden.size());
    auto* earlier = item(true, hidden[0].toString());
    // The third word is taken, not the second, so that the stored indexes have a gap: "0 2" can't
    // be mistaken for a count or a run from the start.
    auto* target = item(true, hidden[2].toString());
    ASSERT_TRUE(earlier && target);
    EXPECT_TRUE(earlier->getIsOpenedDescription());
    ASSERT_FALSE(target->getIsOpenedDescription());
    ASSERT_TRUE(target->getIsNeedAdvertisementButton());

    // No advertising provider: the request ends at once, unavailable.
    window->onButtonAdvertisementClicked(*target);
    host.runFor(0.2f, frameTime);
    EXPECT_FALSE(target->getIsOpenedDescription());
    // The window remembers the item an advertisement was asked for and has to let go of it when
    // the request ends without a reward.
    EXPECT_EQ(window->getAdvertisementWordsGroupItem(), nullptr);
    auto bannerText = driver.find("Canvas/Banner/Text")->getComponent<Engine::UI::Text>();
    EXPECT_EQ(bannerText->getText(), text("advertising.unavailable"));
    // With no provider to report a skipped advertisement, the end is signalled by hand. The same
    // banner text has to change from unavailable to skipped, and the use count stays at 0.
    window->onShowRewardedEnded(Game::Managers::Advertisement::ShowResult::skipped);
    EXPECT_EQ(bannerText->getText(), text("advertising.skipped"));
    EXPECT_EQ(model->getUsedAdditionalWordDescsAdvertisementCount(), 0);

    // An opened meaning takes up room in the list, so the group has to be laid out again; its
    // height is kept here for comparison.
    const float before = group(true).getContentHeight();
    // The success step is called directly, as no reward can arrive without a provider. It joins
    // index 2 to the stored "0", giving "0 2", and counts one use, while the word itself stays
    // closed.
    window->openDescriptionByAdvertisement(*target);
    EXPECT_TRUE(target->getIsOpenedDescription());
    EXPECT_FALSE(target->getIsOpenedWord());
    EXPECT_GT(group(true).getContentHeight(), before);
    EXPECT_EQ(model->getOpenedAdditionalWordDescs(), "0 2");
    EXPECT_EQ(model->getUsedAdditionalWordDescsAdvertisementCount(), 1);
    // The events have not been cleared since enter, so this single entry also shows that the
    // unavailable and skipped tries recorded nothing.
    EXPECT_EQ(firebase->events(), std::vector<std::string>{"hid_meaning_ad_usage"});
    EXPECT_EQ(group(true).getOpenedDescriptionsCount(), 2);
    // Switching tabs keeps what this showing opened.
    ASSERT_TRUE(driver.click(windowPath + "/Content/Tabs/LeftTab"));
    host.runFor(0.3f, frameTime);
    ASSERT_TRUE(driver.click(windowPath + "/Content/Tabs/RightTab"));
    host.runFor(0.3f, frameTime);
    // Looked up afresh instead of through target, so the check holds even if switching tabs
    // rebuilt the items.
    ASSERT_TRUE(item(true, hidden[2].toString()));
    EXPECT_TRUE(item(true, hidden[2].toString())->getIsOpenedDescription());
    settle();
    EXPECT_EQ(savedLevelValue(levelFileName(), "usedAdditionalWordDescsAdvertisement"), "1");
}

// A word the dictionary lacks: the no-meaning text, counted as available and opened with the
// rest by the button.
TEST_F(Dictionary, AWordWithoutAMeaningShowsTheNoMeaningTextOnceOpened) {
    enter("en", 1);
    const auto words = crosswordWords();
    const std::string& noDesc = text("dictionaries.noDesc");
    model->setHintCrosswordWordDescsCount(1);
    // Hand-made entries keep the test independent of which words the shipped dictionary explains.
    // The window is shown directly for the same reason, without the controller's own opening step.
    window->setData(nullptr, game->getLevel(), {{words[0], false, noDesc, false}, {words[1], false, "meaning", false}}, {});
    window->showAnim();
    host.runFor(1.0f, frameTime);
    // Both entries count, the one with the no-meaning text included; otherwise the button would
    // offer fewer meanings than it opens.
    EXPECT_EQ(group(false).getAvailableDescriptionsCount(), 2);
    ASSERT_TRUE(item(false, words[0])->getIsNeedAdvertisementButton());
    ASSERT_TRUE(driver.click(crosswordButtonPath));
    host.runFor(0.5f, frameTime);
    EXPECT_TRUE(item(false, words[0])->getIsOpenedDescription());
    const auto dump = driver.dump(windowPath + "/Content/Words/Crossword");
    EXPECT_NE(dump.find(noDesc), std::string::npos) << dump;
}

// Taps while the window is closed do nothing: no coins, no stock, no meaning.
TEST_F(Dictionary, TapsWhileClosedDoNothing) {
    enter("en", 1);
    model->setCoinsCount(1000);
    model->setHintCrosswordWordDescsCount(3);
    openDictionary();
    // Without a provider no advertisement ever comes: the closed meanings' buttons are off, and
    // a tap on one says so and opens nothing.
    auto* closed = group(false).getItems().front();
    ASSERT_TRUE(closed->getIsNeedAdvertisementButton());
    // Item0 in the path and the front of getItems are taken to be the same entry, so the tap below
    // and the check on closed concern one word.
    auto advertisement = driver.find(windowPath + "/Content/Words/Crossword/Content/Item0/Advertisement/Button");
    ASSERT_TRUE(advertisement);
    EXPECT_TRUE(advertisement->getComponent<Game::UI::UniversalButton>()->getIsOff());
    ASSERT_TRUE(driver.click(windowPath + "/Content/Words/Crossword/Content/Item0/Advertisement/Button"));
    host.runFor(0.2f, frameTime);
    EXPECT_FALSE(closed->getIsOpenedDescription());
    EXPECT_EQ(driver.find("Canvas/Banner/Text")->getComponent<Engine::UI::Text>()->getText(), text("advertising.unavailable"));
    EXPECT_TRUE(advertisement->getComponent<Game::UI::UniversalButton>()->getIsOff());
    closeDictionary();
    openDictionary();
    // One readiness listener serves every showing of the scene.
    using Game::Managers::Advertisement::RewardedActionID;
    // The window has been opened twice by now, so a count of 2 here would mean that each opening
    // adds a listener of its own.
    EXPECT_EQ(Game::Managers::Advertisement::Manager::getInstance()->getPreparationRewardedEventCount(
                  RewardedActionID::wordDescriptionDictionary),
              1u);
    closeDictionary();
    // The results of these taps are left unchecked: whether the driver finds a target does not
    // matter, as long as nothing changes.
    driver.click(crosswordButtonPath);
    driver.click(additionalButtonPath);
    driver.click(windowPath + "/Content/Tabs/RightTab");
    host.runFor(0.5f, frameTime);
    // The handlers are also called past the buttons. With three crossword hints in stock and 1000
    // coins either request could be paid for, so the refusal has to come from the window being
    // closed.
    EXPECT_FALSE(window->onButtonCrosswordWordDescsClicked(0));
    EXPECT_FALSE(window->onButtonAdditionalWordDescsClicked(300));
    EXPECT_FALSE(window->getIsShown());
    EXPECT_FALSE(window->getIsRightTab());
    EXPECT_EQ(model->getCoinsCount(), 1000);
    EXPECT_EQ(model->getHintCrosswordWordDescsCount(), 3);
    EXPECT_EQ(model->getOpenedCrosswordWordDescs(), "");
    EXPECT_FALSE(model->getIsUsedCrosswordWordDescsHint());
}

// The scene hands its tutorial controller to the window at each opening; the controller hears
// of the window's show and hide.
TEST_F(Dictionary, TheWindowTellsTheScenesTutorialControllerOfItsShowAndHide) {
    enter("en", 1);
    std::vector<std::string> heard;
    auto tutorial = Engine::Object::create("Tutorial")->addComponent<Game::UI::Tutorial::Controller>();
    // The controller takes ownership of the listener, while the test keeps the vector it writes
    // to.
    tutorial->setMainTutorialLevel(std::make_unique<WindowsHeard>(heard));
    // Set before the opening, because that is when the window receives the controller.
    game->setWordDescriptionDictionaryTutorialController(tutorial.get());
    openDictionary();
    EXPECT_EQ(window->getTutorialController(), tutorial.get());
    closeDictionary();
    const std::string id = GameSceneWordDescriptionDictionary::windowID;
    // Comparing the whole list also rules out a second report of the same show or hide.
    EXPECT_EQ(heard, (std::vector<std::string>{"shown " + id, "hidden " + id}));
    // Takes the pointer back from the scene, so that it does not hold on to the test's controller.
    game->setWordDescriptionDictionaryTutorialController(nullptr);
}
