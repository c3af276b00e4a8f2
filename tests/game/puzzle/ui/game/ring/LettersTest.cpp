/*
 * Drives the letter ring with simulated presses, moves and clicks, and checks what it selects,
 * draws and reports. The fixture's make() builds the ring with its lines, container and buttons,
 * then attaches a Controller that records the ring's calls as strings, so a test can compare a
 * whole exchange in order. Dragging and tapping are separate selection modes, and the tests follow
 * each from the first letter to a check or a removal. A verdict can come back from inside check()
 * through Controller::answer. Timed effects such as the shuffle and the result wait advance
 * through scene.step().
 */
#include "puzzle/ui/game/ring/Letters.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/interfaces/game/ILettersAddition.h"
#include "puzzle/interfaces/game/ILettersChecking.h"
#include "puzzle/ui/game/ring/Letter.h"
#include "puzzle/ui/game/ring/LetterButton.h"
#include "puzzle/ui/game/ring/LettersContainer.h"
#include "puzzle/ui/game/ring/LettersLines.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace Common = Korvalin::Common;
using Engine::Vector2;
using Game::Enums::Game::LetterSelectionMode;
using Game::UI::Game::Letter;
using Game::UI::Game::Letters;

// run() turns seconds into scene.step() calls at this rate, so 0.4 s is about 24 steps.
constexpr float dt = 1.0f / 60.0f;

// The scene controller's side of the ring, as a log.
class Controller final : public Game::Interfaces::Game::ILettersAddition, public Game::Interfaces::Game::ILettersChecking {
public:
    void add(const std::string& letter) override { log.push_back("+" + letter); }
    void removeLast() override { log.push_back("-"); }
    void clear() override { log.push_back("clear"); }
    void hideExtraButton() override { log.push_back("hideExtra"); }
    // The two calls about the dictionary button leave no trace, so the expected logs below say
    // nothing about them.
    void hideWordDescriptionDictionaryButton() override {}
    void showExtraButton() override { log.push_back("showExtra"); }
    void showWordDescriptionDictionaryButton() override {}
    void check(const Common::LetterString& letters) override {
        // The entry is written before the answer runs, because the answer calls back into the ring
        // while the ring is still inside its own check() call. Without an answer the ring gets no
        // verdict; the test for emptiness is needed because calling an empty std::function throws.
        log.push_back("check " + letters.toString());
        if (answer) answer();
    }

    std::vector<std::string> log;
    std::function<void()> answer;
};

