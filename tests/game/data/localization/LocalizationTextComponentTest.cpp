/*
 * Checks how text components fill their labels with translations and refill them when the language
 * changes. A component joins the localization manager's table when the host starts it, and a
 * finished load writes the new language to the components listed there. The tests vary the order
 * of creation, start, load, destruction and clearing, which decides whether a label is written.
 * Resources, host, model and manager are shared through the fixture, and a host step is needed
 * before a new component takes effect.
 */
#include "data/localization/LocalizationTextComponent.h"

#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/ui/TextLabel.h"
#include "tests/support/HostLoads.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempResources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Localization::LocalizationTextComponent;
using Game::Managers::Localization::Manager;

namespace {

// A label as a scene holds it: a component with a text, counting how often it was written.
class RecordingLabel : public Engine::Component, public Engine::UI::TextLabel {
public:
    explicit RecordingLabel(std::string text = "scene text") : text_(std::move(text)) {}
    const std::string& getText() const override { return text_; }
    // Counting the writes lets a test tell a label that was never touched from one that was given
    // the same text again.
    void setText(std::string_view text) override {
        text_.assign(text);
        ++writes;
    }
    int writes = 0;

private:
    std::string text_;
};

// Holds shared ownership of all three, so a test can still read the label and ask about the
// component after the object has been destroyed.
struct Label {
    std::shared_ptr<Engine::Object> object;
    std::shared_ptr<RecordingLabel> label;
    std::shared_ptr<LocalizationTextComponent> text;
};

// Members are destroyed in reverse order, so the manager goes first, while the model, host and
// resource files it was used with still exist.
struct TextComponent : ::testing::Test {
    TestSupport::TempResources resources;
    Engine::Host host;
    Game::Managers::InternalData::Manager model;
    Manager manager;

    // Both languages share the same IDs but not the same texts, so a missed refill shows up as the
    // old language. Each one also gets a small dictionary.
    void SetUp() override {
        resources.write("Localization/EN.txt", "menu.play=Play\nmenu.quit=Quit\n");
        resources.write("Localization/RU.txt", "menu.play=Играть\nmenu.quit=Выход\n");
        resources.write("Dictionaries/EN/EN.txt", "cat=an animal\n");
        resources.write("Dictionaries/RU/RU.txt", "кот=зверь\n");
    }
    // A label object with its text component; started at the next frame.
    static Label makeLabel(const std::string& id, bool isSkipAssignTextOnStart = false) {
        Label made;
        made.object = Engine::Object::create("Label " + id);
        made.label = made.object->addComponent<RecordingLabel>();
        // The empty weak pointer means no label was assigned, so the component uses the one on its
        // own object; that label is added first.
        made.text = made.object->addComponent<LocalizationTextComponent>(id, std::weak_ptr<Engine::UI::TextLabel>(),
                                                                         isSkipAssignTextOnStart);
        return made;
    }
    // The language must be chosen before loading, because the load reads the files of the model's
    // current language. The host is run until the load has finished.
    void loadIn(const std::string& languageID) {
        model.setLanguageID(languageID);
        TestSupport::finishOnHost(host, manager.loadAsync());
    }
};

} // namespace

TEST_F(TextComponent, StartedAfterTheLoadItFillsItsLabelAndRefillsOnALanguageChange) {
    loadIn("en");
    auto play = makeLabel("menu.play");
    auto quit = makeLabel("menu.quit");
    EXPECT_EQ(play.label->getText(), "scene text") << "filled when started, not when created";
    // One frame starts both components; being loaded already, the manager can fill them at once.
    host.step(0.016f);
    EXPECT_EQ(play.label->getText(), "Play");
    EXPECT_EQ(quit.label->getText(), "Quit");
    EXPECT_EQ(manager.getTextComponentsCount(), 2u);

    loadIn("ru");
    EXPECT_EQ(play.label->getText(), "Играть");
    EXPECT_EQ(quit.label->getText(), "Выход");
}

TEST_F(TextComponent, StartedDuringTheFirstLoadItIsFilledWhenTheLoadEnds) {
    auto play = makeLabel("menu.play");
    // The second component asks to skip its start text, to show that the flag covers the start
    // alone and not the fill at the end of the first load.
    auto skipping = makeLabel("menu.quit", true);
    host.step(0.016f);
    EXPECT_EQ(play.label->getText(), "scene text") << "nothing to fill from yet";
    EXPECT_EQ(play.label->writes, 0);
    loadIn("en");
    EXPECT_EQ(play.label->getText(), "Play");
    EXPECT_EQ(skipping.label->getText(), "Quit") << "the first load fills even a component that skipped its start";
}

TEST_F(TextComponent, SkippingTheStartKeepsTheScenesTextUntilTheNextLanguageChange) {
    loadIn("en");
    // The texts are loaded already, so the flag matters here: the start leaves the label as it is,
    // but the component is still listed and follows the change to Russian.
    auto skipping = makeLabel("menu.play", true);
    host.step(0.016f);
    EXPECT_EQ(skipping.label->getText(), "scene text");
    loadIn("ru");
    EXPECT_EQ(skipping.label->getText(), "Играть");
}

