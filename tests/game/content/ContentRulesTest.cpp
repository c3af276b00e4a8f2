/*
 * Exercises the content checks on small hand-written resources, level files, dictionaries and text
 * tables, given as strings. A typical test first shows that a well-formed fixture yields an empty
 * fault list, then spoils one detail at a time and looks for a fragment of the expected fault
 * text. Several tests share one four-letter level, so editing it shifts the numbers and words they
 * expect. The wording of the faults is thus part of what is tested: rewording a message in the
 * rules means changing the fragment here.
 */
#include "tests/game/content/ContentRules.h"

#include "common/lumetriabase/Level.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Korvalin::Common::LetterString;
using Korvalin::Common::LumetriaBase::Level;

// star along the top row; tar and rat run down from its second and its last letter.
const std::string sound = "level\n1\narst\n4 3\n3\nstar 0 2 0 0\ntar 1 2 1 0\nrat 3 2 1 0\n2\nart\narts\n";

// Swaps the first occurrence only, so `from` must be long enough to hit the intended spot: "arst"
// finds the ring line, while "2\nart\narts" takes in the hidden count to reach the hidden list. If
// `from` is absent, the expectation records the failure and the replace at npos then throws
// std::out_of_range, so a stale fragment can't pass unnoticed.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// Matches by substring and ignores the other faults, because one spoiled detail often breaks
// several rules at once. An empty list gives false, so a check that finds nothing fails the
// expectation.
bool anyContains(const std::vector<std::string>& faults, const std::string& fragment) {
    for (const auto& f : faults) {
        if (f.find(fragment) != std::string::npos) return true;
    }
    return false;
}

// `rule` is a fragment of the fault expected, not a rule's name. `text` owns its string since many
// cases are built by replaced().
struct BrokenLevel {
    const char* rule;
    std::string text;
};

} // namespace

TEST(ContentRules, SoundLevelsPass) {
    EXPECT_TRUE(ContentRules::checkLevel(Level::load(sound), "sound").empty());
    // A repeated ring letter is two tiles; a reversed vertical word reads upwards.
    const std::string repeated = "level\n1\naetlr\n6 1\n1\nletter 0 0 0 0\n0\n";
    EXPECT_FALSE(ContentRules::checkLevel(Level::load(repeated), "repeated").empty()) << "letter needs two t and two e";
    // The ring now has two t and two e, enough for "letter". Row 0 is the bottom one, so "rate"
    // with order 1 starts on the final r at column 5 and climbs through rows 0 to 3, just filling
    // the height of 4.
    const std::string upwards = "level\n1\naeerttl\n6 4\n2\nletter 0 0 0 0\nrate 5 0 1 1\n0\n";
    EXPECT_TRUE(ContentRules::checkLevel(Level::load(upwards), "upwards").empty()) << "rate reads up from the r";
}

TEST(ContentRules, EachBrokenLevelFailsItsRule) {
    // Each fixture aims at one rule. With width 3, "star" needs column 3 and leaves the grid.
    // Swapping "tar" and "rat" puts an r on the t of "star". "art" and "rat" in neighbouring
    // columns 2 and 3 form the unlisted runs "ra" and "tt"; in a single row, "star" at 0 and "art"
    // at 4 touch and read as one run of seven letters. "art" at column 6 leaves columns 4 and 5
    // empty, so nothing joins it. The last case writes an e followed by a combining accent, which
    // NFC would compose into one character.
    const BrokenLevel cases[] = {
        {"leaves the grid", replaced(sound, "4 3", "3 3")},
        {"direction/order", replaced(sound, "rat 3 2 1 0", "rat 3 2 2 0")},
        {"direction/order", replaced(sound, "rat 3 2 1 0", "rat 3 2 1 3")},
        {"cannot be composed", replaced(sound, "arst", "arsx")},
        {"shorter than 3", "level\n1\narst\n4 3\n2\nstar 0 2 0 0\nta 1 2 1 0\n0\n"},
        {"disagrees", replaced(replaced(sound, "tar 1 2 1 0", "rat 1 2 1 0"), "rat 3 2 1 0", "tar 3 2 1 0")},
        {"stray", "level\n1\narst\n4 3\n3\nstar 0 2 0 0\nart 2 2 1 0\nrat 3 2 1 0\n0\n"},
        {"stray", "level\n1\narst\n7 1\n2\nstar 0 0 0 0\nart 4 0 0 0\n0\n"},
        {"not connected", "level\n1\narst\n9 3\n3\nstar 0 2 0 0\ntar 1 2 1 0\nart 6 2 0 0\n0\n"},
        {"twice", replaced(sound, "2\nart\narts", "2\nart\nstar")},
        {"hidden \"arx\" cannot be composed", replaced(sound, "2\nart\narts", "1\narx")},
        {"ring has a blank", replaced(sound, "arst", "ar st")},
        {"ring not lower-case NFC", replaced(sound, "arst", "arsT")},
        {"not lower-case NFC", replaced(replaced(sound, "\narst\n", "\narste\xCC\x81\n"), "2\nart\narts", "1\nrate\xCC\x81")},
    };
    for (const auto& c : cases) {
        auto faults = ContentRules::checkLevel(Level::load(c.text), "fixture");
        EXPECT_TRUE(anyContains(faults, c.rule)) << c.rule << " in\n" << c.text;
    }
}