class LettersTest : public ::testing::Test {
protected:
    // Must run before letter() or at(), since ring is null until then. The object names chosen
    // here become the paths the tests click, such as Canvas/Ring/Ok.
    void make(const char* letters) {
        auto canvas = scene.canvasObject();
        auto& ringRect = scene.element("Ring", {0.0f, -400.0f}, {700.0f, 700.0f});
        auto ringObject = ringRect.getObject();
        auto linesObject = Engine::UI::RectTransform::createObject("Lines", ringObject);
        linesObject->addComponent<Engine::UI::CanvasRenderer>();
        auto lines = linesObject->addComponent<Game::UI::Game::LettersLines>();
        auto containerObject = Engine::UI::RectTransform::createObject("Container", ringObject);
        auto container = containerObject->addComponent<Game::UI::Game::LettersContainer>();
        auto button = [&](const char* name, Vector2 pos) {
            auto& rect = scene.target(name, pos, {150.0f, 100.0f}, ringObject);
            return rect.getObject()->addComponent<Engine::UI::Button>();
        };
        shuffle = button("Shuffle", {-450.0f, 0.0f});
        auto ok = button("Ok", {450.0f, 100.0f});
        auto cancel = button("Cancel", {450.0f, -100.0f});
        okButton = ok->getObject()->addComponent<Game::UI::Game::LetterButton>(ok.get());
        cancelButton = cancel->getObject()->addComponent<Game::UI::Game::LetterButton>(cancel.get());
        okButton->hide();
        cancelButton->hide();
        // Parts takes raw pointers. The fixture keeps no shared_ptr to the lines or the container,
        // so once make() returns it is their objects in the scene that keep them alive.
        Letters::Parts parts{Letters::stockLetterTemplate(), container.get(), lines.get(), shuffle.get(), okButton.get(),
                             cancelButton.get()};
        ring = ringObject->addComponent<Letters>(parts);
        // The letters are formed before the controller is attached, so nothing form() does can
        // reach the log and each test starts with it empty.
        ring->form(Common::LetterString(letters));
        ring->setLettersAdditionInterface(&controller);
        ring->setLettersCheckingInterface(&controller);
        scene.step(2);
    }
    void run(float seconds) {
        for (float t = 0.0f; t < seconds; t += dt) scene.step();
    }
    // The index is not checked: i must be below the number of letters given to make().
    Letter& letter(int i) const { return *ring->getAllUILetters()[static_cast<std::size_t>(i)]; }
    // Pointer position of a letter, worked out afresh on each call, so it follows letters that
    // have moved. Letter::getPos() differs: it is measured from the middle of the circle.
    Vector2 at(int i) const { return Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(letter(i).object())); }
    // A point away from the letters, for moves and releases that should hit none of them.
    Vector2 off() const { return {540.0f, 1500.0f}; }

    // Declared first and so destroyed last: the shared pointers below let go before the scene
    // does.
    TestSupport::UiScene scene;
    Controller controller;
    std::shared_ptr<Letters> ring;
    std::shared_ptr<Engine::UI::Button> shuffle;
    std::shared_ptr<Game::UI::Game::LetterButton> okButton;
    std::shared_ptr<Game::UI::Game::LetterButton> cancelButton;
};

class LettersLayoutTest : public LettersTest, public ::testing::WithParamInterface<int> {};

TEST_P(LettersLayoutTest, LettersStandOnTheCircleTouchingTheirNeighbours) {
    const int n = GetParam();
    // The temporary string lives until make() returns, so the pointer from c_str() stays valid for
    // the whole call.
    make(std::string("ABCDEFG").substr(0, static_cast<std::size_t>(n)).c_str());
    ASSERT_EQ(static_cast<int>(ring->getAllUILetters().size()), n);
    // The expected radius is 1080 * 0.602 / 2 = 325.08; the 700 x 700 given to the ring in make()
    // plays no part in it.
    const float r = 1080.0f * 0.602f * 0.5f;
    EXPECT_FLOAT_EQ(ring->getRadius(), r);
    const float s = std::sin(std::numbers::pi_v<float> / static_cast<float>(n));
    // f is the radius of one letter, and the letter centres lie at r - f so that the letters touch
    // the outer circle from inside. With three letters s = 0.866, f is about 128.3 and the centres
    // are about 196.8 from the middle.
    const float f = r * s / (s + 1.32882f);
    std::vector<float> angles;
    for (int i = 0; i < n; ++i) {
        Vector2 pos = letter(i).getPos();
        EXPECT_NEAR(pos.magnitude(), r - f, 1e-3f);
        EXPECT_NEAR(letter(i).getWidth(), 2.0f * f, 1e-3f);
        EXPECT_NEAR(letter(i).getHeight(), 2.0f * f, 1e-3f);
        // Passing x before y makes the angle start at the top and grow clockwise: (1, 0) gives 90
        // degrees. Results lie between -180 and 180, so with three letters the last place reads
        // -120 and is wrapped to 240 below.
        angles.push_back(std::atan2(pos.x, pos.y) * 180.0f / std::numbers::pi_v<float>);
    }
    // The shuffle only swapped letters between the n places clockwise from the top.
    for (float& a : angles) a = std::fmod(a + 360.0f, 360.0f);
    std::sort(angles.begin(), angles.end());
    for (int i = 0; i < n; ++i) EXPECT_NEAR(angles[static_cast<std::size_t>(i)], 360.0f / static_cast<float>(n) * static_cast<float>(i), 1e-2f);
    // Neighbours' circles touch the gap the formula leaves for them, never overlap.
    float chord = 2.0f * (r - f) * s;
    EXPECT_GT(chord, 2.0f * f);
}

