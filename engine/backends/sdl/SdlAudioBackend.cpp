/*
 * Plays clips on SDL_mixer channels and keeps a list of voices that ties each voice id to its
 * channel and its timing. Starting a voice finds or decodes the clip's chunk, takes a free channel
 * and adds an entry; later calls look the entry up by id and do nothing, or give 0, when it is
 * gone. A finished voice keeps its channel until update reports it or stop removes it, so update
 * has to run regularly.
 */
#include "engine/backends/sdl/SdlAudioBackend.h"

#include "engine/audio/Clip.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

namespace Engine::Audio {
namespace {

constexpr int initialChannels = 32;

// Gains outside 0 to 1 are clamped, then scaled to the mixer's 0 to 128 and rounded: 0.3 gives
// 38.4, so 38.
int toMixVolume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

double seconds(std::uint64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// ALSA's error handler, as its library calls it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// While SDL looks for a sound device, ALSA writes its own lines to stderr (nine on a machine
// without a sound card) ahead of our one warning. Its handler is replaced through the library
// SDL loads itself, so nothing links ALSA and a system without it is left as it is. The
// library stays loaded: SDL's own load then finds it with the quiet handler in place.
void quietAlsa() {
    // A static's initialiser runs once, so however often create is called the handler is set a
    // single time.
    static const bool quiet = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!alsa) return false;
        auto setHandler = reinterpret_cast<int (*)(AlsaErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
        return setHandler && setHandler(&ignoreAlsaError) == 0;
    }();
    (void)quiet;
}

} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::create() {
    // Has to come before the audio subsystem starts, because that is when SDL looks for devices.
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("Engine::Audio::SdlAudioBackend: no audio device, sounds stay silent: ") + SDL_GetError());
        return nullptr;
    }
    // Not fatal: the backend still opens, and clips in other formats can play.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        Log::warning(std::string("Engine::Audio::SdlAudioBackend: Ogg Vorbis decoding unavailable: ") + Mix_GetError());
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::warning(std::string("Engine::Audio::SdlAudioBackend: no audio device, sounds stay silent: ") + Mix_GetError());
        // Undoes the two earlier steps, since no object exists yet whose destructor would.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may run at another rate or channel count than was asked for, and clip lengths are
    // worked out from the real values.
    Mix_QuerySpec(&frequency, &format, &channels);
    int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(frequency, channels, bytesPerSample));
}

SdlAudioBackend::SdlAudioBackend(int frequency, int channels, int bytesPerSample)
    : frequency_(frequency), outputChannels_(channels), bytesPerSample_(bytesPerSample) {
    allocatedChannels_ = Mix_AllocateChannels(initialChannels);
    voices_.reserve(initialChannels);
}

SdlAudioBackend::~SdlAudioBackend() {
    // Channels stop before their chunks are freed, and the chunks are freed while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    for (Decoded& d : decoded_) Mix_FreeChunk(d.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The returned pointer points into decoded_ and holds only until the next decode, which may erase
// entries or move them. The weak pointer lets a clip go away while its chunk is cached.
SdlAudioBackend::Decoded* SdlAudioBackend::decode(const std::shared_ptr<const Clip>& clip) {
    // Chunks of clips nobody holds any more go first (none of them can be playing).
    for (auto it = decoded_.begin(); it != decoded_.end();) {
        if (it->clip.expired()) {
            Mix_FreeChunk(it->chunk);
            it = decoded_.erase(it);
        } else {
            ++it;
        }
    }
    for (Decoded& d : decoded_) {
        if (d.clip.lock() == clip) return &d;
    }
    const std::string& bytes = clip->getBytes();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the mixer close the stream, whether or not loading succeeds.
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) {
        Log::error("Engine::Audio::SdlAudioBackend: cannot decode \"" + clip->getName() + "\": " + Mix_GetError());
        return nullptr;
    }
    // The mixer converts a chunk to the output format as it loads, so its byte count gives its
    // length: at 44100 Hz, 2 channels and 2 bytes a sample, 88200 bytes last 88200 / 176400 = 0.5
    // seconds.
    double bytesPerSecond = static_cast<double>(frequency_) * outputChannels_ * bytesPerSample_;
    decoded_.push_back({clip, chunk, bytesPerSecond > 0.0 ? chunk->alen / bytesPerSecond : 0.0});
    return &decoded_.back();
}

double SdlAudioBackend::getDecodedLength(const std::shared_ptr<const Clip>& clip) {
    Decoded* d = clip ? decode(clip) : nullptr;
    return d ? d->length : 0.0;
}