TEST(ContentRules, TextTableFaultsAreThoseItsReaderLogs) {
    // The order of the lines matters. The second "a" must leave the first value in place, the two
    // "list[]" lines must collect in file order, and "later" has to follow the line without "=" to
    // show that reading ends there.
    auto table = ContentRules::readTextTable("// comment\na=1\nlist[]=x\nlist[]=y\na=2\nempty=\nno equals sign\nlater=3\n", "t");
    EXPECT_EQ(table.plain.at("a"), "1");
    EXPECT_EQ(table.arrays.at("list"), (std::vector<std::string>{"x", "y"}));
    EXPECT_FALSE(table.plain.contains("later")) << "the reader stops at the invalid line";
    EXPECT_TRUE(anyContains(table.faults, "\"a\" is already in use"));
    EXPECT_TRUE(anyContains(table.faults, "empty text for \"empty\""));
    EXPECT_TRUE(anyContains(table.faults, "no equals sign"));
}

TEST(ContentRules, PackDescriptionsNeedUntrimmedKeysColoursAndLevels) {
    ContentRules::PackDescription pack;
    EXPECT_TRUE(ContentRules::checkPackDescription("name=dawn\ncolorTop=F6B38E\ncolorBot=6A5ACD\nlevels=6\n", "p", pack).empty());
    EXPECT_EQ(pack.translationID, "dawn");
    EXPECT_EQ(pack.levelsPerBackground, 6);

    // Each text departs from the accepted description in one respect: blanks around "=", a G that
    // is no hexadecimal digit, a colour left out, zero levels, no name. The last one has a line
    // with no "=" at all.
    const std::pair<const char*, const char*> broken[] = {
        {"name = dawn\ncolorTop=F6B38E\ncolorBot=6A5ACD\nlevels=6\n", "blanks around"},
        {"name=dawn\ncolorTop=F6B38G\ncolorBot=6A5ACD\nlevels=6\n", "colorTop is not a colour"},
        {"name=dawn\ncolorTop=F6B38E\nlevels=6\n", "both colours"},
        {"name=dawn\ncolorTop=F6B38E\ncolorBot=6A5ACD\nlevels=0\n", "positive"},
        {"colorTop=F6B38E\ncolorBot=6A5ACD\nlevels=6\n", "no translation id"},
        {"name=dawn\ncolorTop\n", "no key and value"},
    };
    for (const auto& [text, fault] : broken) {
        // A new description for each case, so values read from one text can't carry over into the
        // next.
        ContentRules::PackDescription p;
        EXPECT_TRUE(anyContains(ContentRules::checkPackDescription(text, "p", p), fault)) << text;
    }
}

TEST(ContentRules, ManifestHashIsFnv1a64) {
    // FNV-1a starts from a fixed offset basis, so empty input returns that basis untouched. The
    // one-letter input adds a single round of xor and multiply, which tells this variant from
    // FNV-1, where the multiply comes first.
    EXPECT_EQ(ContentRules::fnv1a64(""), 0xCBF29CE484222325ull);
    EXPECT_EQ(ContentRules::fnv1a64("a"), 0xAF63DC4C8601EC8Cull);
}

