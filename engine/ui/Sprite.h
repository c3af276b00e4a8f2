#pragma once

#include <string>

namespace Engine::UI {

// A picture an image shows: its resource name, the file the window loads its pixels from
// (empty for a picture made in code, which the window draws as a plain fill), and its size in
// pixels, which headless layout needs.
class Sprite {
public:
    Sprite(std::string name, int width, int height, std::string filePath = {})
        : name_(std::move(name)), filePath_(std::move(filePath)), width_(width), height_(height) {}

    const std::string& getName() const { return name_; }
    const std::string& getFilePath() const { return filePath_; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // Width / height; 0 for a picture without height.
    float getAspect() const { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 0.0f; }

private:
    std::string name_;
    std::string filePath_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace Engine::UI