// Range leaves out its end, so the counts run from 3 to 7, and 7 uses up all of "ABCDEFG". Test
// names may hold only letters, digits and underscores, hence a suffix like 3Letters.
INSTANTIATE_TEST_SUITE_P(Counts, LettersLayoutTest, ::testing::Range(3, 8),
                         [](const auto& testCase) { return std::to_string(testCase.param) + "Letters"; });

TEST_F(LettersTest, ADragSelectsBacktracksAndChecksWhatIsSelectedWhenReleasedOverNothing) {
    make("CATS");
    scene.driver().press(at(0));
    // A short move from the pressed letter is enough to turn the press into a drag; no second
    // letter has been reached yet.
    scene.driver().move({at(0).x + 20.0f, at(0).y});
    EXPECT_EQ(ring->getMode(), LetterSelectionMode::move);
    for (int i = 1; i < 4; ++i) scene.driver().move(at(i));
    EXPECT_EQ(ring->getSelectedUILetters().size(), 4u);
    // Onto an earlier letter nothing; back onto the one before the last drops the last.
    scene.driver().move(at(1));
    // With 0, 1, 2, 3 selected, letter 1 is neither new nor the one before the last, so nothing
    // changes. Letter 2 is the one before the last, so moving there drops letter 3.
    EXPECT_EQ(ring->getSelectedUILetters().size(), 4u);
    scene.driver().move(at(2));
    EXPECT_EQ(ring->getSelectedUILetters().size(), 3u);
    scene.driver().move(off());
    EXPECT_TRUE(ring->getParts().uiLettersLines->getIsPointerStarting());
    scene.driver().release(off());
    std::vector<std::string> expected;
    // The expected text is read from the letters themselves and not from "CATS", because the ring
    // may have placed them in another order.
    for (int i = 0; i < 4; ++i) expected.push_back("+" + letter(i).getLetter());
    expected.push_back("-");
    expected.push_back("check " + letter(0).getLetter() + letter(1).getLetter() + letter(2).getLetter());
    EXPECT_EQ(controller.log, expected);
    EXPECT_FALSE(ring->getParts().uiLettersLines->getIsPointerStarting());
}

TEST_F(LettersTest, ADragOfOneLetterChecksAOneLetterWord) {
    make("CAT");
    // With three letters in the ring a letter is about 257 wide, so a drag of 30 ends on the
    // letter it began on. The ring still sends the single letter to check() and leaves judging its
    // length to the other side.
    scene.driver().dragAt(at(0), {at(0).x + 30.0f, at(0).y});
    EXPECT_EQ(controller.log, (std::vector<std::string>{"+" + letter(0).getLetter(), "check " + letter(0).getLetter()}));
}

