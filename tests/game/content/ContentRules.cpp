/*
 * Checks the game's content against its rules: levels, word meanings, the order of levels in a
 * series, the tournament table, text tables and pack descriptions. The checks take parsed data or
 * raw text and collect readable faults that begin with the caller's tag, so one run shows many
 * problems and an empty list means the rule holds. Words and rings are compared as counted
 * letters, and English meanings are first cut into lower-case senses that later passes classify by
 * their opening words. Two helpers at the end rebuild a level's text with a given number of hidden
 * words and hash bytes. Nothing is kept between calls except constant tables.
 */
#include "tests/game/content/ContentRules.h"

#include "data/localization/TextTable.h"
#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"

#include "common/Point2I.h"
#include "data/utils/ColorUtils.h"
#include "engine/text/Culture.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace ContentRules {

namespace {

using Korvalin::Common::LetterString;
using Korvalin::Common::Point2I;
using Korvalin::Common::CrosswordBase::Direction;
using Korvalin::Common::CrosswordBase::Order;
using Korvalin::Common::CrosswordBase::Word;

std::string quote(const std::string& s) { return "\"" + s + "\""; }

// The NFC test matters because letters are compared as strings: a decomposed letter would look the
// same on screen and yet match no tile.
bool isLowerNfc(const std::string& text) {
    // Both languages' lower-casing agree on the letters we ship; "ru" also covers Latin.
    return Engine::Unicode::isNfc(text) && Engine::Culture::toLower(text, "ru-RU") == text;
}

// Ill-formed UTF-8 counts as a blank too, so false means that the whole text decodes. An empty
// text gives false, which is why the ring check asks for the letter count separately.
bool hasBlank(const LetterString& text) {
    const std::string& s = text.toString();
    for (std::size_t i = 0; i < s.size();) {
        auto step = Engine::Utf8::next(s, i);
        if (step.isIllFormed || Engine::Unicode::isWhiteSpace(step.codePoint)) return true;
        i += step.length;
    }
    return false;
}

// Counts the letters, so repeats are kept: "letter" gives e 2, l 1, r 1, t 2.
std::map<std::string, int> tiles(const LetterString& text) {
    std::map<std::string, int> out;
    for (const auto& letter : text.getLetters()) ++out[letter];
    return out;
}

// A tile can be used once per word, so the counts are compared and not just the presence of a
// letter: the ring "tea" makes "eat" but not "teat", which needs two t. An empty word passes.
bool composable(const LetterString& word, const std::map<std::string, int>& ring) {
    for (const auto& [letter, count] : tiles(word)) {
        auto it = ring.find(letter);
        if (it == ring.end() || it->second < count) return false;
    }
    return true;
}

struct PointHash {
    std::size_t operator()(const Point2I& p) const noexcept {
        // x fills the upper 32 bits and y the lower. y goes through an unsigned type first,
        // because a negative y would otherwise sign-extend over the bits of x. Negative points do
        // occur as keys: checkLevel reports a letter outside the grid and still stores its cell.
        return std::hash<std::int64_t>()((static_cast<std::int64_t>(p.x) << 32) ^ static_cast<std::uint32_t>(p.y));
    }
};

// Line breaks are not among the characters removed; callers pass text already cut by splitLines,
// or a part of a single meaning. The result is a copy, so it does not depend on the lifetime of
// the view.
std::string trim(std::string_view s) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return std::string(s);
}

// The word a diminutive or derived word is made from, followed to its end (уголочек, уголок,
// угол); a word made from none is its own.
LetterString baseOf(LetterString word, const std::map<LetterString, LetterString>& diminutives) {
    // Remembers the words already followed, so a table that leads back to itself ends the loop.
    // With a made from b and b from a, the walk from a goes to b, back to a, and stops there.
    std::set<LetterString> seen;
    for (auto it = diminutives.find(word); it != diminutives.end() && seen.insert(word).second; it = diminutives.find(word)) {
        word = it->second;
    }
    return word;
}

} // namespace

// Accepts \n, \r and \r\n as one break each. Empty lines inside the text are kept, but a break at
// the very end adds no empty line: "a\r\n\nb\n" gives "a", "" and "b". Callers that address lines
// by index rely on the kept empty ones.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

