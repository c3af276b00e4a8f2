/*
 * Sorts a track's keys by time once and then samples them by binary search, blending the two
 * neighbours.
 */
#include "engine/anim/Track.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Anim {

Track::Track(std::string path, Property property, std::vector<Key> keys)
    : path_(std::move(path)), property_(property), keys_(std::move(keys)) {
    // sample reads the first and last key unchecked, so an empty list is refused here.
    if (keys_.empty()) throw std::invalid_argument("Engine::Anim::Track: a track needs at least one key");
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Track::Value Track::sample(float time) const {
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The two returns above ensure a key on either side of the time.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    if (property_ == Property::active || b.time <= a.time) return a.value;
    // Keys at 1 and 3 sampled at 1.5 give 0.25, a quarter of the way from a to b.
    float k = (time - a.time) / (b.time - a.time);
    Value out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * k;
    return out;
}

} // namespace Engine::Anim
