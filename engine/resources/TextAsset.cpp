/*
 * Wraps any bytes as a text, keeping the stored form in the base class beside a cleaned copy.
 */
#include "engine/resources/TextAsset.h"

#include "engine/text/Utf8.h"

namespace Engine {

TextAsset::TextAsset(std::string path, std::filesystem::path filePath, std::string bytes)
    : Asset(kind, std::move(path), std::move(filePath), std::move(bytes)),
      text_(Utf8::sanitize(Utf8::skipByteOrderMark(getBytes()))) {}

// The error parameter is unnamed because this decode has no failing path: it always returns an
// asset.
std::shared_ptr<const TextAsset> TextAsset::decode(std::string path, std::filesystem::path filePath, std::string bytes,
                                                   std::string&) {
    return std::make_shared<const TextAsset>(std::move(path), std::move(filePath), std::move(bytes));
}

} // namespace Engine
