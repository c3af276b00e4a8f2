/*
 * Checks the lifetime of per-host services: one instance per type, made on first use, destroyed
 * newest first and never carried over to the next host. The container is tested directly with two
 * recording types, and the engine's own services through their static accessors, which resolve to
 * the current host. Hosts therefore live in nested blocks or one after another, and the last test
 * needs that none is left over.
 */
#include "engine/core/HostServices.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/Device.h"
#include "engine/audio/Source.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/core/Worker.h"
#include "engine/text/FontLibrary.h"
#include "support/SilentAudio.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Records its own end, to see the order in which the services go.
struct Recorder {
    // The log is kept by reference and written from the destructor, so it has to be declared
    // before the container that owns the recorder.
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    ~Recorder() { log_.push_back(name_); }
    std::vector<std::string>& log_;
    std::string name_;
};
// Two types with the same body, because instances are told apart by type and not by arguments.
struct First : Recorder {
    using Recorder::Recorder;
};
struct Second : Recorder {
    using Recorder::Recorder;
};

TEST(HostServices, OneInstancePerTypeMadeOnFirstUseAndGoneNewestFirst) {
    std::vector<std::string> log;
    {
        Engine::HostServices services;
        EXPECT_EQ(services.find<First>(), nullptr);
        First& first = services.get<First>(log, "first");
        services.get<Second>(log, "second");
        // The arguments of a later call are dropped: "ignored" never reaches the log when the
        // services end.
        EXPECT_EQ(&services.get<First>(log, "ignored"), &first);
        EXPECT_EQ(services.find<First>(), &first);
        EXPECT_EQ(services.size(), 2u);
    }
    // A worker made after the dispatcher it posts to goes first, like Second here.
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
}

// Each row changes one service's state in a first host and reads it in a second one.
struct SharedStateCase {
    const char* service;
    std::function<void(Engine::Host&)> change;
    // Takes no host, since the static accessors find the current one.
    std::function<bool()> isFresh;
};

TEST(HostServices, TwoHostsInARowShareNoServiceState) {
    const SharedStateCase cases[] = {
        {"animation system",
         [](Engine::Host&) { Engine::Anim::AnimationSystem::get().step(0.1f); },
         [] { return Engine::Anim::AnimationSystem::get().getStepCount() == 0; }},
        {"font library", [](Engine::Host&) { Engine::FontLibrary::get().setDirectory("/nowhere"); },
         [] { return Engine::FontLibrary::get().getDirectory() == Engine::FontLibrary::defaultDirectory; }},
    };
    for (const SharedStateCase& c : cases) {
        {
            Engine::Host first;
            c.change(first);
            // Without this check a change that had no effect would let the second half pass for
            // nothing.
            EXPECT_FALSE(c.isFresh()) << c.service << " did not change in the first host";
        }
        Engine::Host second;
        EXPECT_TRUE(c.isFresh()) << c.service << " kept the first host's state";
    }
}

TEST(HostServices, AShutDownHostsServicesAreGoneAndNoneIsMadeAgain) {
    Engine::Host host;
    // Atomic because the worker's thread writes it.
    std::atomic<bool> isWritten = false;
    Engine::Worker::io().post([&isWritten] { isWritten = true; });
    auto source = Engine::Object::create("Music")->addComponent<Engine::Audio::Source>();
    source->setClip(TestSupport::SilentAudio::clip(1.0));
    source->play();
    ASSERT_TRUE(source->isPlaying());
    EXPECT_NE(Engine::Host::currentServices(), nullptr);
    host.shutdown();
    // A source kept past its host lost its voice with the device.
    EXPECT_FALSE(source->isPlaying());
    // The worker finished what it was given before its thread was joined.
    EXPECT_TRUE(isWritten);
    EXPECT_EQ(host.services().size(), 0u);
    EXPECT_EQ(Engine::Host::currentServices(), nullptr);
    EXPECT_EQ(Engine::Audio::Device::current(), nullptr);
    EXPECT_THROW(Engine::Anim::AnimationSystem::get(), std::logic_error);
    // The refused access above must not leave a new entry behind.
    EXPECT_EQ(host.services().size(), 0u);
}

TEST(HostServices, WithoutAHostAServiceIsRefusedByName) {
    // A host left over from an earlier test would make the service instead of refusing it.
    ASSERT_EQ(Engine::Host::current(), nullptr);
    try {
        Engine::Worker::io();
        FAIL() << "a worker was made without a host";
    } catch (const std::logic_error& error) {
        // Looks for the start of a qualified type name, so the error says which service was asked
        // for.
        EXPECT_NE(std::string(error.what()).find("Engine::"), std::string::npos) << error.what();
    }
    EXPECT_EQ(Engine::Audio::Device::current(), nullptr);
}

} // namespace