// Works in two stages. The first looks at the ring and at the words one by one and fills a map of
// cells; the second judges the grid as a whole from that map and runs only if the first found
// nothing.
std::vector<std::string> checkLevel(const Korvalin::Common::LumetriaBase::Level& level, const std::string& tag) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& what) { faults.push_back(tag + ": " + what); };
    const auto& letters = level.getLetters();
    const auto& crossword = level.getCrossword();
    const auto& words = crossword.getWords();
    const auto size = crossword.getSize();

    if (letters.getLettersCount() == 0 || hasBlank(letters)) fault("ring has a blank or is empty");
    if (!isLowerNfc(letters.toString())) fault("ring not lower-case NFC");
    if (words.empty()) fault("no crossword words");
    const auto ring = tiles(letters);

    // Crossword and hidden words are counted in one map, so a word listed once in both places is a
    // fault as well as one listed twice in either.
    std::unordered_map<LetterString, int> seen;
    for (const auto& w : words) ++seen[w.getWord()];
    for (const auto& w : level.getAdditionalWords()) ++seen[w];
    for (const auto& [word, count] : seen) {
        if (count > 1) fault("word " + quote(word) + " twice");
    }

    // Cell -> (letter, indices of the words through it).
    std::unordered_map<Point2I, std::pair<std::string, std::vector<std::size_t>>, PointHash> cells;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word& w = words[i];
        const std::string name = quote(w.getWord());
        auto d = static_cast<int>(w.getDirection());
        auto o = static_cast<int>(w.getOrder());
        // The word is skipped before its letter positions are asked for, since those depend on
        // direction and order. Its cells are therefore missing from the map, which the return
        // before the grid checks allows for.
        if ((d != 0 && d != 1) || (o != 0 && o != 1)) {
            fault(name + " direction/order not 0 or 1");
            continue;
        }
        if (w.getWord().getLettersCount() < 3) fault(name + " shorter than 3");
        if (!isLowerNfc(w.getWord().toString())) fault(name + " not lower-case NFC");
        if (!composable(w.getWord(), ring)) fault(name + " cannot be composed from the ring");
        const auto wordLetters = w.getWord().getLetters();
        for (int k = 0; k < static_cast<int>(wordLetters.size()); ++k) {
            Point2I p = w.getLetterPos(k);
            if (p.x < 0 || p.y < 0 || p.x >= size.width || p.y >= size.height) {
                fault(name + " leaves the grid at " + p.toString());
            }
            // The first word through a cell sets its letter and later words are compared with it.
            // The index is added in either case, so the list names the words that meet there,
            // which the overlap and connection checks need.
            auto [it, added] = cells.try_emplace(p, wordLetters[static_cast<std::size_t>(k)], std::vector<std::size_t>{});
            if (!added && it->second.first != wordLetters[static_cast<std::size_t>(k)]) {
                fault("crossing at " + p.toString() + " disagrees");
            }
            it->second.second.push_back(i);
        }
    }
    for (const auto& w : level.getAdditionalWords()) {
        if (w.getLettersCount() < 3) fault("hidden " + quote(w) + " shorter than 3");
        if (!isLowerNfc(w.toString()) || hasBlank(w)) fault("hidden " + quote(w) + " not lower-case NFC");
        if (!composable(w, ring)) fault("hidden " + quote(w) + " cannot be composed from the ring");
    }
    // The grid checks depend on this return. They read reached[0], which needs at least one word,
    // and look up cells with at(), which would throw for a word skipped above because of its
    // direction.
    if (!faults.empty()) return faults;

    // Every run of two or more filled cells along a row or column must be exactly one word,
    // else words touch side by side or end to end and the grid shows a stray word.
    std::set<std::pair<int, std::set<std::pair<int, int>>>> spans;
    // A word is stored as its direction and its set of cells. Because a set has no reading order,
    // a word laid out backwards still equals the run found by walking forwards.
    for (const auto& w : words) {
        std::set<std::pair<int, int>> span;
        for (int k = 0; k < w.getWord().getLettersCount(); ++k) {
            Point2I p = w.getLetterPos(k);
            span.insert({p.x, p.y});
        }
        spans.insert({static_cast<int>(w.getDirection()), span});
    }
    for (int d = 0; d < 2; ++d) {
        const int dx = d == 0 ? 1 : 0;
        const int dy = d == 0 ? 0 : 1;
        for (const auto& [p, cell] : cells) {
            // A cell with a filled neighbour before it is not the start of a run. Skipping it
            // means a run is walked once, from its first cell, and compared at full length.
            if (cells.contains(Point2I(p.x - dx, p.y - dy))) continue;
            std::set<std::pair<int, int>> run;
            for (Point2I q = p; cells.contains(q); q = Point2I(q.x + dx, q.y + dy)) run.insert({q.x, q.y});
            // A run of one cell is just a letter of a word going the other way. With "cat"
            // directly above "car", the columns give runs of two cells that equal no word's span,
            // so they are reported as stray.
            if (run.size() >= 2 && !spans.contains({d, run})) {
                fault(std::string("stray ") + (d == 0 ? "row" : "column") + " run at " + p.toString());
            }
        }
    }
    // Two words of one direction sharing a cell overlap instead of crossing.
    for (const auto& [p, cell] : cells) {
        // The run check alone would miss a word lying inside a longer one: with "cat" on the first
        // cells of "cattle", the run still equals the span of "cattle". Here the second word of
        // the same direction in a cell gives it away.
        std::set<int> dirs;
        for (auto i : cell.second) {
            if (!dirs.insert(static_cast<int>(words[i].getDirection())).second) {
                fault("parallel words overlap at " + p.toString());
                break;
            }
        }
    }
    // Connected: every word reachable from the first through shared cells.
    std::vector<bool> reached(words.size(), false);
    // A depth-first walk over word indices, starting at word 0. An index is marked when it is
    // pushed, not when it is popped, so no word enters the stack twice even if several words cross
    // it.
    std::vector<std::size_t> stack{0};
    reached[0] = true;
    while (!stack.empty()) {
        std::size_t i = stack.back();
        stack.pop_back();
        for (int k = 0; k < words[i].getWord().getLettersCount(); ++k) {
            for (auto j : cells.at(words[i].getLetterPos(k)).second) {
                if (!reached[j]) {
                    reached[j] = true;
                    stack.push_back(j);
                }
            }
        }
    }
    if (std::find(reached.begin(), reached.end(), false) != reached.end()) fault("grid not connected");
    return faults;
}

std::vector<std::string> checkMeanings(const std::vector<Korvalin::Common::LumetriaBase::Level>& levels,
                                       const Korvalin::Common::WordDescriptionDictionaryLib::WordDescriptionDictionary& dictionary,
                                       const std::string& tag) {
    std::vector<std::string> faults;
    for (const auto& [word, meaning] : dictionary.getWords()) {
        // The length is counted in code points, not bytes, because a Cyrillic letter takes two
        // bytes in UTF-8. The longest meaning accepted has 99.
        if (meaning.find('=') != std::string::npos || meaning.find_first_of("\r\n") != std::string::npos ||
            Engine::Utf8::countCodePoints(meaning) >= 100) {
            faults.push_back(tag + ": meaning of " + quote(word) + " holds \"=\", a line break or 100 characters");
        }
    }
    std::set<LetterString> reported;
    std::string meaning;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        std::vector<LetterString> words;
        for (const auto& w : levels[i].getCrossword().getWords()) words.push_back(w.getWord());
        // The dictionary window lists the found hidden words with their meanings too.
        for (const auto& w : levels[i].getAdditionalWords()) words.push_back(w);
        for (const auto& w : words) {
            // The order of the two tests matters: a word enters the reported set only after its
            // lookup fails. A missing meaning is thus reported once, at the first level that uses
            // the word.
            if (!dictionary.tryGetWordDescription(w, meaning) && reported.insert(w).second) {
                faults.push_back(tag + " level " + std::to_string(i + 1) + ": " + quote(w) + " has no meaning");
            }
        }
    }
    return faults;
}

