#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Anim {

// One animated property of a clip, on the animator's own object (empty path) or on a child
// addressed by a path of names ("Label", "Frame/Icon"). Keys hold up to four floats: alpha
// uses one, local scale x, y (and z), offset x and y, active one (0 or 1, stepped), colour
// r, g, b, a. Between keys values are linear; before the first and after the last they hold.
// Alpha goes to the target's canvas group, or its renderer alpha when it has no group;
// colour to its graphic; scale to its rectangle; the offset of the animator's own object is
// read by the element (Animator::getOffset).
class Track {
public:
    enum class Property : std::uint8_t { alpha, localScale, offset, active, color };
    using Value = std::array<float, 4>;
    struct Key {
        float time = 0.0f;
        Value value{};
    };

    Track(std::string path, Property property, std::vector<Key> keys);

    const std::string& getPath() const { return path_; }
    Property getProperty() const { return property_; }
    const std::vector<Key>& getKeys() const { return keys_; }
    Value sample(float time) const;

private:
    std::string path_;
    Property property_;
    std::vector<Key> keys_;
};

} // namespace Engine::Anim
