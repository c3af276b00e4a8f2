/*
 * Installs a source behind Common::Random that hands out the script front to back, and puts the
 * previous source back at the end, so nested scripts must end in reverse order.
 */
#pragma once

#include "common/Random.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

namespace TestSupport {

// Makes Common::Random answer a script of draws for one test and records the ranges asked.
// Running out of script fails the test.
class ScriptedRandom {
public:
    struct Draw {
        int min;
        int max;
        bool operator==(const Draw&) const = default;
    };

    explicit ScriptedRandom(std::vector<int> script) : script_(script.begin(), script.end()) {
        // The source captures this, so the object must stay in place while installed; a copy would
        // not be the one answering.
        previous_ = Korvalin::Common::Random::setSource([this](int min, int max) {
            draws_.push_back({min, max});
            if (script_.empty()) {
                // The failure is non-fatal and min is returned, so the code under test carries on
                // with a value from the range it asked for.
                ADD_FAILURE() << "a draw in [" << min << ", " << max << ") beyond the script";
                return min;
            }
            int value = script_.front();
            script_.pop_front();
            return value;
        });
    }
    ~ScriptedRandom() { Korvalin::Common::Random::setSource(std::move(previous_)); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    const std::vector<Draw>& draws() const { return draws_; }
    std::size_t left() const { return script_.size(); }

private:
    std::deque<int> script_;
    std::vector<Draw> draws_;
    Korvalin::Common::Random::Source previous_;
};

} // namespace TestSupport