// Compares whole meanings, in contrast to checkEnglishMeanings, which compares single senses.
// Words are grouped by a normalized meaning, and a group of two or more is a fault.
std::vector<std::string> checkMeaningTexts(const Korvalin::Common::WordDescriptionDictionaryLib::WordDescriptionDictionary& dictionary,
                                           const std::string& tag) {
    static const char* const formOpenings[] = {"Plural of ", "Third person singular of ", "Past tense ", "Past participle of ",
                                               "Present participle of ", "Comparative of ", "Superlative of "};
    std::vector<std::string> faults;
    std::map<std::string, std::vector<std::string>> byMeaning;
    for (const auto& [word, meaning] : dictionary.getWords()) {
        if (meaning.starts_with("Когда")) {
            faults.push_back(tag + ": the meaning of " + quote(word) + " is a clause, not a noun phrase: " + quote(meaning));
        }
        // Meanings that open by naming a form are left out of the grouping, since two forms of one
        // word may rightly read the same.
        const bool isForm = std::any_of(std::begin(formOpenings), std::end(formOpenings),
                                        [&](const char* opening) { return meaning.starts_with(opening); });
        if (isForm) continue;
        // Case and closing full stops or spaces do not make meanings different: "A tree." and "a
        // tree" get the same key. A full stop inside the text stays.
        std::string key = Engine::Culture::toLower(meaning, "ru-RU");
        while (!key.empty() && (key.back() == '.' || key.back() == ' ')) key.pop_back();
        byMeaning[key].push_back(word.toString());
    }
    for (auto& [meaning, words] : byMeaning) {
        if (words.size() < 2) continue;
        // Sorting makes the message independent of the order in which the dictionary hands out its
        // words.
        std::sort(words.begin(), words.end());
        std::string names;
        for (const auto& w : words) names += (names.empty() ? "" : " ") + w;
        faults.push_back(tag + ": different words share one meaning: " + names + " (" + quote(meaning) + ")");
    }
    return faults;
}

namespace {

// A meaning that names another word's form or spelling instead of a sense of its own.
const char* const englishFormOpenings[] = {"Plural of ", "Third person singular of ", "Past tense ", "Past participle of ",
                                           "Present participle of ", "Comparative of ", "Superlative of ",
                                           "Another spelling of "};

// Works on the meaning as written, so the capital letter counts, and judges it by its opening
// alone: "Plural of lot; also a plan" is a form as a whole. isFormSense does the same job for a
// single lower-case sense.
bool isEnglishForm(const std::string& meaning) {
    return std::any_of(std::begin(englishFormOpenings), std::end(englishFormOpenings),
                       [&](const char* opening) { return meaning.starts_with(opening); });
}

std::string lowerAscii(std::string s) {
    // The cast to unsigned char is required: where char is signed, bytes of multi-byte UTF-8
    // letters are negative, and std::tolower is undefined for negative values other than EOF.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The senses of a meaning, parted by ";", lower case, without "also" and a closing full stop.
std::vector<std::string> senses(const std::string& meaning) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= meaning.size()) {
        // When no ";" is left, find gives npos and min turns it into the text's end, so the last
        // part is handled like the others and start then passes the end. "A dog; also to follow."
        // gives "a dog" and "to follow"; empty parts are dropped.
        const auto end = std::min(meaning.find(';', start), meaning.size());
        std::string part = lowerAscii(trim(std::string_view(meaning).substr(start, end - start)));
        while (!part.empty() && part.back() == '.') part.pop_back();
        // This comes after trimming and lower-casing, so the word is found whatever its case and
        // however many blanks follow the ";".
        if (part.starts_with("also ")) part = part.substr(5);
        if (!part.empty()) out.push_back(part);
        start = end + 1;
    }
    return out;
}

// A sense, as senses() gives it, that names a form or a spelling ("plural of lot", "its third
// person singular as a verb"): the generated form senses are shared by design.
bool isFormSense(std::string sense) {
    for (const char* article : {"its ", "the "}) {
        if (sense.starts_with(article)) sense = sense.substr(std::string(article).size());
    }
    if (sense.starts_with("another spelling of ")) return true;
    for (const char* opening : {"plural", "third person singular", "past tense", "past participle", "present participle", "comparative",
                                "superlative"}) {
        const std::string form = opening;
        // The opening has to be followed by one of these continuations, so "plural of lot" is a
        // form sense but a sense such as "comparative strength" is not. The " and " covers "past
        // tense and past participle of".
        if (sense.starts_with(form) && (sense.substr(form.size()).starts_with(" of ") || sense.substr(form.size()).starts_with(" as a verb") ||
                                        sense.substr(form.size()).starts_with(" and "))) {
            return true;
        }
    }
    return false;
}

// The letter runs of a text, lower case.
std::vector<std::string> letterRuns(const std::string& text) {
    std::vector<std::string> out;
    std::string run;
    // The added space ends the last run, which would otherwise be lost when the text closes on a
    // letter. Other characters only separate runs, so "dog's" gives "dog" and "s".
    for (char c : text + " ") {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            run += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!run.empty()) {
            out.push_back(run);
            run.clear();
        }
    }
    return out;
}

// A sense with the forms and spellings it names cut out ("Trousers; also third person singular
// of pant" names no pant).
std::string withoutNamedForms(std::string text) {
    text = lowerAscii(text);
    for (const char* opening : englishFormOpenings) {
        const std::string lowered = lowerAscii(opening);
        for (auto at = text.find(lowered); at != std::string::npos; at = text.find(lowered, at)) {
            auto end = at + lowered.size();
            while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
            // The opening and the word after it shrink to one space, which keeps the neighbouring
            // text apart. Position at now points to that space, so the search can go on from
            // there: "plural of lot; a plan" becomes " ; a plan".
            text.replace(at, end - at, " ");
        }
    }
    return text;
}

