/*
 * Checks the word dictionary from the bottom up: sorting of entries, the button that opens it, the
 * tabs, one entry, a list of entries and the block that holds two lists. News travels upwards,
 * from an entry to its list, from the list to the block and from there to the window; WordsBlock
 * and Window stand in for the receivers and record what arrives as strings. Lists and blocks get
 * their sizes before their data, and entries exist only once a list is shown. Heights are compared
 * as sums, so a change to one spacing shows up in several expectations.
 */
#include "data/types/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWordDesc.h"
#include "engine/core/Host.h"
#include "engine/ui/Button.h"
#include "engine/ui/Driver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle/interfaces/game/worddescriptiondictionary/IWordDescriptionDictionaryWordsEvent.h"
#include "puzzle/interfaces/game/worddescriptiondictionary/IWordDescriptionDictionaryWordsGroupEvent.h"
#include "puzzle/scenecontrollers/GameSceneBoard.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryButton.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryTab.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWords.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWordsGroup.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWordsGroupItem.h"
#include "support/SettingsOverride.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Types::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordDesc;

// The other fields are the same for all entries, so the words alone decide the order.
std::vector<std::string> sortedWords(const std::vector<const char*>& words) {
    std::vector<WordDescriptionDictionaryWordDesc> list;
    for (const char* word : words) list.emplace_back(word, false, "meaning", false);
    WordDescriptionDictionaryWordDesc::sort(list);
    std::vector<std::string> result;
    for (const auto& entry : list) result.push_back(entry.word.toString());
    return result;
}

struct SortCase {
    const char* culture;
    std::vector<const char*> words;
    std::vector<std::string> expected;
};

// Shorter words first; ties in the culture's order, which is not the order of the code points
// (é after f, ё after я in code points).
TEST(WordDescriptionDictionaryWordDesc, ListsByLetterCountThenByTheCulturesOrder) {
    // "éa" before "fa" also shows that length is counted in letters: in UTF-8 "éa" takes three
    // bytes and "fa" two, so a count of bytes would turn them round.
    const std::vector<SortCase> cases{
        {"en-US", {"horse", "cat", "fish", "fa", "éa"}, {"éa", "fa", "cat", "fish", "horse"}},
        {"ru-RU", {"кошка", "кот", "рыба", "яд", "ёж"}, {"ёж", "яд", "кот", "рыба", "кошка"}},
    };
    for (const auto& c : cases) {
        // Names the culture in any failure message, since both cases run through the same
        // expectation.
        SCOPED_TRACE(c.culture);
        // A named local, so the culture stays set during the sort below and the override ends with
        // each pass of the loop.
        TestSupport::SettingsOverride culture([&](Engine::Settings& s) { s.culture = c.culture; });
        EXPECT_EQ(sortedWords(c.words), c.expected);
    }
}

TEST(WordDescriptionDictionaryWordDesc, AMeaningOfOnlyWhiteSpaceIsNotAvailable) {
    EXPECT_TRUE(WordDescriptionDictionaryWordDesc("cat", false, "a small animal", false).getIsAvailableDescription());
    // A tab, a space and a line break count as no meaning, just like an empty text. The entry and
    // list tests below rely on this when they leave such words out of the advertisement and the
    // counts.
    EXPECT_FALSE(WordDescriptionDictionaryWordDesc("cat", false, " \t\n", false).getIsAvailableDescription());
    EXPECT_FALSE(WordDescriptionDictionaryWordDesc("cat", false, "", false).getIsAvailableDescription());
}

// The tutorials find the dictionary button by its name; a tap reaches its owner unless locked.
TEST(WordDescriptionDictionaryButton, TheGameScreensButtonReportsTapsWhileUnlocked) {
    Engine::Host host;
    Engine::UI::Driver driver(host);
    // The board brings its own canvas, so the test uses a bare host and driver here and not the
    // UiScene helper.
    auto board = Game::SceneControllers::GameSceneBoard::build();
    driver.step(2);
    auto* button = board->getWordDescriptionDictionaryButton();
    ASSERT_NE(button, nullptr);
    int taps = 0;
    button->setClickedEvent([&] { ++taps; });
    const std::string path = "Canvas/wordDescriptionDictionaryButton";
    ASSERT_TRUE(driver.click(path));
    driver.step();
    EXPECT_EQ(taps, 1);
    button->lockInput();
    // click() still returns true while the button is locked, so the object is found and hit as
    // before; the unchanged count shows that the button itself holds the tap back.
    ASSERT_TRUE(driver.click(path));
    driver.step();
    EXPECT_EQ(taps, 1);
    button->unlockInput();
    ASSERT_TRUE(driver.click(path));
    driver.step();
    EXPECT_EQ(taps, 2);
    host.shutdown();
}