TEST(ContentRules, EveryLevelWordNeedsAOneLineMeaning) {
    const std::vector<Level> levels{Level::load(sound)};
    using Korvalin::Common::WordDescriptionDictionaryLib::WordDescriptionDictionary;
    // Meanings for the two hidden words, appended to most dictionaries below so that only the
    // crossword word under test is at fault. The `hiddenMissing` dictionary leaves "arts" out to
    // show that hidden words need a meaning too.
    const std::string hidden = "art=Painting and the like\narts=Plural of art\n";
    auto complete = WordDescriptionDictionary::load("star=A point of light\ntar=Black pitch\nrat=A rodent\n" + hidden);
    EXPECT_TRUE(ContentRules::checkMeanings(levels, complete, "d").empty());
    auto hiddenMissing = WordDescriptionDictionary::load("star=A point of light\ntar=Black pitch\nrat=A rodent\nart=Painting\n");
    EXPECT_TRUE(anyContains(ContentRules::checkMeanings(levels, hiddenMissing, "d"), "\"arts\" has no meaning"));

    auto missing = WordDescriptionDictionary::load("star=A point of light\ntar=Black pitch\n" + hidden);
    EXPECT_TRUE(anyContains(ContentRules::checkMeanings(levels, missing, "d"), "\"rat\" has no meaning"));
    // The second "=" must survive loading as part of the meaning for the check to report it.
    auto withEquals = WordDescriptionDictionary::load("star=A point of light\ntar=Black pitch\nrat=a=b\n" + hidden);
    EXPECT_TRUE(anyContains(ContentRules::checkMeanings(levels, withEquals, "d"), "meaning of \"rat\""));
    // A hundred characters is the shortest length that breaks the limit, since a meaning must stay
    // under 100.
    auto tooLong = WordDescriptionDictionary::load("star=A point of light\ntar=Black pitch\nrat=" + std::string(100, 'x') + "\n" + hidden);
    EXPECT_TRUE(anyContains(ContentRules::checkMeanings(levels, tooLong, "d"), "meaning of \"rat\""));
}

