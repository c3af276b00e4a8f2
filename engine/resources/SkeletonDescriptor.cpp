/*
 * Turns a file's bytes into a shared descriptor once they pass as JSON; the parse result itself is
 * not kept.
 */
#include "engine/resources/SkeletonDescriptor.h"

#include "engine/text/Utf8.h"

#include <nlohmann/json.hpp>

namespace Engine {

// The base class is built first and takes the bytes, so text_ has to come from getBytes(): the
// parameter has been moved from by then.
SkeletonDescriptor::SkeletonDescriptor(std::string path, std::filesystem::path filePath, std::string bytes)
    : Asset(kind, std::move(path), std::move(filePath), std::move(bytes)),
      text_(Utf8::skipByteOrderMark(getBytes())) {}

std::shared_ptr<const SkeletonDescriptor> SkeletonDescriptor::decode(std::string path, std::filesystem::path filePath,
                                                                     std::string bytes, std::string& error) {
    if (!nlohmann::json::accept(Utf8::skipByteOrderMark(bytes))) {
        error = "is not well-formed JSON";
        return nullptr;
    }
    return std::make_shared<const SkeletonDescriptor>(std::move(path), std::move(filePath), std::move(bytes));
}

} // namespace Engine
