#pragma once

#include "engine/audio/Source.h"
#include "engine/ui/Driver.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/scenecontrollers/Victory.h"
#include "services/audio/Channel.h"
#include "services/audio/Manager.h"
#include "support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace TestSupport {

// A player's road over the real scenes: a level of the "Game" scene played to its victory by
// dragging its words over the ring, then the victory's Continue.
class LevelRoad : public GameSceneFixture {
protected:
    // Plays the active "Game" scene's level to its victory; false when it did not get there.
    bool winLevel(Engine::UI::Driver& driver) {
        runSettledFor(1.0f);
        auto* game = findOneRaw<GameController>();
        auto* ring = findOneRaw<Game::UI::Game::Letters>();
        if (!game || !ring || !game->getIsLevelLoaded()) {
            ADD_FAILURE() << "the game scene has no level on its ring";
            return false;
        }
        const auto words = game->getLevel().getCrossword().getWords();
        for (std::size_t i = 0; i < words.size(); ++i) {
            dragWord(driver, *ring, words[i].getWord());
            if (i + 1 < words.size()) runSettledFor(1.0f);
        }
        passOfferIfShown(driver);
        return runUntilActive("Victory");
    }

    // Taps the victory's Continue once it is up.
    bool pressContinue(Engine::UI::Driver& driver) {
        auto* victory = findOneRaw<Game::SceneControllers::Victory>();
        if (!victory) return false;
        if (!runUntilSettled([&] { return victory->getIsSceneShown(); })) {
            ADD_FAILURE() << "the victory was not shown";
            return false;
        }
        // Continue comes in after the title, at the latest after its timer, once a next background
        // being read is in.
        runSettledFor(Game::SceneControllers::Victory::nextButtonShowTimer + 0.5f);
        driver.clickAt(Engine::UI::Driver::centreOf(victory->getButtonNext().getRectTransform()));
        return true;
    }

    void tap(Engine::UI::Driver& driver, const Game::UI::Base& element) {
        driver.clickAt(Engine::UI::Driver::centreOf(element.getRectTransform()));
    }

    // The clip of the one music channel playing; null when none or more than one plays.
    std::shared_ptr<const Engine::Audio::Clip> playingMusic() {
        auto* audio = Game::Managers::Audio::Manager::getInstance();
        if (!audio) return nullptr;
        std::shared_ptr<const Engine::Audio::Clip> clip;
        int playing = 0;
        for (const auto* channel : audio->getMusicChannels()) {
            if (!channel->getIsPlaying()) continue;
            ++playing;
            if (channel->getAudioSource()) clip = channel->getAudioSource()->getClip();
        }
        return playing == 1 ? clip : nullptr;
    }
};

} // namespace TestSupport