TEST(ContentRules, ALevelSeriesKeepsItsRepeatFamilyAndRingRules) {
    // The series rules read only a level's ring, its word list and its hidden words.
    using Words = std::vector<std::string>;
    // Builds levels that only the series rules can read: every word lies at 0 0 across, so
    // checkLevel would reject them. All share the ring "arst" and carry the hidden word "rats",
    // which the hidden-word expectations further down depend on.
    const auto series = [](const std::vector<Words>& levels) {
        std::vector<Level> out;
        for (const auto& words : levels) {
            std::string text = "level\n1\narst\n4 4\n" + std::to_string(words.size()) + "\n";
            for (const auto& w : words) text += w + " 0 0 0 0\n";
            out.push_back(Level::load(text + "1\nrats\n"));
        }
        return out;
    };
    // One ring throughout: the ring-return rule is held apart below.
    ContentRules::SeriesRules rules{.firstNewLevel = 1, .gap = 3, .window = 7, .perWindow = 2, .ringGap = 0, .ringShare = 1,
                                    .refused = {"tars"}, .rare = {"tsra"}, .notInGrid = {"sart"}, .diminutives = {{"trs", "ast"}}};
    // Sits right on the limits: "arts", "star" and "tsar" each return after exactly 3 levels,
    // which a gap of 3 allows, and none stands in more than 2 of the levels. Each level also has a
    // four-letter word, which satisfies the full-word rule. This name hides the level text of the
    // same name above.
    const std::vector<Words> sound{{"arts", "art"}, {"star", "rat"}, {"tsar", "tar"},
                                   {"arts", "sat"}, {"star", "art"}, {"tsar", "rat"}};
    EXPECT_TRUE(ContentRules::checkSeries(series(sound), rules, "s").empty());

    struct Case {
        std::vector<Words> levels;
        int gap;
        const char* fault;
    };
    auto seventh = sound;
    // "arts" now stands in levels 1, 4 and 7. The distances of 3 still satisfy the gap, but three
    // uses in a window of 7 exceed the 2 allowed, so the window rule is tested apart from the gap
    // rule.
    seventh.push_back({"arts", "tar"});
    // The last case lowers the gap to 1 so that levels 1 and 3 may reuse words; what remains to
    // report is that the two sets of crossword words are the same.
    const Case cases[] = {
        {{{"arts", "art"}, {"star", "rat"}, {"arts", "tar"}}, 3, "\"arts\" again after 2 levels"},
        {seventh, 3, "\"arts\" in 3 of 7 levels"},
        {{{"arts", "art"}, {"tars", "rat"}}, 3, "\"tars\" is refused by the family list"},
        {{{"arts", "art"}, {"tsra", "rat"}}, 3, "\"tsra\" is rare"},
        {{{"arts", "art"}, {"sart", "rat"}}, 3, "\"sart\" takes a crossword slot it is kept out of"},
        {{{"arts", "trs", "ast"}}, 3, "the diminutive \"trs\" beside its base \"ast\""},
        {{{"arts", "art"}, {"star", "rat"}, {"arts", "art"}}, 1, "the same crossword words as level 1"},
    };
    for (const auto& c : cases) {
        auto withGap = rules;
        withGap.gap = c.gap;
        EXPECT_TRUE(anyContains(ContentRules::checkSeries(series(c.levels), withGap, "s"), c.fault)) << c.fault;
    }
    // Two words made from one base stand apart too, as a chain of diminutives does.
    auto kin = rules;
    // "sat" itself is not in the grid: two words leading to the same base are enough for a fault.
    kin.diminutives = {{"tar", "sat"}, {"rat", "sat"}};
    EXPECT_TRUE(anyContains(ContentRules::checkSeries(series({{"arts", "tar", "rat"}}), kin, "s"),
                            "are made from one word (\"sat\")"));
    // "tar" leads to "tsar" and that to "star", so "tar" clashes with "star" although the word
    // between them is absent. Looking up one step alone would find nothing.
    kin.diminutives = {{"tar", "tsar"}, {"tsar", "star"}};
    EXPECT_TRUE(anyContains(ContentRules::checkSeries(series({{"star", "tar"}}), kin, "s"),
                            "are made from one word (\"star\")"));
    // "arts" has the same letters as "star" but no entry in the map, so it isn't kin to "tar":
    // relationship comes from the map, not from spelling.
    EXPECT_TRUE(ContentRules::checkSeries(series({{"arts", "tar"}}), kin, "s").empty());
    auto hidden = rules;
    // "rats" occurs only as the hidden word the builder adds, so the fault shows that the refused
    // list covers hidden words as well.
    hidden.refused = {"rats"};
    EXPECT_TRUE(anyContains(ContentRules::checkSeries(series({{"arts"}}), hidden, "s"), "hidden \"rats\" is refused"));
    // A word kept out of the grid still counts as a hidden word, and a diminutive apart from its base is fine.
    hidden.refused = {};
    hidden.notInGrid = {"rats"};
    EXPECT_TRUE(ContentRules::checkSeries(series({{"arts", "trs"}}), hidden, "s").empty());
    // A ring whose full word is not in the grid: only levels from firstNewLevel on are held to it.
    EXPECT_TRUE(anyContains(ContentRules::checkSeries(series({{"art"}}), rules, "s"), "full word is not in the grid"));
    // This changes the shared rules for the rest of the test. From here level 1 counts as already
    // shipped: it is excused from the full-word and refused-word rules, but its words still count
    // against level 2.
    rules.firstNewLevel = 2;
    EXPECT_TRUE(ContentRules::checkSeries(series({{"art"}}), rules, "s").empty());
    // The levels before firstNewLevel count in the gaps and windows of the new ones.
    EXPECT_TRUE(anyContains(ContentRules::checkSeries(series({{"arts", "art"}, {"arts", "rat"}}), rules, "s"), "again after 1 levels"));
    // Words refused since a level was shipped stay in it: only new levels are held to the list.
    auto later = rules;
    later.refused = {"art"};
    EXPECT_TRUE(ContentRules::checkSeries(series({{"arts", "art"}, {"star", "rat"}}), later, "s").empty());
}