int SdlAudioBackend::freeChannel() {
    for (int channel = 0; channel < allocatedChannels_; ++channel) {
        // A channel that has gone silent may still belong to a voice update has not reported.
        // Reusing it would make that old voice seem to play on, and its end would be missed.
        bool isOurs = std::any_of(voices_.begin(), voices_.end(), [channel](const Voice& v) { return v.channel == channel; });
        if (!isOurs && Mix_Playing(channel) == 0) return channel;
    }
    // With all channels taken their number doubles, and the first new one is used: growing from 32
    // to 64 returns channel 32. If the mixer adds none, the result is -1.
    int first = allocatedChannels_;
    allocatedChannels_ = Mix_AllocateChannels(allocatedChannels_ * 2);
    return first < allocatedChannels_ ? first : -1;
}

VoiceId SdlAudioBackend::start(const std::shared_ptr<const Clip>& clip, bool isLoop, float gain) {
    if (!clip) return 0;
    Decoded* decoded = decode(clip);
    if (!decoded) return 0;
    int channel = freeChannel();
    if (channel < 0) {
        Log::error("Engine::Audio::SdlAudioBackend: no mixer channel for \"" + clip->getName() + "\"");
        return 0;
    }
    // Set before playing, so the sound does not begin at the volume left by the channel's previous
    // voice.
    Mix_Volume(channel, toMixVolume(gain));
    if (Mix_PlayChannel(channel, decoded->chunk, isLoop ? -1 : 0) < 0) {
        Log::error("Engine::Audio::SdlAudioBackend: cannot play \"" + clip->getName() + "\": " + Mix_GetError());
        return 0;
    }
    VoiceId id = nextId_++;
    // 0 is what start returns on failure, so the counter skips it when it wraps.
    if (nextId_ == 0) nextId_ = 1;
    Voice voice;
    voice.id = id;
    voice.channel = channel;
    voice.length = decoded->length;
    voice.startedAt = SDL_GetPerformanceCounter();
    voice.gain = gain;
    voice.isLoop = isLoop;
    voices_.push_back(voice);
    return id;
}

SdlAudioBackend::Voice* SdlAudioBackend::find(VoiceId voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == voices_.end() ? nullptr : &*it;
}

const SdlAudioBackend::Voice* SdlAudioBackend::find(VoiceId voice) const {
    return const_cast<SdlAudioBackend*>(this)->find(voice);
}

void SdlAudioBackend::pause(VoiceId voice) {
    Voice* v = find(voice);
    // A second pause must not move pausedAt, or the time already spent paused would count as
    // played.
    if (!v || v->isPaused) return;
    Mix_Pause(v->channel);
    v->isPaused = true;
    v->pausedAt = SDL_GetPerformanceCounter();
}

void SdlAudioBackend::resume(VoiceId voice) {
    Voice* v = find(voice);
    if (!v || !v->isPaused) return;
    Mix_Resume(v->channel);
    v->isPaused = false;
    v->pausedFor += SDL_GetPerformanceCounter() - v->pausedAt;
}

void SdlAudioBackend::stop(VoiceId voice) {
    Voice* v = find(voice);
    if (!v) return;
    // Copied first, because erasing the entry leaves v dangling. With the entry gone, update does
    // not report a stopped voice as ended.
    int channel = v->channel;
    std::erase_if(voices_, [voice](const Voice& x) { return x.id == voice; });
    Mix_HaltChannel(channel);
}

void SdlAudioBackend::setGain(VoiceId voice, float gain) {
    Voice* v = find(voice);
    if (!v) return;
    v->gain = gain;
    Mix_Volume(v->channel, toMixVolume(gain));
}

float SdlAudioBackend::getGain(VoiceId voice) const {
    const Voice* v = find(voice);
    // Asked of the mixer, so the answer is in its steps: a gain of 0.3 reads back as 38 / 128,
    // about 0.297.
    return v ? static_cast<float>(Mix_Volume(v->channel, -1)) / MIX_MAX_VOLUME : 0.0f;
}

double SdlAudioBackend::getPosition(VoiceId voice) const {
    const Voice* v = find(voice);
    if (!v) return 0.0;
    // While paused the clock stands still at pausedAt. A voice started at 0 s, paused from 2 s to
    // 5 s and asked at 6 s has played 3 s; with a 2 s clip that is position 1 when looping and 2
    // when not.
    std::uint64_t now = v->isPaused ? v->pausedAt : SDL_GetPerformanceCounter();
    double played = seconds(now - v->startedAt - v->pausedFor);
    if (v->isLoop) return v->length > 0.0 ? std::fmod(played, v->length) : 0.0;
    return std::min(played, v->length);
}

void SdlAudioBackend::update(double, std::vector<VoiceId>& ended) {
    // One look at each channel: the audio thread may finish one between two looks.
    std::erase_if(voices_, [&ended](const Voice& v) {
        bool hasEnded = !v.isPaused && Mix_Playing(v.channel) == 0;
        if (hasEnded) ended.push_back(v.id);
        return hasEnded;
    });
}

} // namespace Engine::Audio
