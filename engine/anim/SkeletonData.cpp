/*
 * Turns JSON descriptors into immutable skeleton records and keeps the parsed result for reuse.
 * load fetches the descriptor resource, asks the host's cache for data parsed from that same
 * descriptor, and otherwise parses and stores it. parse checks each value as it reads it and
 * throws at the first fault, so a caller gets a complete record or none; load turns that exception
 * into a log line and a null result. The checks on times, order and frame ranges are what
 * SkeletonAnimation relies on while stepping through events.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceDatabase.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace Engine::Anim {
namespace {

using Json = nlohmann::json;

// Never returns, which lets the callers dereference an iterator or convert a value right after the
// check that calls it.
[[noreturn]] void fail(const std::string& name, const std::string& fault) {
    throw std::runtime_error("Engine::Anim::SkeletonData::parse(): \"" + name + "\": " + fault);
}

// The where prefix places the fault in the message, such as the animation and event it lies in; it
// is empty for the root's own keys.
float number(const std::string& name, const Json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) fail(name, where + "\"" + key + "\" must be a number");
    double value = it->get<double>();
    if (!std::isfinite(value)) fail(name, where + "\"" + key + "\" must be finite");
    // A double beyond float's range does not convert to a float.
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        fail(name, where + "\"" + key + "\" is too large");
    }
    return static_cast<float>(value);
}

// A whole number within int's range; the JSON may hold any 64-bit one.
int wholeNumber(const std::string& name, const Json& value, const std::string& what) {
    // Unsigned values are compared as unsigned first, since one above the signed 64-bit range
    // would turn negative if read as std::int64_t and be reported or accepted wrongly. A value
    // written as 3.0 is a floating-point number to the library and is refused further down.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            fail(name, what + " is too large");
        }
        return static_cast<int>(value.get<std::uint64_t>());
    }
    if (!value.is_number_integer()) fail(name, what + " must be a whole number");
    const std::int64_t number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        fail(name, what + " is too large");
    }
    return static_cast<int>(number);
}

// A missing key, a value of another type and an empty string all give the same fault, so a
// returned text has at least one character.
std::string text(const std::string& name, const Json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string() || it->get<std::string>().empty()) {
        fail(name, where + "\"" + key + "\" must be a text that is not empty");
    }
    return it->get<std::string>();
}

} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::parse(std::string_view json, std::string name) {
    Json root;
    try {
        root = Json::parse(json);
    } catch (const Json::exception& e) {
        // A number beyond a double (1e400) is the library's out_of_range, not a parse error.
        fail(name, std::string("malformed JSON: ") + e.what());
    }
    if (!root.is_object()) fail(name, "the descriptor must be an object");
    // The constructor is private, which std::make_shared cannot reach, so the object is created
    // here with new. It stays mutable until it is returned as a pointer to const.
    std::shared_ptr<SkeletonData> data(new SkeletonData());
    data->name_ = name;
    data->width_ = number(name, root, "width", "");
    data->height_ = number(name, root, "height", "");
    if (data->width_ <= 0.0f || data->height_ <= 0.0f) fail(name, "width and height must be positive");
    // Must come before the animations, whose frame ranges are checked against the frame count read
    // here. Without a sprite the count stays 0.
    if (root.contains("sprite")) {
        data->spritePath_ = text(name, root, "sprite", "");
        float frames = number(name, root, "frameCount", "");
        // Read through number, so 8 and 8.0 both pass while 8.5 and 0 fail.
        if (frames < 1.0f || frames != std::floor(frames)) fail(name, "\"frameCount\" must be a positive whole number");
        // Checked as a float: float(INT_MAX) rounds up to 2^31, which no int holds.
        if (frames >= 2147483648.0f) fail(name, "\"frameCount\" is too large");
        data->frameCount_ = static_cast<int>(frames);
    }
    auto animations = root.find("animations");
    if (animations == root.end() || !animations->is_array()) fail(name, "\"animations\" must be an array");
    for (const Json& entry : *animations) {
        if (!entry.is_object()) fail(name, "every animation must be an object");
        Animation animation;
        animation.name = text(name, entry, "name", "");
        std::string where = "animation \"" + animation.name + "\": ";
        // Searches the animations stored so far; the current one is added only at the end of its
        // round, so it cannot match itself.
        if (data->findAnimation(animation.name)) fail(name, where + "defined twice");
        animation.duration = number(name, entry, "duration", where);
        if (animation.duration < 0.0f) fail(name, where + "\"duration\" must not be negative");
        if (auto frames = entry.find("frames"); frames != entry.end()) {
            if (!frames->is_array() || frames->size() != 2 || !(*frames)[0].is_number_integer() ||
                !(*frames)[1].is_number_integer()) {
                fail(name, where + "\"frames\" must be [first, last]");
            }
            animation.firstFrame = wholeNumber(name, (*frames)[0], where + "\"frames\"");
            animation.lastFrame = wholeNumber(name, (*frames)[1], where + "\"frames\"");
            // With a frameCount of 8, [0, 7] passes and [0, 8] fails. With no sprite the limit
            // becomes 1, so only [0, 0] is accepted, the same range an animation without "frames"
            // has.
            if (animation.firstFrame < 0 || animation.lastFrame < animation.firstFrame ||
                animation.lastFrame >= std::max(data->frameCount_, 1)) {
                fail(name, where + "\"frames\" lie outside the sprite strip");
            }
        }
        if (auto events = entry.find("events"); events != entry.end()) {
            if (!events->is_array()) fail(name, where + "\"events\" must be an array");
            for (const Json& e : *events) {
                if (!e.is_object()) fail(name, where + "every event must be an object");
                Event event;
                event.name = text(name, e, "name", where);
                event.time = number(name, e, "time", where + "event \"" + event.name + "\": ");
                // An event exactly at the duration is allowed; advanceTrack fires it before the
                // complete event of that pass.
                if (event.time < 0.0f || event.time > animation.duration) {
                    fail(name, where + "event \"" + event.name + "\" lies outside the animation");
                }
                if (auto value = e.find("int"); value != e.end()) {
                    event.intValue = wholeNumber(name, *value, where + "event \"" + event.name + "\": \"int\"");
                }
                if (e.contains("float")) event.floatValue = number(name, e, "float", where + "event \"" + event.name + "\": ");
                if (auto value = e.find("string"); value != e.end()) {
                    if (!value->is_string()) fail(name, where + "event \"" + event.name + "\": \"string\" must be a text");
                    event.stringValue = value->get<std::string>();
                }
                animation.events.push_back(std::move(event));
            }
            // The playback cursor stops at the first event that is not yet due, so an unsorted
            // list would hold back earlier events. The stable sort keeps events of equal time in
            // the descriptor's order.
            std::stable_sort(animation.events.begin(), animation.events.end(),
                             [](const Event& a, const Event& b) { return a.time < b.time; });
        }
        data->animations_.push_back(std::move(animation));
    }
    return data;
}

namespace {

// What the host parsed, by path, with the descriptor it came from: the database hands the same
// descriptor back at every scene load, and it is parsed once. A descriptor read anew (another
// host, or one past the database's cap) is parsed again.
class ParsedSkeletons {
public:
    // A hit needs the same descriptor object, not just the same path. The entry holds that
    // descriptor, so its address cannot be reused by a newer one while the entry exists.
    std::shared_ptr<const SkeletonData> find(std::string_view path, const SkeletonDescriptor* descriptor) {
        std::lock_guard lock(mutex_);
        auto it = parsed_.find(path);
        return it != parsed_.end() && it->second.first.get() == descriptor ? it->second.second : nullptr;
    }

    void keep(std::string_view path, std::shared_ptr<const SkeletonDescriptor> descriptor,
              std::shared_ptr<const SkeletonData> data) {
        std::lock_guard lock(mutex_);
        // Replaces the entry of an older descriptor for the path; data already handed out lives on
        // with its holders.
        parsed_.insert_or_assign(std::string(path), std::pair(std::move(descriptor), std::move(data)));
    }

private:
    // Guards the map alone. Parsing runs between find and keep with the lock free, so two callers
    // that miss together both parse and the later keep stays.
    std::mutex mutex_;
    std::map<std::string, std::pair<std::shared_ptr<const SkeletonDescriptor>, std::shared_ptr<const SkeletonData>>,
             std::less<>>
        parsed_;
};

} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view path) {
    auto descriptor = ResourceDatabase::load<SkeletonDescriptor>(path);
    if (!descriptor) return nullptr;
    HostServices* services = Host::currentServices();
    // Without current host services there is no cache, and each call parses anew.
    ParsedSkeletons* parsed = services ? &services->get<ParsedSkeletons>() : nullptr;
    if (parsed) {
        if (auto data = parsed->find(path, descriptor.get())) return data;
    }
    try {
        // The path serves as the record's name and therefore appears in the message of a parse
        // fault.
        auto data = parse(descriptor->getText(), std::string(path));
        // The descriptor is moved away only now, after parse has read its text. A faulty one never
        // gets here, so it is parsed and logged again at the next load.
        if (parsed) parsed->keep(path, std::move(descriptor), data);
        return data;
    } catch (const std::exception& e) {
        Log::error(e.what());
        return nullptr;
    }
}

// The result points into this record's own list, so the caller must keep the record alive as long
// as it uses the pointer, as TrackEntry does.
const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view name) const {
    for (const Animation& animation : animations_) {
        if (animation.name == name) return &animation;
    }
    return nullptr;
}

} // namespace Engine::Anim