TEST(ContentRules, ARingReturnsLateAndWithFewOfItsWords) {
    // Each level is its ring's letters in some order and its crossword words.
    using Case = std::pair<std::string, std::vector<std::string>>;
    // Unlike the builder in the test before, this one takes a ring for each level and adds no
    // hidden words.
    const auto series = [](const std::vector<Case>& levels) {
        std::vector<Level> out;
        for (const auto& [ring, words] : levels) {
            std::string text = "level\n1\n" + ring + "\n9 9\n" + std::to_string(words.size()) + "\n";
            for (const auto& w : words) text += w + " 0 0 0 0\n";
            out.push_back(Level::load(text + "0\n"));
        }
        return out;
    };
    // A gap of 1 and 100 uses in a window of 100 can't be broken by different levels, so the ring
    // rules are left to speak alone. Each level still needs its ring's full word: "stare", "plots"
    // or "amino".
    const ContentRules::SeriesRules rules{
        .firstNewLevel = 1, .gap = 1, .window = 100, .perWindow = 100, .ringGap = 3, .ringShare = 3, .refused = {}, .rare = {},
        .notInGrid = {}, .diminutives = {}};
    const std::vector<std::string> first{"stare", "tears", "rate", "star", "tear", "arts"};
    // Back after three levels, sharing two of six words (a third), in other letters' order.
    const std::vector<Case> sound{{"aerst", first}, {"lotsp", {"plots"}}, {"minoa", {"amino"}},
                                  {"tsera", {"stare", "tears", "east", "seat", "rest", "sea"}}};
    EXPECT_TRUE(ContentRules::checkSeries(series(sound), rules, "s").empty());

    auto soon = sound;
    // Dropping the second level brings the ring back 2 levels after level 1, one short of the 3
    // required.
    soon.erase(soon.begin() + 1);
    EXPECT_TRUE(anyContains(ContentRules::checkSeries(series(soon), rules, "s"), "the ring of level 1 again after 2 levels"));
    auto alike = sound;
    // "stare", "tears" and "rate" make three shared words of six, a half, where a ringShare of 3
    // allows a third, that is two.
    alike.back().second = {"stare", "tears", "rate", "east", "seat", "rest"};
    EXPECT_TRUE(anyContains(ContentRules::checkSeries(series(alike), rules, "s"), "3 of 6 words as on the ring of level 1"));
    // Only new levels are held to it: the shipped ones before firstNewLevel just count as earlier rings.
    auto fromFourth = rules;
    fromFourth.firstNewLevel = 4;
    EXPECT_TRUE(ContentRules::checkSeries(series({{"aerst", first}, {"tsera", {"stare", "east"}}}), fromFourth, "s").empty());
    // Level 4 is new, and is compared with level 1 even though that one lies before firstNewLevel.
    EXPECT_FALSE(ContentRules::checkSeries(series(alike), fromFourth, "s").empty());
}

TEST(ContentRules, DifferentWordsNeverShareAMeaningAndANounIsNoClause) {
    using Korvalin::Common::WordDescriptionDictionaryLib::WordDescriptionDictionary;
    const auto check = [](const std::string& text) {
        return ContentRules::checkMeaningTexts(WordDescriptionDictionary::load(text), "d");
    };
    // "lit" and "lighted" have identical meanings and still pass, because a meaning that only
    // names a form of another word is left out of the comparison.
    EXPECT_TRUE(check("art=Painting and drawing\nrat=A rodent with a long tail\nrats=Plural of rat\nlit=Past tense and past "
                      "participle of light\nlighted=Past tense and past participle of light\n").empty());
    // One meaning ends in a full stop and the other doesn't; they must still count as the same.
    EXPECT_TRUE(anyContains(check("клоп=Мелкое кусачее насекомое\nкомар=Мелкое кусачее насекомое.\n"),
                            "different words share one meaning: клоп комар"));
    EXPECT_TRUE(anyContains(check("полив=Когда поливают растения\n"), "the meaning of \"полив\" is a clause"));
}