// The spellings by which a meaning names a word: itself and its usual endings ("prepared",
// "usually").
std::vector<std::string> namings(const std::string& w) {
    // The endings are added without asking whether the result is a real word. The list serves for
    // lookup, and a spelling nobody writes simply matches nothing.
    std::vector<std::string> out{w, w + "s", w + "es", w + "ed", w + "d", w + "ing", w + "ly", w + "er"};
    // For "try" this adds tries, tried, trily and trier. The length test leaves a single letter
    // without a stem of zero length.
    if (w.size() > 1 && w.back() == 'y') {
        const std::string stem = w.substr(0, w.size() - 1);
        for (const char* end : {"ies", "ied", "ily", "ier"}) out.push_back(stem + end);
    }
    if (w.size() > 1 && w.back() == 'e') out.push_back(w.substr(0, w.size() - 1) + "ing");
    return out;
}

// A noun's sense opens with an article, names a person or thing, or is a "such a" or "what"
// clause ("also such a hold", "What you say back"); a verb's opens with "to"; an adjective's
// with neither.
bool namesNoun(const std::string& sense) {
    // The blank after an opening makes it match a whole word: "a " fits "a boat" but not "able to
    // float".
    for (const char* opening : {"a ", "an ", "the ", "someone ", "something ", "one ", "such a ", "such an ", "what ", "how "}) {
        if (sense.starts_with(opening)) return true;
    }
    return false;
}

bool namesVerb(const std::string& sense) { return sense.starts_with("to "); }

// The senses a word's forms follow: its own, or for another spelling ("grey=Another spelling of
// gray") those of the word it spells. Empty where the word has no line.
std::vector<std::string> formSenses(const std::map<std::string, std::string>& all, const std::string& word) {
    auto it = all.find(word);
    if (it == all.end()) return {};
    static const std::string spelling = "Another spelling of ";
    if (it->second.starts_with(spelling)) {
        std::string other;
        // Reads the spelled word up to the first character that is not a lower-case letter, so a
        // full stop or a further sense after it does no harm.
        for (std::size_t i = spelling.size(); i < it->second.size() && std::islower(static_cast<unsigned char>(it->second[i])); ++i) {
            other += it->second[i];
        }
        // The reference is followed one step. If the spelled word has no line of its own, control
        // falls through and the word's own senses are returned.
        if (auto spelled = all.find(other); spelled != all.end()) return senses(spelled->second);
    }
    return senses(it->second);
}

} // namespace

