/*
 * Keeps the list of live coroutine frames, which lets a shutdown destroy those that never
 * finished, and reports exceptions that leave a task or flow. Frames enter through link and leave
 * through unlink when their promise is destroyed.
 */
#include "engine/core/Async.h"

#include "engine/core/Host.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// The list runs through nodes inside the promises themselves, so linking allocates nothing and
// can't fail.
CoroutineFrames::Node* head = nullptr;
std::size_t count = 0;
std::uint64_t currentGeneration = 0;

} // namespace

void CoroutineFrames::link(Node* node) noexcept {
    node->prev = nullptr;
    node->next = head;
    if (head) head->prev = node;
    head = node;
    ++count;
}

void CoroutineFrames::unlink(Node* node) noexcept {
    // An empty handle marks a node that isn't linked, which makes a second unlink harmless to the
    // list and the count.
    if (!node->handle) return;
    if (node->prev) node->prev->next = node->next;
    else if (head == node) head = node->next;
    if (node->next) node->next->prev = node->prev;
    node->prev = node->next = nullptr;
    node->handle = {};
    --count;
}

std::uint64_t CoroutineFrames::generation() noexcept { return currentGeneration; }

void CoroutineFrames::destroyAll() noexcept {
    // Raised before any frame goes, so a task completed by a destructor below finds its
    // continuation outdated and resumes nothing.
    ++currentGeneration;
    // Destroying a frame unlinks it; its locals may release other frames' states, never resume them.
    while (head) {
        std::coroutine_handle<> handle = head->handle;
        handle.destroy();
    }
}

std::size_t CoroutineFrames::liveCount() noexcept { return count; }

namespace {

// The exception's text; empty for one that is no std::exception.
std::string describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return {};
    }
}

void logUnhandled(const std::string& text, const char* where) {
    Log::exception(std::string("Unhandled exception in ") + where + (text.empty() ? "" : ": " + text));
}

} // namespace

void Detail::logEscapedException(std::exception_ptr error, const char* where) noexcept {
    try {
        logUnhandled(describe(error), where);
    } catch (...) {
    }
}

void Detail::reportEscapedFlowException(std::exception_ptr error, std::shared_ptr<Object> object) noexcept {
    try {
        std::string text = describe(error);
        // Logged before the host is told, since the text is moved away in that call.
        logUnhandled(text, "a flow");
        if (Host* host = Host::current()) host->reportFlowFailure(std::move(text), std::move(object));
    } catch (...) {
    }
}

} // namespace Engine
