/*
 * Drives an input field through clicks, typed text, backspaces and submits, and checks its text,
 * focus, placeholder and listeners. Input reaches the field only while it has the focus, so the
 * tests first click it or activate it. The fixture builds the field with its text and placeholder
 * children and collects what is submitted.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TestSupport::UiScene;

// The scene is declared first and so destroyed last, after the shared text pointers have been
// released.
class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& rect = scene_.target("InputName", {0, 0}, {600, 100});
        field_ = rect.getObject()->addComponent<Engine::UI::InputField>().get();
        auto& text = scene_.element("Text", {0, 0}, {580, 90}, rect.getObject());
        auto& placeholder = scene_.element("Placeholder", {0, 0}, {580, 90}, rect.getObject());
        text_ = text.getObject()->addComponent<Engine::UI::Text>();
        placeholder_ = placeholder.getObject()->addComponent<Engine::UI::Text>();
        placeholder_->setText("Player12345");
        field_->setTextComponent(text_);
        field_->setPlaceholder(placeholder_);
        field_->addSubmitListener([this](const std::string& t) { submitted_.push_back(t); });
        // Lies clear of the field, so that a click on it takes the focus away.
        scene_.target("Elsewhere", {0, -500}, {100, 100});
    }

    UiScene scene_;
    Engine::UI::InputField* field_ = nullptr;
    std::shared_ptr<Engine::UI::Text> text_;
    std::shared_ptr<Engine::UI::Text> placeholder_;
    std::vector<std::string> submitted_;
};

TEST_F(InputFieldTest, APressFocusesAndTypingEditsTheEndAsTyped) {
    auto& d = scene_.driver();
    d.typeText("ignored");
    EXPECT_EQ(field_->getText(), "");
    EXPECT_TRUE(placeholder_->object()->isActiveSelf());
    d.click("Canvas/InputName");
    EXPECT_TRUE(field_->isFocused());
    d.typeText("<b>Ян</b>");
    EXPECT_EQ(text_->getPlainText(), "<b>Ян</b>");
    EXPECT_FALSE(placeholder_->object()->isActiveSelf());
    // Five backspaces remove the four characters of the closing tag and then the last letter,
    // which goes as a whole although it takes two bytes in UTF-8.
    Engine::UI::EventSystem::current()->backspace();
    Engine::UI::EventSystem::current()->backspace();
    Engine::UI::EventSystem::current()->backspace();
    Engine::UI::EventSystem::current()->backspace();
    Engine::UI::EventSystem::current()->backspace();
    d.step();
    EXPECT_EQ(field_->getText(), "<b>Я");
    d.click("Canvas/Elsewhere");
    EXPECT_FALSE(field_->isFocused());
}

TEST_F(InputFieldTest, SubmitHandsTheTextOverAndGivesUpTheFocus) {
    field_->activate();
    // The newline does not end up in the submitted text, and the line arrives once.
    scene_.driver().typeText("Anna\n");
    scene_.driver().submit();
    EXPECT_EQ(submitted_, (std::vector<std::string>{"Anna"}));
    EXPECT_FALSE(field_->isFocused());
    // A listener may take the focus back, as the console's command line does.
    field_->addSubmitListener([this](const std::string&) { field_->activate(); });
    field_->activate();
    scene_.driver().submit();
    EXPECT_TRUE(field_->isFocused());
    // The second listener records nothing, so two entries mean one per submit.
    EXPECT_EQ(submitted_.size(), 2u);
}

} // namespace