// Runs five passes over the same dictionary: shared senses, words defined by each other, senses
// with a dangling ending, third persons of words that are no verbs or also nouns, and forms that
// do not suit their base. The circle pass reads the map without form meanings, the other four the
// full one. Both maps are sorted, so the order of faults does not depend on the dictionary's.
// formRules holds the base words exempt from the noun test on third persons.
std::vector<std::string> checkEnglishMeanings(const Korvalin::Common::WordDescriptionDictionaryLib::WordDescriptionDictionary& dictionary,
                                              const std::set<LetterString>& formRules, const std::string& tag) {
    std::vector<std::string> faults;
    std::map<std::string, std::string> own;  // word -> meaning, form meanings aside
    std::map<std::string, std::string> all;
    for (const auto& [word, meaning] : dictionary.getWords()) {
        all.emplace(word.toString(), meaning);
        if (!isEnglishForm(meaning)) own.emplace(word.toString(), meaning);
    }
    // A sense word for word the same as another word's, the form senses aside.
    std::map<std::string, std::set<std::string>> bySense;
    for (const auto& [word, meaning] : all) {
        for (const auto& sense : senses(meaning)) {
            // The words are kept in a set, so a word that gives the same sense twice does not
            // clash with itself.
            if (!isFormSense(sense)) bySense[sense].insert(word);
        }
    }
    for (const auto& [sense, words] : bySense) {
        // Reports pairs, not groups: three words with one sense give three faults. Starting b
        // after a keeps a pair from appearing in both orders.
        for (auto a = words.begin(); a != words.end(); ++a) {
            for (auto b = std::next(a); b != words.end(); ++b) {
                faults.push_back(tag + ": " + quote(*a) + " and " + quote(*b) + " share the sense " + quote(sense) + " word for word");
            }
        }
    }
    // Synonym circles.
    static const std::set<std::string> plain{"have", "be", "do", "make", "get", "go", "one", "thing", "way"};
    std::unordered_map<std::string, std::string> namedBy;  // a spelling -> the word it names
    for (const auto& [word, meaning] : own) {
        // These words turn up in so many definitions that naming one says little. They get no
        // spellings here, so they can be part of no circle.
        if (plain.contains(word)) continue;
        // If two words claim a spelling, the first in alphabetical order keeps it, because
        // try_emplace does not overwrite: with both "car" and "care" in the dictionary, "cared"
        // stands for "car".
        for (const auto& n : namings(word)) namedBy.try_emplace(n, word);
    }
    // names records the words a meaning mentions anywhere, definedBy those mentioned in a sense of
    // at most four letter runs, which is short enough to act as a synonym.
    std::map<std::string, std::set<std::string>> names, definedBy;
    for (const auto& [word, meaning] : own) {
        for (const auto& sense : senses(withoutNamedForms(meaning))) {
            const auto runs = letterRuns(sense);
            for (const auto& run : runs) {
                auto it = namedBy.find(run);
                // A meaning that uses its own word is not a circle between two words, so it is
                // passed over here.
                if (it == namedBy.end() || it->second == word) continue;
                names[word].insert(it->second);
                if (runs.size() <= 4) definedBy[word].insert(it->second);
            }
        }
    }
    for (const auto& [a, named] : names) {
        for (const auto& b : named) {
            // Both words must mention each other and at least one must do so in a short sense: big
            // as "Large" and large as "Big" qualify. The a < b test reports the pair once.
            // names[b] may insert an empty entry during the loop, which std::map allows without
            // invalidating iterators; a hash map could rehash here.
            if (a < b && names[b].contains(a) && (definedBy[a].contains(b) || definedBy[b].contains(a))) {
                faults.push_back(tag + ": " + quote(a) + " and " + quote(b) + " are defined by each other");
            }
        }
    }
    // Dangling endings.
    static const std::set<std::string> pointing{"so", "such", "thus", "this", "these", "those", "the", "a", "an", "and", "or", "but"};
    // No phrasal verb ends on these ("to give up" ends on a particle): a verb sense ending on one
    // leaves its object out ("to be frightened of").
    static const std::set<std::string> bare{"of", "to", "from", "with", "at", "by", "into", "onto", "for", "against", "upon", "toward",
                                            "towards", "across", "through", "without", "among", "between", "than", "unto"};
    for (const auto& [word, meaning] : all) {
        for (const auto& sense : senses(meaning)) {
            std::vector<std::string> tokens;
            std::string token;
            for (char c : sense + " ") {
                if (c == ' ') {
                    if (!token.empty()) tokens.push_back(token);
                    token.clear();
                } else if (std::isalpha(static_cast<unsigned char>(c))) {
                    token += c;
                } else if (c != '.' && c != ',' && c != '"' && c != '\'' && c != ':' && c != '!' && c != '?') {
                    // Digits, hyphens and bytes of non-ASCII letters stay in the token, while the
                    // listed punctuation disappears. "look-at" is therefore compared whole and
                    // does not count as ending on "at".
                    token += c;
                }
            }
            // A sense of one word is exempt, as nothing can be missing before it. Prepositions
            // count against verb senses alone: "to be frightened of" is a fault, "something
            // thought of" is not.
            if (tokens.size() > 1 && (pointing.contains(tokens.back()) || (sense.starts_with("to ") && bare.contains(tokens.back())))) {
                faults.push_back(tag + ": the meaning of " + quote(word) + " ends on " + quote(tokens.back()));
                // One fault per word is enough, so the remaining senses are not looked at.
                break;
            }
        }
    }
    // Bare third persons: the base names a verb, and names a noun only where the word list says
    // how its "-s" form reads.
    static const std::string third = "Third person singular of ";
    for (const auto& [word, meaning] : all) {
        if (!meaning.starts_with(third)) continue;
        const std::string base = meaning.substr(third.size());
        // Only a meaning that is nothing but the form passes: the rest must consist of a to z up
        // to its end. A closing full stop or a further sense such as "; also a plan" makes the
        // pass skip the word.
        if (base.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) continue;
        if (!all.contains(base)) continue;
        const auto baseSenses = formSenses(all, base);
        // For a base that is another spelling, formSenses gives the senses of the word it spells,
        // so "greys" is measured by the line of "gray".
        if (std::none_of(baseSenses.begin(), baseSenses.end(), namesVerb)) {
            faults.push_back(tag + ": " + quote(word) + " is a third person of " + quote(base) + ", whose meaning names no verb");
        }
        if (std::any_of(baseSenses.begin(), baseSenses.end(), namesNoun) && !formRules.contains(LetterString(base))) {
            faults.push_back(tag + ": " + quote(word) + " reads as a plural of " + quote(base) + " but means only its third person");
        }
    }
    // A form names only a sense its base's meaning gives: a plural a noun's, a verb form a verb's,
    // a comparison an adjective's ("hits" beside "hit=To strike", "lied" beside a lie that is only
    // an untruth). A base without a line of its own (be, do, go) is left alone.
    static const struct {
        // An opening that ends in a blank is followed by the base word. The last entry has no
        // blank at its end and names no base; it refers to the one named by an earlier sense.
        const char* opening;
        const char* need;
    } forms[] = {{"plural of ", "noun"}, {"third person singular of ", "verb"}, {"past tense and past participle of ", "verb"},
                 {"past tense of ", "verb"}, {"past participle of ", "verb"}, {"present participle of ", "verb"},
                 {"comparative of ", "adjective"}, {"superlative of ", "adjective"}, {"its third person singular as a verb", "verb"}};
    for (const auto& [word, meaning] : all) {
        // Declared outside the loop over the senses so that a base carries over. In "Plural of
        // hit; also its third person singular as a verb", the first sense sets "hit" and asks for
        // a noun; the second keeps "hit" and asks for a verb.
        std::string base;
        for (auto sense : senses(meaning)) {
            if (sense.starts_with("the ")) sense = sense.substr(4);
            for (const auto& form : forms) {
                if (!sense.starts_with(form.opening)) continue;
                const std::string opening = form.opening;
                if (opening.back() == ' ') {
                    std::string named;
                    for (std::size_t i = opening.size(); i < sense.size() && std::islower(static_cast<unsigned char>(sense[i])); ++i) {
                        named += sense[i];
                    }
                    base = named;
                }
                const auto baseSenses = formSenses(all, base);
                // Leaves the search through the forms, not the word: the next sense is still
                // examined. The base is also empty here when a sense refers back to one that no
                // earlier sense has named.
                if (baseSenses.empty()) break;
                const std::string need = form.need;
                // Adjectives have no opening of their own, so a sense that is neither a noun's nor
                // a verb's counts as one.
                const bool given = need == "noun"   ? std::any_of(baseSenses.begin(), baseSenses.end(), namesNoun)
                                   : need == "verb" ? std::any_of(baseSenses.begin(), baseSenses.end(), namesVerb)
                                                    : std::any_of(baseSenses.begin(), baseSenses.end(), [](const std::string& s) {
                                                          return !namesNoun(s) && !namesVerb(s);
                                                      });
                if (!given) {
                    faults.push_back(tag + ": " + quote(word) + " names a form of " + quote(base) + ", whose meaning gives no " + need +
                                     " sense");
                }
                break;
            }
        }
    }
    return faults;
}