using Game::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryTab;

// Two tabs wired as the window wires them: a tap on the inactive one swaps them.
TEST(WordDescriptionDictionaryTab, OnlyTheInactiveTabTakesATapAndThenTheTabsSwap) {
    TestSupport::UiScene scene;
    std::vector<WordDescriptionDictionaryTab*> tabs;
    for (const char* name : {"LeftTab", "RightTab"}) {
        // Centres at -200 and 200 with a width of 300 leave a gap from -50 to 50, so a click on
        // one tab cannot hit the other.
        auto& rect = scene.target(name, {name[0] == 'L' ? -200.0f : 200.0f, 0.0f}, {300.0f, 100.0f});
        auto object = rect.getObject();
        auto button = object->addComponent<Engine::UI::Button>();
        auto active = Engine::UI::RectTransform::createObject("Active", object);
        auto inactive = Engine::UI::RectTransform::createObject("Inactive", object);
        auto text = Engine::UI::RectTransform::createObject("Text", object);
        WordDescriptionDictionaryTab::Parts parts{button.get(), active->addComponent<Engine::UI::Image>().get(),
                                                  inactive->addComponent<Engine::UI::Image>().get(),
                                                  text->addComponent<Engine::UI::Text>().get()};
        tabs.push_back(object->addComponent<WordDescriptionDictionaryTab>(parts).get());
    }
    std::vector<bool> reported;
    // A tab reports a tap but does not switch itself: its owner must set both states, one on and
    // one off. The lambdas hold references to tabs and reported, which live until the test ends.
    auto select = [&](bool isRight) {
        tabs[isRight ? 1 : 0]->setIsActive(true);
        tabs[isRight ? 0 : 1]->setIsActive(false);
        reported.push_back(isRight);
    };
    tabs[0]->setClickEvent([&] { select(false); });
    tabs[1]->setClickEvent([&] { select(true); });
    tabs[0]->setIsActive(true);
    tabs[1]->setIsActive(false);
    tabs[0]->setText("Crossword");
    scene.step();
    EXPECT_EQ(scene.driver().find("Canvas/LeftTab/Text")->getComponent<Engine::UI::Text>()->getText(), "Crossword");

    // The left tab is active. The click reaches it, hence true, yet no report may follow.
    ASSERT_TRUE(scene.driver().click("Canvas/LeftTab"));
    scene.step();
    EXPECT_TRUE(reported.empty());
    ASSERT_TRUE(scene.driver().click("Canvas/RightTab"));
    scene.step();
    EXPECT_EQ(reported, std::vector<bool>{true});
    EXPECT_TRUE(tabs[1]->getIsActive());
    EXPECT_FALSE(tabs[0]->getIsActive());
    // Being active is shown by switching two child objects, so both are checked: one on, the other
    // off.
    EXPECT_TRUE(scene.driver().find("Canvas/RightTab/Active")->isActiveSelf());
    EXPECT_FALSE(scene.driver().find("Canvas/RightTab/Inactive")->isActiveSelf());
    ASSERT_TRUE(scene.driver().click("Canvas/LeftTab"));
    scene.step();
    // The left tab became inactive with the swap, so it now takes a tap and the report goes the
    // other way.
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

using Game::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordsGroupItem;

// An entry on a words block of 1000 x 1000, so every share reads as a length.
class WordsGroupItem : public ::testing::Test {
protected:
    WordsGroupItem() {
        auto& rect = scene.element("Item", {0.0f, 0.0f}, {1000.0f, 100.0f});
        object = rect.getObject();
        background = object->addComponent<Engine::UI::Image>().get();
        auto circles = Engine::UI::RectTransform::createObject("Circles", object);
        auto word = Engine::UI::RectTransform::createObject("Word", object);
        auto closed = Engine::UI::RectTransform::createObject("ClosedDescription", object);
        auto opened = Engine::UI::RectTransform::createObject("Description", object);
        advertisement = Engine::UI::RectTransform::createObject("Advertisement", object);
        // Parts takes raw pointers to components owned by the child objects. The advertisement's
        // object is also kept by the fixture, so the tests can ask directly whether it is shown.
        WordDescriptionDictionaryWordsGroupItem::Parts parts;
        parts.uiRectTransform = &rect;
        parts.uiImageBackground = background;
        parts.uiRectTransformClosedWordCircles = Engine::UI::RectTransform::of(circles);
        // Run for each circle the entry creates, one per letter of a closed word; it puts on the
        // rectangle and the image that the entry then places.
        parts.uiClosedWordCircleTemplate = [](const std::shared_ptr<Engine::Object>& root) {
            root->addComponent<Engine::UI::RectTransform>();
            root->addComponent<Engine::UI::Image>();
        };
        parts.uiTextOpenedWord = word->addComponent<Engine::UI::Text>().get();
        parts.uiImageClosedDescription = closed->addComponent<Engine::UI::Image>().get();
        parts.uiTextOpenedDescription = opened->addComponent<Engine::UI::Text>().get();
        parts.uiAdvertisementButton = advertisement.get();
        item = object->addComponent<WordDescriptionDictionaryWordsGroupItem>(std::move(parts)).get();
        // Sizes must be set before init(), which already returns a height worked out from them.
        item->setSizes(1000.0f, 1500.0f, 1000.0f, 1000.0f);
    }
    // The path must exist, because the result is dereferenced unchecked. To show that something is
    // absent, use find() as the check for Circle3 does.
    Engine::UI::RectTransform& rectOf(const std::string& path) { return *scene.driver().findRect("Canvas/Item/" + path); }

    TestSupport::UiScene scene;
    std::shared_ptr<Engine::Object> object;
    std::shared_ptr<Engine::Object> advertisement;
    Engine::UI::Image* background = nullptr;
    WordDescriptionDictionaryWordsGroupItem* item = nullptr;
};

TEST_F(WordsGroupItem, AClosedWordShowsOneCirclePerLetterAndABarWithItsAdvertisement) {
    const float itemHeight = item->init(nullptr, 0, "cat", false, "a small animal", false);
    // From the top: 100 for the row of circles, 16.7 of space, 75 for the bar that hides the
    // meaning and 25 below it, 216.7 in all. The bar's own position, -116.7, is the sum of the
    // first two.
    EXPECT_NEAR(itemHeight, 100.0f + 16.7f + 75.0f + 25.0f, 0.01f);
    EXPECT_EQ(background->getColor(), Engine::Color(238.0f / 255.0f, 238.0f / 255.0f, 238.0f / 255.0f, 1.0f));
    for (int i = 0; i < 3; ++i) {
        auto& circle = rectOf("Circles/Circle" + std::to_string(i));
        // Circles are 75 wide and 95 apart, leaving 20 between them: 47.3, 142.3 and 237.3 for the
        // three letters of "cat".
        EXPECT_NEAR(circle.getAnchoredPosition().x, 47.3f + 95.0f * static_cast<float>(i), 0.01f) << i;
        EXPECT_NEAR(circle.getAnchoredPosition().y, -25.0f, 0.01f);
        EXPECT_NEAR(circle.getSizeDelta().x, 75.0f, 0.01f);
    }
    EXPECT_FALSE(scene.driver().find("Canvas/Item/Circles/Circle3"));
    EXPECT_NEAR(rectOf("ClosedDescription").getAnchoredPosition().y, -116.7f, 0.01f);
    EXPECT_NEAR(rectOf("ClosedDescription").getSizeDelta().x, 550.0f, 0.01f);
    EXPECT_TRUE(item->getIsNeedAdvertisementButton());
    EXPECT_TRUE(advertisement->isActiveSelf());

    // Opened by an advertisement: the circles stay, the meaning shows, the button goes.
    const float growth = item->openDescriptionOnly();
    auto* text = scene.driver().find("Canvas/Item/Description")->getComponent<Engine::UI::Text>().get();
    EXPECT_EQ(text->getText(), "a small animal");
    // The text takes the place of the 75 high bar, so the entry grows by the text's height at a
    // width of 804.1 less those 75. The list adds this value to its content height.
    EXPECT_NEAR(growth, text->getPreferredValues(804.1f).y - 75.0f, 0.01f);
    EXPECT_TRUE(item->getIsOpenedDescription());
    EXPECT_FALSE(advertisement->isActiveSelf());
    EXPECT_TRUE(scene.driver().find("Canvas/Item/Circles")->isActiveSelf());
    // Opening again changes nothing and returns 0, so a caller that adds up the growth does not
    // count it twice.
    EXPECT_EQ(item->openDescriptionOnly(), 0.0f);
}

TEST_F(WordsGroupItem, AnOpenedWordShowsItsCapitalsWithEmSpacingAndItsMeaningFree) {
    // The first flag says that the word is open, the second that its meaning is.
    const float itemHeight = item->init(nullptr, 1, "cat", true, "a small animal", true);
    auto* word = scene.driver().find("Canvas/Item/Word")->getComponent<Engine::UI::Text>().get();
    auto* text = scene.driver().find("Canvas/Item/Description")->getComponent<Engine::UI::Text>().get();
    EXPECT_EQ(word->getText(), "CAT");
    // 0.02 H of spacing on a 0.075 H font.
    EXPECT_NEAR(word->getCharacterSpacing(), 2.0f / 7.5f * 100.0f, 0.001f);
    // An open word takes 75 plus 33.4 of space, where the row of circles took 100 plus 16.7, so
    // its meaning starts higher, at -108.4. The 25 at the bottom stays the same.
    EXPECT_NEAR(rectOf("Description").getAnchoredPosition().y, -(75.0f + 33.4f), 0.01f);
    EXPECT_NEAR(itemHeight, 75.0f + 33.4f + text->getPreferredValues(804.1f).y + 25.0f, 0.01f);
    EXPECT_EQ(background->getColor(), Engine::Color::white());
    EXPECT_FALSE(item->getIsNeedAdvertisementButton());
    EXPECT_FALSE(advertisement->isActiveSelf());
}

TEST_F(WordsGroupItem, AClosedMeaningOfOnlyWhiteSpaceOffersNoAdvertisement) {
    // The word is closed and so is its meaning, which would call for an advertisement, but there
    // is no text to open.
    item->init(nullptr, 0, "cat", false, "  ", false);
    EXPECT_FALSE(item->getIsNeedAdvertisementButton());
    EXPECT_FALSE(advertisement->isActiveSelf());
}

using Game::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordsGroup;

// The words block's side of a list: what the list reported, in order.
class WordsBlock final : public Game::Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryWordsGroupEvent {
public:
    void onAllDescriptionsOpened(WordDescriptionDictionaryWordsGroup& uiWordsGroup) override {
        // The side comes from the list that is passed in, so a report from the wrong list shows up
        // in the text.
        events.push_back(std::string("all opened ") + (uiWordsGroup.getIsRightTab() ? "right" : "left"));
    }
    void onButtonAdvertisementClicked(WordDescriptionDictionaryWordsGroupItem& uiWordsGroupItem) override {
        events.push_back("advertisement " + uiWordsGroupItem.getWord().toString());
    }
    std::vector<std::string> events;
};

// Returns a recipe that the list runs on a fresh object for each entry. It captures nothing, so it
// can be copied and kept after this function returns. The advertisement button is left unset, so
// entries in the list tests have to work without one.
Engine::Template itemTemplate() {
    return [](const std::shared_ptr<Engine::Object>& root) {
        // The rectangle comes first, since it goes into Parts and the children below are created
        // under this root.
        auto& rect = *root->addComponent<Engine::UI::RectTransform>();
        WordDescriptionDictionaryWordsGroupItem::Parts parts;
        parts.uiRectTransform = &rect;
        parts.uiImageBackground = root->addComponent<Engine::UI::Image>().get();
        parts.uiRectTransformClosedWordCircles =
            Engine::UI::RectTransform::of(Engine::UI::RectTransform::createObject("Circles", root));
        parts.uiTextOpenedWord =
            Engine::UI::RectTransform::createObject("Word", root)->addComponent<Engine::UI::Text>().get();
        parts.uiImageClosedDescription =
            Engine::UI::RectTransform::createObject("ClosedDescription", root)->addComponent<Engine::UI::Image>().get();
        parts.uiTextOpenedDescription =
            Engine::UI::RectTransform::createObject("Description", root)->addComponent<Engine::UI::Text>().get();
        root->addComponent<WordDescriptionDictionaryWordsGroupItem>(std::move(parts));
    };
}

TEST(WordsGroup, CountsTheAvailableMeaningsAndReportsWhenTheLastOneOpens) {
    TestSupport::UiScene scene;
    auto& listRect = scene.element("List", {0.0f, 0.0f}, {1000.0f, 1000.0f});
    auto content = Engine::UI::RectTransform::createObject("Content", listRect.getObject());
    WordDescriptionDictionaryWordsGroup::Parts parts;
    parts.uiRectTransformContent = Engine::UI::RectTransform::of(content);
    parts.uiItemTemplate = itemTemplate();
    auto group = listRect.getObject()->addComponent<WordDescriptionDictionaryWordsGroup>(std::move(parts));
    WordsBlock block;
    group->setCallback(&block);
    // Sizes go in before init() and createItems(), because entry heights and the content height
    // depend on them.
    group->setSizes(1000.0f, 1500.0f, 1000.0f, 1000.0f);
    // Three of the four meanings count as available: "owl" has only a space. "cat" is already
    // open, so the list starts at one of three. The last argument marks it as the right tab.
    group->init({{"cat", true, "a small animal", true}, {"dog", false, "a loyal animal", false},
                 {"owl", false, " ", false}, {"bee", false, "it hums", false}},
                true);
    // The counts are ready before any entry exists, since they come from the data and not from
    // what is shown.
    EXPECT_EQ(group->getAvailableDescriptionsCount(), 3);
    EXPECT_EQ(group->getOpenedDescriptionsCount(), 1);

    group->createItems();
    ASSERT_EQ(group->getItems().size(), 4u);
    float sum = 0.0f;
    for (const auto* item : group->getItems()) sum += item->getItemHeight();
    // Each entry brings 50 of spacing with it, so four entries add 200 to the sum of their
    // heights.
    EXPECT_NEAR(group->getContentHeight(), sum + 4.0f * 50.0f, 0.01f);
    EXPECT_NEAR(Engine::UI::RectTransform::of(content)->getSizeDelta().y, group->getContentHeight(), 0.01f);

    const float before = group->getContentHeight();
    // Opening "dog" makes it two of three, so the content grows by what the entry returned and
    // nothing is reported yet.
    const float growth = group->getItems()[1]->openDescriptionOnly();
    EXPECT_NEAR(group->getContentHeight(), before + growth, 0.01f);
    EXPECT_EQ(group->getOpenedDescriptionsCount(), 2);
    EXPECT_TRUE(block.events.empty());
    // "bee" is the third and last available meaning. The report goes out although "owl" is still
    // closed, because it was not counted.
    group->getItems()[3]->openDescriptionOnly();
    EXPECT_EQ(group->getOpenedDescriptionsCount(), 3);
    EXPECT_EQ(block.events, std::vector<std::string>{"all opened right"});

    // A new showing keeps what was opened.
    group->createItems();
    scene.step(2);
    ASSERT_EQ(group->getItems().size(), 4u);
    EXPECT_TRUE(group->getItems()[1]->getIsOpenedDescription());
    EXPECT_FALSE(group->getItems()[2]->getIsOpenedDescription());
    // This also opens "owl", which has no real meaning, and marks it in the data. The count was
    // already full, so no second report follows.
    group->openAllDescriptions();
    EXPECT_TRUE(group->getItems()[2]->getIsOpenedDescription());
    for (const auto& desc : group->getWordsDesc()) EXPECT_TRUE(desc.isOpenedDescription) << desc.word.toString();
    EXPECT_EQ(block.events.size(), 1u);
}

using Game::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWords;

// Writes the same texts as WordsBlock, but for the interface one level up: what lands here has
// passed through both the list and the block.
class Window final : public Game::Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryWordsEvent {
public:
    void onAllDescriptionsOpened(WordDescriptionDictionaryWordsGroup& uiWordsGroup) override {
        events.push_back(std::string("all opened ") + (uiWordsGroup.getIsRightTab() ? "right" : "left"));
    }
    void onButtonAdvertisementClicked(WordDescriptionDictionaryWordsGroupItem& uiWordsGroupItem) override {
        events.push_back("advertisement " + uiWordsGroupItem.getWord().toString());
    }
    std::vector<std::string> events;
};

// The block shows one list at a time and passes the lists' news to the window.
TEST(WordsBlock, ShowsOneListAtATimeAndPassesTheNewsUp) {
    TestSupport::UiScene scene;
    auto& blockRect = scene.element("Words", {0.0f, 0.0f}, {1000.0f, 1000.0f});
    std::vector<WordDescriptionDictionaryWordsGroup*> groups;
    for (const char* name : {"Crossword", "HiddenWords"}) {
        auto& listRect = scene.element(name, {0.0f, 0.0f}, {1000.0f, 1000.0f}, blockRect.getObject());
        auto content = Engine::UI::RectTransform::createObject("Content", listRect.getObject());
        WordDescriptionDictionaryWordsGroup::Parts parts;
        parts.uiRectTransformContent = Engine::UI::RectTransform::of(content);
        parts.uiItemTemplate = itemTemplate();
        // The order matters: the first list becomes the crossword one on the left, the second the
        // additional one on the right.
        groups.push_back(listRect.getObject()->addComponent<WordDescriptionDictionaryWordsGroup>(std::move(parts)).get());
    }
    WordDescriptionDictionaryWords::Settings settings;
    // At 100 percent the block takes the whole 1000 x 1000 given below, so it has a known size
    // before init() hands the words to the lists.
    settings.widthPercent = 100.0f;
    settings.heightPercent = 100.0f;
    auto block = blockRect.getObject()->addComponent<WordDescriptionDictionaryWords>(groups[0], groups[1], settings);
    block->calcWidth(1000.0f);
    block->calcHeight(1000.0f);
    Window window;
    block->setCallback(&window);
    block->init({{"cat", true, "a small animal", true}, {"dog", false, "a loyal animal", false}},
                {{"owl", false, "a night bird", false}});
    EXPECT_EQ(block->getCrosswordAvailableDescriptionsCount(), 2);
    EXPECT_EQ(block->getCrosswordOpenedDescriptionsCount(), 1);
    EXPECT_EQ(block->getAdditionalAvailableDescriptionsCount(), 1);
    EXPECT_EQ(block->getAdditionalOpenedDescriptionsCount(), 0);

    // false shows the left list. The hidden list holds no entries at all, although its words are
    // loaded and counted.
    block->active(false);
    EXPECT_EQ(groups[0]->getItems().size(), 2u);
    EXPECT_TRUE(groups[1]->getItems().empty());
    // "dog" was the last closed meaning on the left, so one call on an entry must arrive at the
    // window by way of the list and the block.
    groups[0]->getItems()[1]->openDescriptionOnly();
    EXPECT_EQ(window.events, std::vector<std::string>{"all opened left"});

    block->active(true);
    // Switching drops the entries of the list being left and turns its object off. Entry pointers
    // taken from it before the switch are no longer valid.
    EXPECT_TRUE(groups[0]->getItems().empty());
    ASSERT_EQ(groups[1]->getItems().size(), 1u);
    EXPECT_FALSE(groups[0]->object()->isActiveSelf());
    // The template gives entries no advertisement button to click, so the test calls the list's
    // handler directly, as an entry would.
    groups[1]->onButtonAdvertisementClicked(*groups[1]->getItems()[0]);
    block->openAllDescriptions(true);
    EXPECT_TRUE(groups[1]->getItems()[0]->getIsOpenedDescription());
    EXPECT_EQ(block->getAdditionalOpenedDescriptionsCount(), 1);
    // Opening all meanings on the right brings the count to one of one but sends no report, unlike
    // opening the last one through its entry. A caller of openAllDescriptions() therefore cannot
    // wait for onAllDescriptionsOpened().
    EXPECT_EQ(window.events, (std::vector<std::string>{"all opened left", "advertisement owl"}));
}

} // namespace
