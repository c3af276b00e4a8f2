#pragma once

#include "engine/audio/AudioFileInfo.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine::Audio {

// A sound or piece of music: the file's bytes (WAV or Ogg Vorbis) and what its headers say,
// its length above all. Backends decode the bytes when they first play the clip.
class Clip : public std::enable_shared_from_this<Clip> {
public:
    // Throws std::runtime_error naming the header parser and the fault when the bytes are
    // neither WAV nor Ogg Vorbis.
    static std::shared_ptr<const Clip> fromBytes(std::string name, std::string bytes);
    // The resource "Sounds/Click" (resources/Sounds/Click.ogg or .wav); none when it is
    // missing, and none with a logged error when it is not a clip the game can play.
    static std::shared_ptr<const Clip> load(std::string_view path);

    const std::string& getName() const { return name_; }
    const std::string& getBytes() const { return *bytes_; }
    const AudioFileInfo& getInfo() const { return info_; }
    // Seconds.
    double getLength() const { return info_.getLength(); }

private:
    Clip(std::string name, std::shared_ptr<const std::string> bytes, AudioFileInfo info)
        : name_(std::move(name)), bytes_(std::move(bytes)), info_(info) {}

    std::string name_;
    // A loaded clip shares the bytes the resource database keeps rather than copying them.
    std::shared_ptr<const std::string> bytes_;
    AudioFileInfo info_;
};

} // namespace Engine::Audio