// Finds words a player could spell and would be refused: a counted word that the ring can make but
// that is neither in the crossword nor among the hidden words of that level.
std::vector<std::string> checkWordsCounted(const std::vector<Korvalin::Common::LumetriaBase::Level>& levels,
                                           const std::set<LetterString>& counted, const std::string& tag) {
    std::vector<std::string> faults;
    std::vector<std::pair<LetterString, std::map<std::string, int>>> words;
    // The letters are counted once before the loop over the levels, since the whole word set is
    // tested against every ring. The test below is that of composable, applied to these prepared
    // counts.
    for (const auto& w : counted) words.emplace_back(w, tiles(w));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto ring = tiles(levels[i].getLetters());
        std::set<LetterString> shown(levels[i].getAdditionalWords().begin(), levels[i].getAdditionalWords().end());
        for (const auto& w : levels[i].getCrossword().getWords()) shown.insert(w.getWord());
        for (const auto& [w, letters] : words) {
            const bool spelled = std::all_of(letters.begin(), letters.end(), [&](const auto& letter) {
                auto it = ring.find(letter.first);
                return it != ring.end() && it->second >= letter.second;
            });
            if (spelled && !shown.contains(w)) {
                faults.push_back(tag + " level " + std::to_string(i + 1) + ": the ring spells " + quote(w.toString()) + ", which it refuses");
            }
        }
    }
    return faults;
}

// Turns a Hunspell word list into the set of entries that could appear in a level. The loop starts
// at 1 because the first line of such a file holds the number of entries. A line is the word,
// optionally followed by "/" and its flags.
std::set<LetterString> russianHunspellEntries(std::string_view dic) {
    std::set<LetterString> out;
    const auto lines = splitLines(dic);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const auto slash = line.find('/');
        const std::string word = trim(std::string_view(line).substr(0, slash));
        const std::string flags = slash == std::string::npos ? std::string() : trim(std::string_view(line).substr(slash + 1));
        // The order of the tests matters: an empty flag string fails the first one, so front() is
        // not called on it.
        const bool noun = flags.find_first_of("FGHIJKNO") != std::string::npos && flags.front() != 'A' &&
                          flags.find('L') == std::string::npos;
        // An entry without flags is kept, while one with flags has to pass the test above.
        if (word.empty() || (!flags.empty() && !noun)) continue;
        // Lower-case а-я only, ё read as е as the levels write it.
        std::string folded;
        // Counts letters, not bytes, for the length limit at the end; the Cyrillic letters
        // accepted here take two bytes each.
        int letters = 0;
        bool russian = true;
        for (std::size_t at = 0; at < word.size() && russian;) {
            const auto step = Engine::Utf8::next(word, at);
            at += step.length;
            ++letters;
            // The code point of ё lies outside the range а to я tested next, so it needs its own
            // branch. Entries that differ only in ё and е become one in the set.
            if (step.codePoint == 0x451) {
                folded += "е";
            } else if (!step.isIllFormed && step.codePoint >= 0x430 && step.codePoint <= 0x44F) {
                folded += word.substr(at - step.length, step.length);
            } else {
                // A capital, a hyphen, a Latin letter or an ill-formed byte drops the entry, which
                // also removes names written with a capital.
                russian = false;
            }
        }
        if (russian && letters >= 3 && letters <= 8) out.insert(LetterString(folded));
    }
    return out;
}

std::vector<std::string> checkEveryEntryPlaced(const std::vector<Korvalin::Common::LumetriaBase::Level>& levels,
                                               const std::set<LetterString>& entries, const std::set<LetterString>& placed,
                                               const std::string& tag) {
    // The unplaced entries by their letters sorted: the words a ring spells are the keys of its
    // sub-multisets.
    std::unordered_map<std::string, std::vector<LetterString>> byLetters;
    // Words made of the same letters share a key and are found together. Sorting here and for the
    // ring must use the same order, since the keys are compared as plain strings.
    for (const auto& entry : entries) {
        if (placed.contains(entry)) continue;
        auto letters = entry.getLetters();
        std::sort(letters.begin(), letters.end());
        std::string key;
        for (const auto& letter : letters) key += letter;
        byLetters[key].push_back(entry);
    }
    std::vector<std::string> faults;
    std::set<LetterString> reported;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        auto ring = levels[i].getLetters().getLetters();
        std::sort(ring.begin(), ring.end());
        std::set<std::string> keys;
        // Each bit of mask picks one ring letter, so the loop visits every choice of letters. A
        // ring of 7 has 127 non-empty choices, 99 of them with three letters or more. The work
        // doubles with each further letter, and the shift needs a ring smaller than the bits of
        // unsigned.
        for (unsigned mask = 1; mask < (1u << ring.size()); ++mask) {
            if (std::popcount(mask) < 3) continue;
            std::string key;
            for (std::size_t k = 0; k < ring.size(); ++k) {
                if (mask & (1u << k)) key += ring[k];
            }
            // The ring is sorted, so the picked letters already form a sorted key. Repeated
            // letters produce the same key from different masks, and the set keeps one.
            keys.insert(std::move(key));
        }
        std::string unread;
        for (const auto& key : keys) {
            auto it = byLetters.find(key);
            if (it == byLetters.end()) continue;
            for (const auto& entry : it->second) {
                // An entry is listed at the first level whose ring spells it and not again, which
                // keeps the report short.
                if (reported.insert(entry).second) unread += " " + entry.toString();
            }
        }
        if (!unread.empty()) {
            faults.push_back(tag + " level " + std::to_string(i + 1) + ": the ring spells entries no word list places:" + unread);
        }
    }
    return faults;
}

