#pragma once

#include "common/lumetriabase/Level.h"
#include "common/lumetriabase/TournamentLevelsInfo.h"
#include "common/worddescriptiondictionarylib/WordDescriptionDictionary.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The rules every shipped content resource must follow, as faults (empty when all hold). The
// shipped-content test runs them on the real resources, the rules test on broken fixtures.
namespace ContentRules {

// A level: cells in the grid, direction and order 0 or 1, words of 3 letters or more made of
// the ring's tiles, crossings that agree, no stray runs of letters, a connected grid, no word
// twice, hidden words composable and outside the grid, a ring without blanks, lower-case NFC.
std::vector<std::string> checkLevel(const Korvalin::Common::LumetriaBase::Level& level, const std::string& tag);

// Every crossword and hidden word of the levels has a meaning of one line, under 100 characters, without "=".
std::vector<std::string> checkMeanings(const std::vector<Korvalin::Common::LumetriaBase::Level>& levels,
                                       const Korvalin::Common::WordDescriptionDictionaryLib::WordDescriptionDictionary& dictionary,
                                       const std::string& tag);

// Different words never share one meaning (a generated form's "Plural of ..." names its own base
// and is left out), and no meaning is a clause opening "Когда" where a noun phrase belongs.
std::vector<std::string> checkMeaningTexts(const Korvalin::Common::WordDescriptionDictionaryLib::WordDescriptionDictionary& dictionary,
                                           const std::string& tag);

// The English meanings a reader sends back, as far as the dictionary alone shows them (form
// meanings, "Plural of ..." and "Another spelling of ...", aside): a sense word for word a
// sense of another word's, the form senses aside; two words each named by the other's meaning
// where one names the other in a sense of at most four words ("ready=Prepared", "prepare=To
// get ready"); a sense ending on a word that points back or on ("also to risk money so"), or a
// verb sense on a preposition whose object it leaves out ("to be frightened of"); a bare "Third person
// singular of X" where X's meaning names no verb ("loafs" beside "loaf=Bread ..."), or names a
// noun while `formRules` (the word list of how an "-s" form reads) has no word on X; a form
// sense whose base's meaning lacks the sense it needs (a plural a noun's, opening with an
// article, "Someone", "Something" or "One"; a verb form one opening "To"; a comparison an
// adjective's), another spelling's base read through the word it spells.
std::vector<std::string> checkEnglishMeanings(const Korvalin::Common::WordDescriptionDictionaryLib::WordDescriptionDictionary& dictionary,
                                              const std::set<Korvalin::Common::LetterString>& formRules, const std::string& tag);

// Every word of `counted` a level's ring spells (its letters in any order, a repeated ring letter
// being two tiles) stands in the level's grid or hidden list.
std::vector<std::string> checkWordsCounted(const std::vector<Korvalin::Common::LumetriaBase::Level>& levels,
                                           const std::set<Korvalin::Common::LetterString>& counted, const std::string& tag);

// The rules a run of levels keeps, counted from level 1: no two levels with the same crossword
// words, and from firstNewLevel on no refused or rare word (crossword or hidden), no grid-unfit
// or hidden-only word in a crossword slot, no two words of one base in one grid (a diminutive or
// derived word beside its base or beside another word made from it, the map followed to its end), the ring's
// full word in the grid, no crossword word again within `gap` levels and none in more than
// perWindow of any `window` consecutive levels, and a ring (its letters in any order) back only
// after ringGap levels with at most 1/ringShare of its crossword words those of an earlier level
// of the ring (the levels before firstNewLevel counted too).
struct SeriesRules {
    int firstNewLevel = 1;
    int gap = 10;
    int window = 100;
    int perWindow = 4;
    int ringGap = 500;
    int ringShare = 3;
    std::set<Korvalin::Common::LetterString> refused;  // never in a level
    std::set<Korvalin::Common::LetterString> rare;  // never in a level
    std::set<Korvalin::Common::LetterString> notInGrid;  // hidden words only
    std::map<Korvalin::Common::LetterString, Korvalin::Common::LetterString> diminutives;  // diminutive -> base
};
std::vector<std::string> checkSeries(const std::vector<Korvalin::Common::LumetriaBase::Level>& levels,
                                     const SeriesRules& rules, const std::string& tag);

// The entries of a hunspell dictionary (a .dic file: a count line, then "word" or "word/flags")
// that may be Russian nouns a player types: lower-case words of 3 to 8 letters а-я (ё read as е)
// that either decline as nouns by their affix flags (one of F G H I J K N O, no A first, no L) or
// carry no flags at all, which hunspell-ru leaves to the nouns it cannot inflect by a rule (кино,
// пёс) among many other words and forms.
std::set<Korvalin::Common::LetterString> russianHunspellEntries(std::string_view dic);

// Every entry a level's ring spells (its tiles, a repeated letter as two) is in `placed`: a reader
// has put each one in some word list, so no noun a reader knows is refused unread.
std::vector<std::string> checkEveryEntryPlaced(const std::vector<Korvalin::Common::LumetriaBase::Level>& levels,
                                               const std::set<Korvalin::Common::LetterString>& entries,
                                               const std::set<Korvalin::Common::LetterString>& placed,
                                               const std::string& tag);

// The tournament table holds exactly the levels from firstLevel to the last, each with its
// crossword word count, crossword letter count (a crossing counted for each word) and hidden
// word count.
std::vector<std::string> checkTournamentTable(const std::vector<Korvalin::Common::LumetriaBase::Level>& levels,
                                              const Korvalin::Common::LumetriaBase::TournamentLevelsInfo& table,
                                              int firstLevel, const std::string& tag);

// A text table read by the interface and notification text rules: ids to texts and array ids
// to their items, and the faults its reader would log or a player would see (a line without
// "=", which stops the reader; a repeated id; an empty text).
struct TextTable {
    std::map<std::string, std::string> plain;
    std::map<std::string, std::vector<std::string>> arrays;
    std::vector<std::string> faults;
};
TextTable readTextTable(std::string_view text, const std::string& tag);

// A background-pack description: keys and values are not trimmed by the catalogue, so no blank
// may stand around "="; it needs a translation id, two readable colours and a positive level
// count per background.
struct PackDescription {
    std::string translationID;
    int levelsPerBackground = 0;
};
std::vector<std::string> checkPackDescription(std::string_view text, const std::string& tag, PackDescription& out);

// The hash the level manifest pins every shipped level file with.
std::uint64_t fnv1a64(std::string_view bytes);

// A level file as it shipped before words were appended to its hidden list: the file's text
// with only its first shippedCount hidden words. Empty when the file has fewer.
std::string shippedForm(std::string_view bytes, std::size_t shippedCount);

// Lines cut at "\r\n", "\r" or "\n", empty lines kept.
std::vector<std::string> splitLines(std::string_view text);

} // namespace ContentRules
