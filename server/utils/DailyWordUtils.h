#pragma once

#include "common/LetterString.h"
#include "engine/core/Async.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace Korvalin::Lumetria::Game::Utils::DailyWordUtils {

// The words the daily word is drawn from, each with its meaning.
using WordList = std::unordered_map<Common::LetterString, std::string>;

// Loads the list at path (see ResourcePathUtils::getDailyWordsPath) in the background and reads
// it on the main thread. The task fails with std::runtime_error for a missing resource and
// with FormatException for malformed content.
Engine::Async<WordList> loadFromDatabaseAsync(std::string path);

// Reads "word=meaning" lines of a decoded text: empty lines dropped; each line cut at every
// "=" with empty pieces dropped; the word is piece 0 trimmed (case kept), the meaning piece 1
// trimmed (so it ends at its first "="). A line without two pieces, or a repeated word, throws
// FormatException.
WordList readList(std::string_view text);

} // namespace Korvalin::Lumetria::Game::Utils::DailyWordUtils