// Walks the levels in order and compares each with what came before. Levels below firstNewLevel
// are recorded but, apart from the test for an identical word set, not judged, so a new level is
// still measured against the old ones.
std::vector<std::string> checkSeries(const std::vector<Korvalin::Common::LumetriaBase::Level>& levels,
                                     const SeriesRules& rules, const std::string& tag) {
    std::vector<std::string> faults;
    std::map<std::set<LetterString>, std::size_t> sets;
    std::map<LetterString, std::vector<int>> uses;  // level numbers, ascending
    // A ring's letters sorted -> the levels that had it, with their crossword words.
    std::map<std::vector<std::string>, std::vector<std::pair<int, std::set<LetterString>>>> rings;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const std::string at = tag + " level " + std::to_string(n) + ": ";
        const auto& words = levels[i].getCrossword().getWords();
        std::set<LetterString> set;
        for (const auto& w : words) set.insert(w.getWord());
        // The word set is the key, so the order of words and their places in the grid make no
        // difference. On a repeat the stored number stays that of the first level with this set.
        auto [first, isNew] = sets.try_emplace(set, n);
        if (!isNew) faults.push_back(at + "the same crossword words as level " + std::to_string(first->second));
        auto ringLetters = levels[i].getLetters().getLetters();
        std::sort(ringLetters.begin(), ringLetters.end());
        auto& sameRing = rings[ringLetters];
        // From here to the end of the block sameRing holds earlier levels only, because the
        // present one is added after it.
        if (n >= rules.firstNewLevel) {
            // The grid's words by the base they are made from.
            std::map<LetterString, std::vector<LetterString>> kin;
            for (const auto& w : set) {
                if (rules.refused.contains(w)) faults.push_back(at + quote(w) + " is refused by the family list");
                if (rules.rare.contains(w)) faults.push_back(at + quote(w) + " is rare");
                if (rules.notInGrid.contains(w)) faults.push_back(at + quote(w) + " takes a crossword slot it is kept out of");
                auto dim = rules.diminutives.find(w);
                if (dim != rules.diminutives.end() && set.contains(dim->second)) {
                    faults.push_back(at + "the diminutive " + quote(w) + " beside its base " + quote(dim->second));
                }
                kin[baseOf(w, rules.diminutives)].push_back(w);
            }
            for (const auto& [base, made] : kin) {
                // True when a word stands beside its immediate base, which the loop above has
                // already reported. The kin fault is for the rest: with уголочек and угол in a
                // grid but no уголок, neither is the other's direct base, yet both lead to угол.
                const bool direct = std::any_of(made.begin(), made.end(), [&](const LetterString& w) {
                    auto dim = rules.diminutives.find(w);
                    return dim != rules.diminutives.end() && set.contains(dim->second);
                });
                if (made.size() > 1 && !direct) {
                    faults.push_back(at + quote(made[0]) + " and " + quote(made[1]) + " are made from one word (" + quote(base) +
                                     ") and stand in one grid");
                }
            }
            for (const auto& w : levels[i].getAdditionalWords()) {
                if (rules.refused.contains(w)) faults.push_back(at + "hidden " + quote(w) + " is refused by the family list");
                if (rules.rare.contains(w)) faults.push_back(at + "hidden " + quote(w) + " is rare");
            }
            for (const auto& [m, earlier] : sameRing) {
                const std::string ring = "the ring of level " + std::to_string(m);
                if (n - m < rules.ringGap) faults.push_back(at + ring + " again after " + std::to_string(n - m) + " levels");
                const auto shared = std::count_if(set.begin(), set.end(), [&](const LetterString& w) { return earlier.contains(w); });
                // Faults a grid that repeats more than one part in ringShare of its words. With a
                // ringShare of 3 and ten words, three shared words give 9 and pass, four give 12
                // and fail. The cast keeps both sides signed, as std::count_if returns a signed
                // count.
                if (shared * rules.ringShare > static_cast<std::ptrdiff_t>(set.size())) {
                    faults.push_back(at + std::to_string(shared) + " of " + std::to_string(set.size()) + " words as on " + ring);
                }
            }
        }
        // Added after the comparison so that a level is not measured against itself, and outside
        // the condition so that older levels are on record for the new ones.
        sameRing.emplace_back(n, set);
        if (n >= rules.firstNewLevel) {
            const auto ring = tiles(levels[i].getLetters());
            const int size = levels[i].getLetters().getLettersCount();
            // Equal length together with composable means that the word uses up the whole ring, so
            // it is an arrangement of its letters.
            if (std::none_of(set.begin(), set.end(), [&](const LetterString& w) { return w.getLettersCount() == size && composable(w, ring); })) {
                faults.push_back(at + "the ring's full word is not in the grid");
            }
        }
        for (const auto& w : set) {
            auto& seen = uses[w];
            if (n >= rules.firstNewLevel) {
                // seen is ascending, so its last entry is the nearest earlier use. A distance
                // equal to the gap is allowed.
                if (!seen.empty() && n - seen.back() < rules.gap) {
                    faults.push_back(at + quote(w) + " again after " + std::to_string(n - seen.back()) + " levels");
                }
                // Counts the uses within the window ending at this level; the + 1 is the present
                // use, not yet in seen. With a window of 50 at level 60, uses at 5, 20 and 40 give
                // 2 + 1 = 3, as level 5 is 55 back.
                const auto inWindow = std::count_if(seen.begin(), seen.end(), [&](int m) { return n - m < rules.window; }) + 1;
                if (inWindow > rules.perWindow) {
                    faults.push_back(at + quote(w) + " in " + std::to_string(inWindow) + " of " + std::to_string(rules.window) + " levels");
                }
            }
            seen.push_back(n);
        }
    }
    return faults;
}

// Compares both ways: entries in the table for levels outside the range, then levels in the range
// that the table lacks or describes wrongly. firstLevel must be at least 1, because level n is
// read at index n - 1.
std::vector<std::string> checkTournamentTable(const std::vector<Korvalin::Common::LumetriaBase::Level>& levels,
                                              const Korvalin::Common::LumetriaBase::TournamentLevelsInfo& table,
                                              int firstLevel, const std::string& tag) {
    std::vector<std::string> faults;
    const int last = static_cast<int>(levels.size());
    for (const auto& [n, info] : table.getLevelsInfo()) {
        if (n < firstLevel || n > last) faults.push_back(tag + ": level " + std::to_string(n) + " is not a tournament level");
    }
    for (int n = firstLevel; n <= last; ++n) {
        if (!table.hasInfo(n)) {
            faults.push_back(tag + ": level " + std::to_string(n) + " missing");
            continue;
        }
        const auto& level = levels[static_cast<std::size_t>(n - 1)];
        Korvalin::Common::LumetriaBase::TournamentLevelsInfo::Info expected;
        expected.crosswordWordsCount = static_cast<std::int32_t>(level.getCrossword().getWords().size());
        // Letters are summed by word, so a crossing cell counts for both words through it: two
        // words of four letters that cross give 8, not 7. The sum relies on a new Info starting
        // from zero.
        for (const auto& w : level.getCrossword().getWords()) expected.crosswordLettersCount += w.getWord().getLettersCount();
        expected.additionalWordsCount = static_cast<std::int32_t>(level.getAdditionalWords().size());
        if (!(table.getInfo(n) == expected)) faults.push_back(tag + ": level " + std::to_string(n) + " does not match its level file");
    }
    return faults;
}

