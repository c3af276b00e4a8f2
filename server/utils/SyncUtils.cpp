/*
 * Sends the player's whole progress to the server, one upload at a time. syncAsync puts each
 * request into the one waiting Pending of the shared State and starts drive if nothing runs. drive
 * takes that Pending, lets uploadAsync collect the values through buildParameters and send them,
 * answers the waiters, and repeats until no request is waiting. The state has no lock and relies
 * on calls coming from the main thread.
 */
#include "server/utils/SyncUtils.h"

#include "data/internaldata/Manager.h"
#include "data/internaldata/PlayerFields.h"
#include "data/save/Manager.h"
#include "data/utils/StrUtils.h"
#include "data/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "server/connection/Front.h"
#include "server/connection/setdata/Function.h"
#include "server/connection/setdata/ValueTable.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::Utils {
namespace {

using Model = Managers::InternalData::Manager;
using Managers::Connection::Front;
constexpr const char* owner = "Utils.SyncUtils";

// The uploads asked for while one runs, and whoever waits for them.
struct Pending {
    bool isWithoutSyncMark = true;
    std::vector<Engine::AsyncSource<bool>> waiters;
};

struct State {
    bool isRunning = false;
    // A host shutdown frees a suspended run; a run of an earlier generation is over.
    std::uint64_t generation = 0;
    std::optional<Pending> next;
};

State& state() {
    static State instance;
    return instance;
}

// A freed coroutine never reaches the line in drive that clears isRunning, so without this check
// later requests would queue behind a run that no longer exists. The requests queued behind it are
// dropped as well.
void forgetFreedRun(State& s) {
    if (s.isRunning && s.generation != Engine::CoroutineFrames::generation()) {
        s.isRunning = false;
        s.next.reset();
    }
}

const Model& model() {
    const auto* m = Model::getInstance();
    if (!m) throw std::logic_error(std::string(owner) + ": the player model does not exist");
    return *m;
}

std::shared_ptr<Managers::Save::Entity> requireEntity(std::shared_ptr<Managers::Save::Entity> entity) {
    if (!entity) throw std::logic_error(std::string(owner) + ": the save files are not loaded");
    return entity;
}

void addFields(SyncUtils::Parameters& values, const Model& m, Managers::InternalData::PlayerFields::Section section) {
    Managers::InternalData::PlayerFields::forEach(section, [&values, &m](const auto& field) {
        values.emplace_back(field.serverName, Managers::InternalData::PlayerFields::toText(field.get(m)));
    });
}

// The ending is the language suffix of the names, so "pool" read with "En" goes out as
// levelPoolEn. A text that is not stored is sent as empty, which keeps the number of values fixed.
void addLevel(SyncUtils::Parameters& values, const Managers::Save::Entity& level, const std::string& ending) {
    values.emplace_back("levelPool" + ending, StrUtils::toString(level.getInt("pool")));
    values.emplace_back("level" + ending, StrUtils::toString(level.getInt("number")));
    values.emplace_back("openedWords" + ending, level.getString("openedWords").value_or(""));
    values.emplace_back("openedLetters" + ending, level.getString("openedLetters").value_or(""));
    values.emplace_back("openedAdditionalWords" + ending, level.getString("openedAdditionalWords").value_or(""));
    values.emplace_back("isLevelsPassed" + ending, StrUtils::toString(level.getBool("isLevelsPassed")));
    values.emplace_back("openedCrosswordWordDescs" + ending, level.getString("openedCrosswordWordDescs").value_or(""));
    values.emplace_back("openedAdditionalWordDescs" + ending, level.getString("openedAdditionalWordDescs").value_or(""));
    values.emplace_back("experience" + ending, StrUtils::toString(level.getInt("experience")));
}

void addDailyWord(SyncUtils::Parameters& values, const Managers::Save::Entity& dailyWord, const std::string& ending) {
    const std::string stored = dailyWord.getString("time").value_or("");
    // If the read below throws, the assignment does not happen and time keeps its default value,
    // which is then sent.
    Types::DateTime time;
    try {
        time = TimeUtils::fromCrossTimeStampString(stored);
    } catch (const std::exception& e) {
        // One damaged date must not hold back the whole upload.
        Engine::Log::error(std::string(owner) + ": the saved \"dailyWordTime" + ending + "\" is not a cross time stamp (" +
                           e.what() + "); the earliest date is sent");
    }
    values.emplace_back("dailyWordTime" + ending, TimeUtils::toCrossTimeStampString(time));
    values.emplace_back("dailyWord" + ending, dailyWord.getString("word").value_or(""));
    values.emplace_back("dailyWordOpenedLetters" + ending, dailyWord.getString("openedLetters").value_or(""));
}

} // namespace