TEST_F(TextComponent, ALabelGivenByTheSceneIsFilledInsteadOfItsOwnObjects) {
    loadIn("en");
    auto elsewhere = Engine::Object::create("Caption");
    auto caption = elsewhere->addComponent<RecordingLabel>();
    auto holder = Engine::Object::create("Holder");
    auto own = holder->addComponent<RecordingLabel>();
    // The label passed in takes precedence over the one on the holder itself, which must keep its
    // scene text.
    holder->addComponent<LocalizationTextComponent>("menu.quit", caption);
    host.step(0.016f);
    EXPECT_EQ(caption->getText(), "Quit");
    EXPECT_EQ(own->getText(), "scene text");
}

TEST_F(TextComponent, AnUnknownIdIsLoggedAndTheOtherLabelsStillChangeLanguage) {
    loadIn("en");
    // Created ahead of the good label, so an error that ended the work early would leave the other
    // one unfilled.
    auto broken = makeLabel("menu.none");
    auto play = makeLabel("menu.play");
    TestSupport::LogCapture log;
    host.step(0.016f);
    EXPECT_TRUE(log.contains("Localization: ID \"menu.none\" is missing!", Engine::Log::Type::exception));
    // The missing ID comes up again in the refill, and it must not keep the remaining components
    // from changing language.
    loadIn("ru");
    EXPECT_EQ(play.label->getText(), "Играть");
    EXPECT_EQ(broken.label->getText(), "scene text");
}

TEST_F(TextComponent, ADestroyedComponentLeavesTheTable) {
    loadIn("en");
    auto play = makeLabel("menu.play");
    auto quit = makeLabel("menu.quit");
    host.step(0.016f);
    // The step after the destruction lets the host carry it out; the component then leaves the
    // table even though this test still holds it.
    Engine::Object::destroy(play.object);
    host.step(0.016f);
    EXPECT_FALSE(manager.containsTextComponent(play.text.get()));
    EXPECT_TRUE(manager.containsTextComponent(quit.text.get()));
    loadIn("ru");
    EXPECT_EQ(play.label->getText(), "Play") << "a destroyed label is not written";
    EXPECT_EQ(quit.label->getText(), "Выход");
}

TEST_F(TextComponent, TheSceneSwitchClearLeavesTheOldLabelsAlone) {
    loadIn("en");
    auto play = makeLabel("menu.play");
    auto quit = makeLabel("menu.quit");
    host.step(0.016f);
    // Clearing empties the table and marks the components it held, so that they do not try to
    // remove themselves later when their objects are destroyed.
    manager.removeAllTextComponents();
    EXPECT_EQ(manager.getTextComponentsCount(), 0u);
    EXPECT_TRUE(play.text->getIsDontRemoveFromManager());
    EXPECT_TRUE(quit.text->getIsDontRemoveFromManager());

    auto next = makeLabel("menu.quit");
    host.step(0.016f);
    // A component from before the clear is destroyed while a newer one is listed; the count of 1
    // at the end shows that the newer entry is unaffected.
    Engine::Object::destroy(play.object);
    host.step(0.016f);
    loadIn("ru");
    EXPECT_EQ(quit.label->getText(), "Quit") << "no longer listed, so not refilled";
    EXPECT_EQ(next.label->getText(), "Выход");
    EXPECT_EQ(manager.getTextComponentsCount(), 1u);
}

TEST_F(TextComponent, AListedComponentNeverOutlivesItsRegistration) {
    loadIn("en");
    auto play = makeLabel("menu.play");
    host.step(0.016f);
    // Told to stay listed, yet destroyed: the table must neither write to it nor keep it.
    play.text->setIsDontRemoveFromManager();
    Engine::Object::destroy(play.object);
    host.step(0.016f);
    EXPECT_TRUE(manager.containsTextComponent(play.text.get())) << "still listed while something holds it";
    loadIn("ru");
    EXPECT_EQ(play.label->getText(), "Play");

    // The address serves only as a key for the lookup and is not dereferenced, as the next line
    // releases the last references the test holds.
    const LocalizationTextComponent* gone = play.text.get();
    play = {};
    EXPECT_FALSE(manager.containsTextComponent(gone));
    // Loads once more with the component gone, so the refill has to cope with an entry whose
    // component no longer exists.
    loadIn("en");
}

// Repeats the fill with the engine's own text component in place of the recording label, found on
// the same object without being passed in.
TEST_F(TextComponent, TheUiTextComponentIsALabelItFills) {
    loadIn("ru");
    auto object = Engine::UI::RectTransform::createObject("Caption");
    auto text = object->addComponent<Engine::UI::Text>();
    object->addComponent<LocalizationTextComponent>("menu.play");
    host.step(0.016f);
    EXPECT_EQ(text->getText(), "Играть");
}
