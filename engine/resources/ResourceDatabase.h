#pragma once

#include "engine/resources/Asset.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/ResourceFailure.h"
#include "engine/resources/ResourceRequest.h"
#include "engine/resources/SkeletonDescriptor.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/TextAsset.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

// The game's shipped content by path, from the resources folder (Settings::resourcesPath). A
// path names a file without its extension; the asset type asked for picks the extension:
// "Levels/EN/1" is Levels/EN/1.txt as a TextAsset, .png as a Sprite, .json as a
// SkeletonDescriptor, .ogg or .wav as an AudioClip. Paths stay inside the folder: one with a
// ".." part, an absolute one or one with a backslash is refused with a logged error.
//
// A missing resource (or one of another kind) and a path that names a folder give none without
// a log, since callers may have a fallback and say what was missing in their own terms; a file
// over the size cap, one that cannot be read or whose content is not of its kind gives none
// with a logged error. Every failure carries its ResourceFailure, path and reason.
//
// Textures, skeleton descriptors, texts and sound clips once decoded stay with the running host by the file
// they came from, up to a total size: loading them again gives the same shared asset without
// reading the file. A failed load is not kept and is tried afresh.
class ResourceDatabase {
public:
    // A resource file larger than this is refused unread.
    static constexpr std::uintmax_t maxFileBytes = 16u * 1024u * 1024u;
    // Past this many bytes of kept files, further ones are decoded anew at each load.
    static constexpr std::uintmax_t maxCachedBytes = 4u * maxFileBytes;

    template <typename T>
    struct Result {
        std::shared_ptr<const T> asset;
        // Set when there is no asset.
        std::optional<ResourceFailure> failure;
    };

    // Reads on the calling thread.
    template <typename T>
    static Result<T> tryLoad(std::string_view path) {
        Loaded loaded = loadKind(path, T::kind, T::extensions);
        return {std::dynamic_pointer_cast<const T>(std::move(loaded.asset)), std::move(loaded.failure)};
    }
    template <typename T>
    static std::shared_ptr<const T> load(std::string_view path) {
        return tryLoad<T>(path).asset;
    }

    // Reads on a worker thread; the request completes on the main thread in a later frame
    // (the host drains Dispatcher::main() each frame).
    template <typename T>
    static std::shared_ptr<ResourceRequest<T>> loadAsync(std::string_view path) {
        auto request = std::make_shared<ResourceRequest<T>>(std::string(path));
        startAsync(request, T::kind, T::extensions);
        return request;
    }

    static std::shared_ptr<const TextAsset> loadText(std::string_view path) { return load<TextAsset>(path); }
    static std::shared_ptr<const Sprite> loadSprite(std::string_view path) { return load<Sprite>(path); }

    // False, with a logged error, for a path that could leave the resources folder.
    static bool checkPath(std::string_view path);
    // The file a path of that kind names, when it exists.
    static std::optional<std::filesystem::path> findFile(std::string_view path, std::span<const char* const> extensions);

    // Blocks until every worker read has been handed to the main thread's dispatcher (the
    // completions themselves run at the next drain). For tests and orderly shutdown.
    static void waitForPendingLoads();
    static std::size_t getPendingLoadCount();

private:
    struct Loaded {
        std::shared_ptr<const Asset> asset;
        std::optional<ResourceFailure> failure;
    };
    static std::variant<std::string, ResourceFailure> locate(std::string_view path,
                                                           std::span<const char* const> extensions);
    static Loaded loadKind(std::string_view path, AssetKind kind, std::span<const char* const> extensions);
    static void startAsync(std::shared_ptr<ResourceRequestBase> request, AssetKind kind,
                           std::span<const char* const> extensions);
    static void deliver(std::shared_ptr<ResourceRequestBase> request, std::shared_ptr<const Asset> asset,
                        std::optional<ResourceFailure> failure);
};

} // namespace Engine