TEST_F(LettersTest, BandsAreQuadsAlongTheSelection) {
    make("CAT");
    scene.driver().press(at(0));
    scene.driver().move(at(1));
    const auto& lines = *ring->getParts().uiLettersLines;
    ASSERT_EQ(lines.getVertices().size(), 4u);
    EXPECT_EQ(lines.getTriangles(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    const float h = 2.0f * ring->getRadius() * 0.0615f * 0.5f;
    EXPECT_FLOAT_EQ(lines.getHalfWidth(), h);
    Vector2 a = letter(0).getPos();
    Vector2 b = letter(1).getPos();
    Vector2 d = (b - a) * (1.0f / (b - a).magnitude());
    // The direction turned a quarter counter-clockwise and scaled to half the band: d = (1, 0)
    // gives (0, h). Corners run start left, end left, end right, start right, which is what the
    // indices 0, 1, 2 and 2, 3, 0 rely on.
    Vector2 left{-d.y * h, d.x * h};
    const auto& v = lines.getVertices();
    EXPECT_NEAR(v[0].x, a.x + left.x, 1e-3f);
    EXPECT_NEAR(v[0].y, a.y + left.y, 1e-3f);
    EXPECT_NEAR(v[1].x, b.x + left.x, 1e-3f);
    EXPECT_NEAR(v[2].y, b.y - left.y, 1e-3f);
    EXPECT_NEAR(v[3].x, a.x - left.x, 1e-3f);
    // The band to the finger is a second quad, gone with the release.
    scene.driver().move(off());
    EXPECT_EQ(lines.getVertices().size(), 8u);
    auto* renderer = lines.getCanvasRenderer();
    ASSERT_NE(renderer, nullptr);
    // Two quads of two triangles with three indices each make 12.
    EXPECT_EQ(renderer->getMesh().getTriangles().size(), 12u);
    scene.driver().release(off());
    // No answer is set, so the verdict is given by hand here; after it both the vertices and the
    // renderer's mesh must be gone.
    ring->doJustOpened();
    EXPECT_TRUE(lines.getVertices().empty());
    EXPECT_FALSE(renderer->hasMesh());
}

TEST_F(LettersTest, TapsAddLettersAndATapOnTheLastRemovesIt) {
    make("CAT");
    scene.driver().clickAt(at(0));
    EXPECT_EQ(ring->getMode(), LetterSelectionMode::click);
    EXPECT_TRUE(okButton->getIsShown());
    scene.driver().clickAt(at(1));
    // Letter 0 is selected but not last, so this tap is ignored. The next two taps each hit the
    // current last letter, 1 and then 0, and empty the selection, which ends the click mode and
    // brings the extra button back.
    scene.driver().clickAt(at(0));
    EXPECT_EQ(ring->getSelectedUILetters().size(), 2u);
    scene.driver().clickAt(at(1));
    scene.driver().clickAt(at(0));
    EXPECT_EQ(ring->getMode(), LetterSelectionMode::none);
    EXPECT_FALSE(okButton->getIsShown());
    EXPECT_FALSE(cancelButton->getIsShown());
    EXPECT_EQ(controller.log, (std::vector<std::string>{"hideExtra", "+" + letter(0).getLetter(), "+" + letter(1).getLetter(), "-",
                                                        "-", "showExtra"}));
}

TEST_F(LettersTest, OkChecksTheTappedWordAndClearsTheSelection) {
    make("CAT");
    scene.driver().clickAt(at(2));
    scene.driver().clickAt(at(0));
    ASSERT_TRUE(scene.driver().click("Canvas/Ring/Ok"));
    // The word follows the order of the taps, 2 then 0, not the order around the ring. No answer
    // is set, so the selection is cleared by Ok itself without waiting for a verdict.
    EXPECT_EQ(controller.log.back(), "check " + letter(2).getLetter() + letter(0).getLetter());
    EXPECT_EQ(ring->getMode(), LetterSelectionMode::none);
    EXPECT_FALSE(letter(2).getIsSelected());
    EXPECT_FALSE(okButton->getIsShown());
}

TEST_F(LettersTest, ADragCannotBeginWhileATapSelectionIsOpen) {
    make("CAT");
    scene.driver().clickAt(at(0));
    scene.driver().dragAt(at(1), at(2));
    EXPECT_EQ(ring->getSelectedUILetters().size(), 1u);
    // The press at the start of the drag must not leave a mark behind either, so the pre-selected
    // state is checked as well as the selection.
    EXPECT_FALSE(letter(1).getIsPreSelected());
    EXPECT_FALSE(letter(1).getIsSelected());
    EXPECT_EQ(ring->getMode(), LetterSelectionMode::click);
}

TEST_F(LettersTest, AJudgedSelectionShakesThenClearsAndATapStartsANewWord) {
    make("CAT");
    // The verdict arrives during the release, inside dragAt(), so the wait and the shake are
    // already running when it returns.
    controller.answer = [this] { ring->doNotFound(); };
    scene.driver().dragAt(at(0), at(1));
    EXPECT_TRUE(ring->getIsWaitingTime());
    EXPECT_TRUE(letter(0).getIsQuakeAnimating());
    // A tap during the wait ends it at once: the judged letters are dropped and the tapped one
    // becomes the first of a new selection, not the third of the old.
    scene.driver().clickAt(at(2));
    EXPECT_FALSE(ring->getIsWaitingTime());
    ASSERT_EQ(ring->getSelectedUILetters().size(), 1u);
    EXPECT_EQ(ring->getSelectedUILetters()[0], &letter(2));
    EXPECT_FALSE(letter(0).getIsSelected());
    EXPECT_EQ(ring->getMode(), LetterSelectionMode::click);
}

TEST_F(LettersTest, TheResultWaitClearsTheSelection) {
    make("CAT");
    controller.answer = [this] { ring->doAlreadyOpen(); };
    scene.driver().dragAt(at(0), at(2));
    EXPECT_FALSE(ring->getSelectedUILetters().empty());
    // The selection outlives the verdict for a short while and must be gone within 0.4 s, with no
    // further input.
    run(0.4f);
    EXPECT_TRUE(ring->getSelectedUILetters().empty());
    EXPECT_EQ(ring->getMode(), LetterSelectionMode::none);
}

TEST_F(LettersTest, AShuffleKeepsThePlacesAndBlocksInputUntilTheLastLetterLands) {
    make("CATS");
    std::vector<Vector2> before;
    for (int i = 0; i < 4; ++i) before.push_back(letter(i).getPos());
    ASSERT_TRUE(scene.driver().click("Canvas/Ring/Shuffle"));
    EXPECT_TRUE(ring->getIsShuffling());
    EXPECT_FALSE(shuffle->getObject()->isActiveSelf());
    EXPECT_EQ(controller.log, (std::vector<std::string>{"showExtra", "clear"}));
    // These come with no step after the click on Shuffle, so the ring must refuse input from the
    // moment the shuffle starts.
    scene.driver().clickAt(at(0));
    scene.driver().dragAt(at(1), at(2));
    EXPECT_TRUE(ring->getSelectedUILetters().empty());
    run(1.0f);
    EXPECT_FALSE(ring->getIsShuffling());
    EXPECT_TRUE(shuffle->getObject()->isActiveSelf());
    EXPECT_TRUE(shuffle->getInteractable());
    // The container makes one full turn, so it ends looking as it began and any change of place
    // comes from the letters themselves.
    EXPECT_FLOAT_EQ(ring->getParts().uiLettersContainer->getRotationAngle(), -360.0f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(letter(i).getIsShuffleActive());
        Vector2 pos = letter(i).getPos();
        // A letter may land on any of the old places, its own included, so each is compared with
        // all four and not with its own.
        bool isAPlace = std::any_of(before.begin(), before.end(), [&](Vector2 p) { return (p - pos).magnitude() < 1e-2f; });
        EXPECT_TRUE(isAPlace) << i;
    }
    scene.driver().clickAt(at(3));
    EXPECT_EQ(ring->getSelectedUILetters().size(), 1u);
}

TEST_F(LettersTest, ALockedRingIgnoresTheLettersAndTheAdditionWithoutASelection) {
    make("CAT");
    ring->lockInput();
    scene.driver().clickAt(at(0));
    scene.driver().dragAt(at(0), at(1));
    EXPECT_TRUE(ring->getSelectedUILetters().empty());
    ring->unlockInput();
    // Unlocked but with no selection open, direct calls to add() and cancelLast() must not reach
    // the controller, so the log stays empty.
    ring->add(letter(1));
    ring->cancelLast();
    EXPECT_TRUE(controller.log.empty());
}

} // namespace
