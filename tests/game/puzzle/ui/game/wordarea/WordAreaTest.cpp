/*
 * Checks the area that shows the word being entered: how letters line up, and what becomes of a
 * word once it is judged. Letters added to the area go to its active word, and a verdict call
 * colours, shakes or hides that word. After a verdict such as doJustOpened() the word stays active
 * for a time, and the next letter starts a new word that pushes it up. Layout, colour and removal
 * take time, so the tests call run() before reading their results.
 */
#include "puzzle/ui/game/wordarea/WordArea.h"

#include "data/Constants.h"
#include "engine/anim/Animator.h"
#include "puzzle/ui/game/wordarea/Word.h"
#include "puzzle/ui/game/wordarea/WordLetter.h"
#include "support/UiScene.h"
#include "ui/anim/ElementClips.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::UI::Game::Word;
using Game::UI::Game::WordArea;
using Game::UI::Game::WordLetter;

constexpr float dt = 1.0f / 60.0f;

class WordAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& rect = scene.element("WordArea", {0.0f, 200.0f}, {900.0f, 150.0f});
        rect.getObject()->addComponent<Engine::Anim::Animator>()->setController(Game::UI::Anim::ElementClips::controller());
        Game::UI::Anim::Base::Settings settings;
        settings.animations = Game::UI::Anim::ElementClips::animations();
        area = rect.getObject()->addComponent<WordArea>(WordArea::stockWordTemplate(90.0f), settings);
        scene.step();
    }
    void run(float seconds) {
        for (float t = 0.0f; t < seconds; t += dt) scene.step();
    }
    // The row's centre relative to the word's middle once the letters have settled.
    float rowOffset(const Word& word) const {
        const auto& letters = word.getUILetters();
        float left = letters.front()->getPos().x;
        float total = 0.0f;
        for (const WordLetter* letter : letters) total += letter->getWidth();
        return left + total / 2.0f - word.getWidth() / 2.0f;
    }

    TestSupport::UiScene scene;
    std::shared_ptr<WordArea> area;
};

TEST_F(WordAreaTest, LettersLineUpCentredOnTheWordsMiddle) {
    area->addLetter("ж");
    area->addLetter("i");
    area->addLetter("m");
    run(0.3f);
    Word* word = area->getActiveWord();
    ASSERT_NE(word, nullptr);
    const auto& letters = word->getUILetters();
    ASSERT_EQ(letters.size(), 3u);
    // The letter was added in lower case and is held as a capital, outside ASCII too.
    EXPECT_EQ(letters[0]->getObject()->getName(), "Ж");
    for (std::size_t i = 1; i < letters.size(); ++i) {
        EXPECT_NEAR(letters[i]->getPos().x, letters[i - 1]->getPos().x + letters[i - 1]->getWidth(), 1e-2f);
    }
    EXPECT_NEAR(rowOffset(*word), 0.0f, 1e-2f);
    // A removed letter re-centres the rest by half its own width.
    area->removeLastLetter();
    run(0.3f);
    ASSERT_EQ(word->getUILetters().size(), 2u);
    EXPECT_NEAR(rowOffset(*word), 0.0f, 1e-2f);
}

TEST_F(WordAreaTest, AJudgedWordIsPushedUpByTheNextAndGoesOnItsOwn) {
    area->addLetter("a");
    area->addLetter("b");
    area->addLetter("c");
    area->doJustOpened();
    EXPECT_TRUE(area->getIsStaffed());
    Word* judged = area->getActiveWord();
    // A weak pointer lets the test see the word go without keeping it alive. The raw pointer
    // judged is read only up to the long run below.
    std::weak_ptr<Engine::Object> judgedObject = judged->getObject();
    float judgedY = judged->getY();
    run(0.1f);
    area->addLetter("d");
    EXPECT_FALSE(area->getIsStaffed());
    Word* next = area->getActiveWord();
    ASSERT_NE(next, judged);
    EXPECT_EQ(next->getUILetters().size(), 1u);
    run(0.3f);
    // The old word has moved by pushOffset, while the new one stands where the old one stood.
    EXPECT_NEAR(judged->getY(), judgedY + WordArea::pushOffset, 1e-2f);
    EXPECT_FLOAT_EQ(next->getY(), judgedY);
    // The colour reached every letter of the judged word.
    const auto green = Game::Constants::colorLettersJustOpenedLetterArea;
    EXPECT_FLOAT_EQ(judged->getUILetters()[2]->getColor().g, green.g);
    run(1.0f);
    EXPECT_TRUE(judgedObject.expired() || judgedObject.lock()->isDestroyed());
    EXPECT_EQ(area->getActiveWord(), next);
}

TEST_F(WordAreaTest, ANotFoundWordShakesTurnsRedAndTheAreaForgetsItWhenItGoes) {
    area->addLetter("x");
    area->addLetter("y");
    area->addLetter("z");
    area->doNotFound();
    Word* word = area->getActiveWord();
    // The shake starts with the verdict itself, before any step; the colour needs time and is read
    // after 0.3 s.
    EXPECT_TRUE(word->getUILetters()[0]->getIsQuakeAnimating());
    run(0.3f);
    EXPECT_FLOAT_EQ(word->getUILetters()[1]->getColor().r, Game::Constants::colorLettersNotFoundLetterArea.r);
    run(1.0f);
    EXPECT_EQ(area->getActiveWord(), nullptr);
    // The next letter starts afresh.
    area->addLetter("q");
    EXPECT_FALSE(area->getIsStaffed());
    ASSERT_NE(area->getActiveWord(), nullptr);
}

TEST_F(WordAreaTest, NotEnoughLettersHidesWithoutColourAndNothingWithoutAWord) {
    // With no word yet, these three calls must do nothing and must not create one.
    area->removeLastLetter();
    area->clear();
    area->doNotFound();
    EXPECT_EQ(area->getActiveWord(), nullptr);
    area->addLetter("o");
    area->addLetter("k");
    Word* word = area->getActiveWord();
    const auto before = word->getUILetters()[0]->getColor();
    area->doNotEnoughLetters();
    // The area lets go of the word at once, unlike after doNotFound(), where it stays active until
    // it has gone. The word itself still exists 0.1 s later, so its colour can be compared.
    EXPECT_EQ(area->getActiveWord(), nullptr);
    run(0.1f);
    EXPECT_FLOAT_EQ(word->getUILetters()[0]->getColor().r, before.r);
    EXPECT_FALSE(word->getIsColorAnimating());
}

} // namespace
