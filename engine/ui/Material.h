#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine::UI {

// How a graphic is drawn: a shader id the window knows ("UI/Default", "UI/LinearGradient")
// and named colour and float properties. Copyable, so an element can own a tinted copy.
class Material {
public:
    explicit Material(std::string shader = "UI/Default") : shader_(std::move(shader)) {}

    const std::string& getShader() const { return shader_; }

    void setColor(const std::string& name, Color value);
    std::optional<Color> getColor(const std::string& name) const;
    void setFloat(const std::string& name, float value);
    std::optional<float> getFloat(const std::string& name) const;

private:
    std::string shader_;
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, float>> floats_;
};

} // namespace Engine::UI