bool SyncUtils::getIsRunning() {
    State& s = state();
    forgetFreedRun(s);
    return s.isRunning;
}

SyncUtils::Parameters SyncUtils::buildParameters() {
    const Model& m = model();
    auto* saves = Managers::Save::Manager::getInstance();
    if (!saves) throw std::logic_error(std::string(owner) + ": the save manager does not exist");
    // All four entities are checked before any value is added, so a missing save file fails the
    // upload with nothing sent.
    auto levelEn = requireEntity(saves->getLevelEntity("en"));
    auto levelRu = requireEntity(saves->getLevelEntity("ru"));
    auto dailyWordEn = requireEntity(saves->getDailyWordEntity("en"));
    auto dailyWordRu = requireEntity(saves->getDailyWordEntity("ru"));

    Parameters values;
    values.reserve(Managers::Connection::SetData::ValueTable::count);
    values.emplace_back("languageID", m.getLanguageID());
    addFields(values, m, Managers::InternalData::PlayerFields::Section::profile);
    addLevel(values, *levelEn, "En");
    addLevel(values, *levelRu, "Ru");
    addFields(values, m, Managers::InternalData::PlayerFields::Section::tutorials);
    addDailyWord(values, *dailyWordEn, "En");
    addDailyWord(values, *dailyWordRu, "Ru");
    return values;
}

// With isWithoutSyncMark this function leaves the stored mark alone whatever the outcome.
// Otherwise it clears the mark after a confirmed upload or a permanent refusal; other failures
// keep it, so the upload is still owed.
Engine::Async<bool> SyncUtils::uploadAsync(bool isWithoutSyncMark) {
    Engine::Async<Managers::Connection::SetData::Function::Result> sending =
        Managers::Connection::SetData::Function::callAsync(buildParameters(), 0.0f);
    Managers::Connection::SetData::Function::Result result = co_await sending;
    if (!result.checkSuccess()) {
        if (!isWithoutSyncMark && Managers::Connection::SetData::Function::checkIsPermanentRefusal(result)) {
            Engine::Log::error(std::string(owner) + ": the server refused the full upload for good (" +
                               result.getErrorMessage() + "); it is no longer owed");
            Engine::Async<void> clearing = Front::setIsNeedSyncAsync(false);
            co_await clearing;
        }
        co_return false;
    }
    // Answered from the device: nothing reached the server, the upload is still owed.
    if (result.isLocalAnswer || !Front::getIsOnline()) co_return false;
    if (!isWithoutSyncMark) {
        Engine::Async<void> clearing = Front::setIsNeedSyncAsync(false);
        co_await clearing;
    }
    co_return true;
}

Engine::Flow SyncUtils::drive() {
    State& s = state();
    // Set before the first co_await, so that a request made during the upload is queued and does
    // not start a second drive.
    s.isRunning = true;
    s.generation = Engine::CoroutineFrames::generation();
    while (s.next) {
        Pending run = std::move(*s.next);
        // A moved-from optional still holds a value, so next must be emptied by hand or the loop
        // would run again. Requests made from here on form a new Pending, served by a later turn
        // with fresh values.
        s.next.reset();
        std::exception_ptr failure;
        bool isSent = false;
        try {
            Engine::Async<bool> uploading = uploadAsync(run.isWithoutSyncMark);
            isSent = co_await uploading;
        } catch (...) {
            // The failure is kept for the waiters, so one failed upload neither ends the loop nor
            // leaves later requests unserved.
            failure = std::current_exception();
        }
        // A waiter resumed here may ask for another upload: the loop takes it.
        for (auto& waiter : run.waiters) {
            if (failure) waiter.setException(failure);
            else waiter.setValue(isSent);
        }
    }
    // Cleared only once the waiters are answered and next is empty; a request made by a resumed
    // waiter therefore joins the loop instead of starting a nested run.
    s.isRunning = false;
}

Engine::Async<bool> SyncUtils::syncAsync(bool isWithoutSyncMark) {
    State& s = state();
    forgetFreedRun(s);
    Engine::AsyncSource<bool> waiter;
    Engine::Async<bool> task = waiter.task();
    // Requests that arrive while one is waiting share a single run. If true is waiting and false
    // arrives, the run uses false and handles the mark; true and true stay true.
    if (s.next) {
        // Handle the mark when any caller asked for it.
        s.next->isWithoutSyncMark = s.next->isWithoutSyncMark && isWithoutSyncMark;
    } else {
        s.next.emplace();
        s.next->isWithoutSyncMark = isWithoutSyncMark;
    }
    s.next->waiters.push_back(waiter);
    // The request must be queued before this call, since drive loops only while next holds one.
    if (!s.isRunning) drive();
    return task;
}

} // namespace Korvalin::Lumetria::Game::Utils