TextTable readTextTable(std::string_view text, const std::string& tag) {
    // The game's own parser decides what the tables hold; what it logs are the faults.
    TextTable table;
    Korvalin::Lumetria::Game::Managers::Localization::TextTable parsed("Localization");
    {
        // The inner scope limits the capture to the parse. The entries have to be copied into the
        // faults before it closes, because they belong to the capture.
        TestSupport::LogCapture log;
        parsed.parse(text, tag);
        for (const auto& entry : log.entries()) {
            if (entry.type != Engine::Log::Type::info) table.faults.push_back(tag + ": " + entry.message);
        }
    }
    for (const auto& [id, value] : parsed.getTexts()) {
        // An empty text is reported and still stored, so the table holds what the parser accepted
        // and later checks do not also find the id missing.
        if (value.empty()) table.faults.push_back(tag + ": empty text for " + quote(id));
        table.plain.emplace(id, value);
    }
    for (const auto& [id, items] : parsed.getTextArrays()) {
        for (const auto& item : items) {
            if (item.empty()) table.faults.push_back(tag + ": empty text in " + quote(id + "[]"));
        }
        table.arrays.emplace(id, items);
    }
    return table;
}

// Fills out while it collects faults, so out can hold partial or rejected values; the returned
// list has to be empty before they are used. Keys other than the four handled here cause no fault
// of their own.
std::vector<std::string> checkPackDescription(std::string_view text, const std::string& tag, PackDescription& out) {
    std::vector<std::string> faults;
    bool hasTop = false;
    bool hasBottom = false;
    bool hasLevels = false;
    for (const auto& line : splitLines(text)) {
        if (trim(line).empty()) continue;
        std::vector<std::string> pieces;
        std::size_t start = 0;
        // Runs one step past the last character so that the final piece is closed like the others.
        // Empty pieces are dropped, so "name=" yields one piece and is reported as lacking a
        // value.
        for (std::size_t i = 0; i <= line.size(); ++i) {
            if (i == line.size() || line[i] == '=') {
                if (i > start) pieces.push_back(line.substr(start, i - start));
                start = i + 1;
            }
        }
        if (pieces.size() < 2) {
            faults.push_back(tag + ": line " + quote(line) + " has no key and value");
            continue;
        }
        const std::string& key = pieces[0];
        const std::string& value = pieces[1];
        if (trim(key) != key || trim(value) != value) faults.push_back(tag + ": blanks around \"=\" in " + quote(line));
        std::string lower = Engine::Culture::toLower(key, "en-US");
        if (lower == "name") {
            out.translationID = value;
        } else if (lower == "colortop" || lower == "colorbot") {
            // The file gives colours without the "#" that the parser is handed. The flag is set
            // even if the colour is rejected, so a bad colour is reported once and not also as
            // missing.
            if (!Korvalin::Lumetria::Game::Utils::ColorUtils::tryParse("#" + value)) {
                faults.push_back(tag + ": " + key + " is not a colour");
            }
            (lower == "colortop" ? hasTop : hasBottom) = true;
        } else if (lower == "levels") {
            int n = 0;
            // The whole value has to be consumed: "12x" parses as 12 but stops at the x, which is
            // a fault. If no number can be read, n stays 0.
            auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (ec != std::errc() || ptr != value.data() + value.size() || n <= 0) {
                faults.push_back(tag + ": levels must be a positive number");
            }
            out.levelsPerBackground = n;
            hasLevels = true;
        }
    }
    if (out.translationID.empty()) faults.push_back(tag + ": no translation id");
    if (!hasTop || !hasBottom) faults.push_back(tag + ": both colours are needed");
    if (!hasLevels) faults.push_back(tag + ": levels must be a positive number");
    return faults;
}

// Rebuilds a level's text as if it listed just its first shippedCount hidden words. Line ends
// become \n whatever the input used, so texts that differ only in those give the same result.
// Input that is too short or has no readable word count gives an empty string.
std::string shippedForm(std::string_view bytes, std::size_t shippedCount) {
    const auto lines = splitLines(bytes);
    // level, version, ring, size, word count, the words, the hidden count, the hidden words.
    if (lines.size() < 5) return {};
    std::size_t words = 0;
    auto [ptr, ec] = std::from_chars(lines[4].data(), lines[4].data() + lines[4].size(), words);
    // The lines needed are the five leading ones, the words, the hidden count and the hidden words
    // asked for: 6 + words + shippedCount. Without this test the loops below would read past the
    // end.
    if (ec != std::errc() || lines.size() < 6 + words + shippedCount) return {};
    std::string out;
    for (std::size_t i = 0; i < 5 + words; ++i) out += lines[i] + "\n";
    out += std::to_string(shippedCount) + "\n";
    for (std::size_t i = 0; i < shippedCount; ++i) out += lines[6 + words + i] + "\n";
    return out;
}

// The 64-bit FNV-1a hash: a byte is mixed in by xor before the multiplication, and changing that
// order would give different values. Overflow wraps modulo 2^64, as unsigned arithmetic defines.
// Empty input returns the starting value.
std::uint64_t fnv1a64(std::string_view bytes) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (char c : bytes) {
        // Without the cast, a byte from 0x80 up would be negative where char is signed and would
        // flip the upper bits of h, so the hash would differ between platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001B3ull;
    }
    return h;
}

} // namespace ContentRules