TEST(ContentRules, EnglishMeaningsNameWhatAPlayerMeans) {
    using Korvalin::Common::WordDescriptionDictionaryLib::WordDescriptionDictionary;
    // "help" has both a verb and a noun sense. Being listed here is what lets "helps" stay a bare
    // third person in the accepted text, while "wipes" beside an unlisted "wipe" is a fault below.
    const std::set<LetterString> formRules{LetterString("help")};
    const auto check = [&](const std::string& text) {
        return ContentRules::checkEnglishMeanings(WordDescriptionDictionary::load(text), formRules, "d");
    };
    // Holds the near misses that must pass. "greyer" and "appals" find their base's sense through
    // another spelling, "grey" to "gray" and "appal" to "appall". "hooks" comes before "hook", so
    // the order of entries mustn't matter. "been" names a base with no entry. "quit" and "depart"
    // have verb senses ending on "up" and "off", which are not left-out objects.
    const std::string fine = "scarf=A long piece of cloth worn around the neck for warmth\n"
                              "tie=A strip of cloth knotted under a shirt collar; also to fasten with a bow\n"
                              "wipe=To clean by rubbing; also a damp cloth\nwipes=Plural of wipe; also its third person singular as a verb\n"
                              "help=To make things easier; also the act of helping\nhelps=Third person singular of help\n"
                              "pants=A garment for the legs; also third person singular of pant\npant=To breathe quickly\n"
                              "cook=To prepare food; also someone who prepares meals\ncooks=Plural of cook; also its third person singular as a verb\n"
                              "gray=Colored between black and white\ngrey=Another spelling of gray\ngreyer=Comparative of grey\n"
                              "appall=To shock\nappal=Another spelling of appall\nappals=Third person singular of appal\n"
                              "been=Past participle of be\n"
                              "hooks=Plural of hook; also its third person singular as a verb\nhook=A bent piece of metal; also to catch\n"
                              "quit=To give up; also to leave a job\ndepart=To set off\n";
    EXPECT_TRUE(check(fine).empty()) << ::testing::PrintToString(check(fine));
    // Senses are compared one by one, so "canoe" and "kayak" clash on their second sense alone.
    // "Prepared" counts as naming "prepare", and being one word long it makes the pair circular.
    // "hits" fails on its plural half, since "hit" has only a sense opening with "To". The gloss
    // after the comma in "lied" mustn't hide its base "lie".
    const struct {
        std::string text;
        std::string fault;
    } cases[] = {
        {"scarf=A strip of cloth worn around the neck\ntie=A strip of cloth worn around the neck; to fasten\n",
         "\"scarf\" and \"tie\" share the sense \"a strip of cloth worn around the neck\" word for word"},
        {"canoe=A boat open on top; also to travel in one\nkayak=A boat with a covered top; also to travel in one\n",
         "\"canoe\" and \"kayak\" share the sense \"to travel in one\" word for word"},
        {"fear=Alarm at danger; also to be frightened of\n", "the meaning of \"fear\" ends on \"of\""},
        {"ready=Prepared\nprepare=To get ready for a trip\n", "\"prepare\" and \"ready\" are defined by each other"},
        {"bet=Money risked on a game; also to risk money so\n", "the meaning of \"bet\" ends on \"so\""},
        {"loaf=Bread baked in one piece\nloafs=Third person singular of loaf\n", "\"loafs\" is a third person of \"loaf\""},
        {"wipe=To clean by rubbing; also a damp cloth\nwipes=Third person singular of wipe\n",
         "\"wipes\" reads as a plural of \"wipe\""},
        {"hit=To strike with the hand\nhits=Plural of hit; also its third person singular as a verb\n",
         "\"hits\" names a form of \"hit\", whose meaning gives no noun sense"},
        {"lie=A statement known to be untrue\nlied=Past tense and past participle of lie, to say what is untrue\n",
         "\"lied\" names a form of \"lie\", whose meaning gives no verb sense"},
        {"calm=A quiet time\ncalmer=Comparative of calm\n", "\"calmer\" names a form of \"calm\", whose meaning gives no adjective sense"},
        {"appall=To shock\nappal=Another spelling of appall\nappals=Plural of appal\n",
         "\"appals\" names a form of \"appal\", whose meaning gives no noun sense"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(anyContains(check(c.text), c.fault)) << ::testing::PrintToString(check(c.text));
    }
    // A bee making honey and honey made by bees name each other without defining each other.
    EXPECT_TRUE(check("bee=A striped insect that makes honey\nhoney=Sweet syrup made by bees in their hives\n").empty());
}

TEST(ContentRules, EveryCountedWordARingSpellsStandsInItsLevel) {
    const std::vector<Level> levels{Level::load(sound)};
    // "arts" passes as a hidden word, and "zoo" because the ring has neither z nor o. "rats" below
    // uses the same four tiles but stands in neither list.
    EXPECT_TRUE(ContentRules::checkWordsCounted(levels, {LetterString("arts"), LetterString("zoo")}, "t").empty());
    EXPECT_TRUE(anyContains(ContentRules::checkWordsCounted(levels, {LetterString("rats")}, "t"),
                            "t level 1: the ring spells \"rats\", which it refuses"));
}

TEST(ContentRules, RussianHunspellEntriesAreTheNounsAndEveryUnflaggedWord) {
    // A count line, then entries: flagged nouns, unflagged words and forms, adjectives, verbs,
    // proper nouns, short and long words.
    const auto entries = ContentRules::russianHunspellEntries(
        "9\nкот/K\nкино\nбыстрый/AZ\nбегать/BLMP\nИван/K\nёжик/G\nножом\nок\nвоспитатель/K\nкошка/I\r\n");
    const std::set<LetterString> expected{"кот", "кино", "ежик", "ножом", "кошка"};
    EXPECT_EQ(entries, expected);
}

TEST(ContentRules, EveryEntryARingSpellsIsPlaced) {
    const std::vector<Level> levels{Level::load(sound)};
    const std::set<LetterString> entries{"star", "rat", "tsar", "sea", "arts"};
    const auto faults = ContentRules::checkEveryEntryPlaced(levels, entries, {"star", "rat", "arts"}, "e");
    // Must stop the test on a mismatch, since the next line indexes the first fault. Only "tsar"
    // is reported: "sea" is unplaced too, but the ring has no e.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("e level 1: the ring spells entries no word list places: tsar"), std::string::npos) << faults[0];
    EXPECT_TRUE(ContentRules::checkEveryEntryPlaced(levels, entries, {"star", "rat", "tsar", "arts"}, "e").empty());
}

TEST(ContentRules, AGrownLevelShowsTheFormItShippedIn) {
    const std::string grown = "level\n1\narst\n4 3\n3\nstar 0 2 0 0\ntar 1 2 1 0\nrat 3 2 1 0\n3\nart\narts\ntsar\n";
    // Cutting back to two hidden words must also turn the count line from 3 to 2, so that the
    // result equals the earlier file byte for byte and can be hashed like it.
    EXPECT_EQ(ContentRules::shippedForm(grown, 2), std::string(sound));
    EXPECT_EQ(ContentRules::shippedForm(grown, 3), grown);
    EXPECT_EQ(ContentRules::shippedForm(grown, 4), "");
}

TEST(ContentRules, TournamentTableMustMatchTheLevelFiles) {
    // Level 2 is the sound level: 3 words of 4 + 3 + 3 letters, 2 hidden words.
    const std::vector<Level> levels{Level::load(sound), Level::load(sound)};
    using Korvalin::Common::LumetriaBase::TournamentLevelsInfo;
    const auto check = [&](const std::string& text) {
        return ContentRules::checkTournamentTable(levels, TournamentLevelsInfo::load(text), 2, "t");
    };
    // The row reads level, words, letters, hidden words. The letters are 4 + 3 + 3 = 10, with the
    // shared t and r counted twice. The 8 in the next expectation is the number of filled cells,
    // the figure a count of each crossing once would give.
    EXPECT_TRUE(check("tournamentLevelsInfo\n1\n1\n2 3 10 2\n").empty());
    EXPECT_TRUE(anyContains(check("tournamentLevelsInfo\n1\n1\n2 3 8 2\n"), "level 2 does not match"));
    EXPECT_TRUE(anyContains(check("tournamentLevelsInfo\n1\n0\n"), "level 2 missing"));
    // The row for level 2 is correct here, so the fault comes from level 1, which lies before the
    // first tournament level, 2.
    EXPECT_TRUE(anyContains(check("tournamentLevelsInfo\n1\n2\n1 3 10 2\n2 3 10 2\n"), "level 1 is not a tournament level"));
}
