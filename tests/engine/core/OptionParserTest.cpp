/*
 * Tests how command line arguments, prefixed environment variables and system variables become
 * settings, requests or errors. Most tests are tables: each row goes through a parser with the
 * same sample options, and a helper reads one setting back as text or the error message is
 * searched for a fragment. The environment is a map handed in as a lookup function, so the real
 * one has no influence. Bad user input is expected as invalid_argument, and misuse of the parser
 * by a program as logic_error.
 */
#include "engine/core/OptionParser.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::OptionParser;
using Environment = std::map<std::string, std::string>;

// The engine's options and two of the kinds an application adds: a checked value, a flag.
OptionParser makeParser() {
    // The prefix is put before a variable's own name, so ANALYTICS_KEY below is read from
    // DEMO_ANALYTICS_KEY.
    OptionParser parser("demo", "DEMO_");
    // The text "a whole number from 1 to 99" is what a refusal quotes after "expects"; the
    // function after it decides whether a value is taken.
    parser.addOption({"frames", "N", "frames to run", "", "a whole number from 1 to 99",
                      [](const std::string& v) {
                          bool digits = !v.empty() && v.find_first_not_of("0123456789") == std::string::npos;
                          // With digits only, no leading zero and at most two characters, just 1
                          // to 99 can pass: "0" fails on its first digit and "100" on its length.
                          return digits && v[0] != '0' && v.size() <= 2;
                      }});
    parser.addOption({"analytics-key", "KEY", "the service key", "ANALYTICS_KEY", "a key", {}});
    parser.addOption({"verbose", "", "say more", "VERBOSE", "", {}});
    return parser;
}

// Makes a new parser for each call, so no row can affect the next.
OptionParser::Result parse(const std::vector<std::string>& arguments, const Environment& environment = {}) {
    // The lookup owns a copy of the map and answers an unset variable with an empty string.
    return makeParser().parse(arguments, [environment](const std::string& name) {
        auto it = environment.find(name);
        return it == environment.end() ? std::string() : it->second;
    });
}

// One row of input with the single value to read back; anything else the row sets is not compared.
struct Accepted {
    std::vector<std::string> arguments;
    Environment environment;
    // The Settings field (or extra option) read back and the text it must hold.
    std::string field;
    std::string expected;
};

// Turns settings of different types into text so that one table can hold them all. A name that is
// no built-in field is looked up among the extra options, where "unset" means that neither source
// gave it.
std::string read(const OptionParser::Result& r, const std::string& field) {
    const Engine::Settings& s = r.settings;
    if (field == "headless") return s.isHeadless ? "true" : "false";
    if (field == "culture") return s.culture;
    if (field == "screen") return std::to_string(s.screenWidth) + "x" + std::to_string(s.screenHeight);
    if (field == "data-dir") return s.persistentDataPath;
    if (field == "resources-dir") return s.resourcesPath;
    // The seed is optional, so "none" stands apart from a seed of 0.
    if (field == "seed") return s.randomSeed ? std::to_string(*s.randomSeed) : "none";
    auto it = s.extra.find(field);
    return it == s.extra.end() ? "unset" : it->second;
}

TEST(OptionParser, TakesEveryValueInBothFormsAndFlagsWithOrWithoutTrueOrFalse) {
    // Locale names are normalised: "en_US.UTF-8" loses its encoding and becomes en-US, and
    // "ru_RU@euro" loses its modifier. For the culture the order is command line, DEMO_CULTURE,
    // LC_ALL, LANG, and the C locale falls back to en-US. The data directory comes from
    // XDG_DATA_HOME before HOME, and without either it is ./demo-data. A flag given twice keeps
    // its last value. 4294967295 and 8192x8192 are the largest values allowed.
    const Accepted cases[] = {
        {{"--data-dir=/tmp/a"}, {}, "data-dir", "/tmp/a"},
        {{"--data-dir", "/tmp/a"}, {}, "data-dir", "/tmp/a"},
        {{"--resources-dir", "/r"}, {}, "resources-dir", "/r"},
        {{"--culture", "ru-RU"}, {}, "culture", "ru-RU"},
        {{"--culture=en_US.UTF-8"}, {}, "culture", "en-US"},
        {{"--culture=ru_RU@euro"}, {}, "culture", "ru-RU"},
        {{}, {{"DEMO_CULTURE", "ru_RU.UTF-8"}}, "culture", "ru-RU"},
        {{"--seed", "4294967295"}, {}, "seed", "4294967295"},
        {{"--screen", "8192x8192"}, {}, "screen", "8192x8192"},
        {{"--frames", "30"}, {}, "frames", "30"},
        {{"--frames=30"}, {}, "frames", "30"},
        {{"--analytics-key", "k1"}, {}, "analytics-key", "k1"},
        {{"--headless"}, {}, "headless", "true"},
        {{"--headless=true"}, {}, "headless", "true"},
        {{"--headless=1"}, {}, "headless", "true"},
        {{"--headless=false"}, {}, "headless", "false"},
        {{"--headless", "--headless=0"}, {}, "headless", "false"},
        {{"--verbose"}, {}, "verbose", "true"},
        {{"--verbose=0"}, {}, "verbose", "false"},
        {{}, {{"DEMO_VERBOSE", "1"}}, "verbose", "true"},
        {{}, {{"DEMO_SCREEN", "720x1280"}}, "screen", "720x1280"},
        {{"--screen=100x200"}, {{"DEMO_SCREEN", "720x1280"}}, "screen", "100x200"},
        {{}, {{"DEMO_ANALYTICS_KEY", "k2"}}, "analytics-key", "k2"},
        {{"--analytics-key=k3"}, {{"DEMO_ANALYTICS_KEY", "k2"}}, "analytics-key", "k3"},
        // The command line wins over a variable it overrides, even one that would be refused.
        {{"--seed=3"}, {{"DEMO_SEED", "x"}}, "seed", "3"},
        {{"--screen=100x200"}, {{"DEMO_SCREEN", "big"}}, "screen", "100x200"},
        {{}, {{"LANG", "ru_RU.UTF-8"}}, "culture", "ru-RU"},
        {{}, {{"LANG", "C.UTF-8"}}, "culture", "en-US"},
        {{}, {{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", "en_GB.UTF-8"}}, "culture", "en-GB"},
        {{}, {{"LANG", "ru_RU.UTF-8"}, {"DEMO_CULTURE", "en-US"}}, "culture", "en-US"},
        {{}, {{"HOME", "/home/p"}}, "data-dir", "/home/p/.local/share/demo"},
        {{}, {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/x"}}, "data-dir", "/x/demo"},
        {{}, {}, "data-dir", "./demo-data"},
        // Only the program's own variables are read: not another prefix's, not the bare name.
        {{}, {{"OTHER_SCREEN", "720x1280"}, {"SCREEN", "720x1280"}}, "screen", "1080x1920"},
        {{}, {}, "frames", "unset"},
        {{}, {}, "seed", "none"},
    };
    for (const Accepted& c : cases) {
        // The row's input is put together as one line, so that a failure shows which row it came
        // from.
        std::string line;
        for (const auto& a : c.arguments) line += a + " ";
        for (const auto& [name, value] : c.environment) line += name + "=" + value + " ";
        OptionParser::Result r = parse(c.arguments, c.environment);
        EXPECT_EQ(r.request, OptionParser::Request::run) << line;
        EXPECT_EQ(read(r, c.field), c.expected) << line;
    }
}

// The message is a fragment that has to occur somewhere in the error, which lets most rows give
// just its beginning.
struct Refused {
    std::vector<std::string> arguments;
    Environment environment;
    std::string message;
};

TEST(OptionParser, RefusesBadInputNamingTheOptionOrTheVariable) {
    // The rows sit close to the limits: 8193 is one pixel too many on either side, and a plus sign
    // or a leading space is refused although many number readers would skip it. In "--data-dir
    // --headless" the second word is not swallowed as the path, since it looks like an option.
    // "C.UTF-8" is refused as an explicit culture, while the same text in LANG is accepted.
    const Refused cases[] = {
        {{"--cultre=ru-RU"}, {}, "unknown option \"--cultre\"; did you mean --culture?"},
        {{"--seeds", "1"}, {}, "unknown option \"--seeds\"; did you mean --seed?"},
        {{"--bogus=1"}, {}, "unknown option \"--bogus\""},
        {{"--bogus"}, {}, "unknown option \"--bogus\""},
        {{"--headless=yes"}, {}, "--headless takes no value, or one of true, false, 1, 0; got \"yes\""},
        {{"--headless="}, {}, "--headless takes no value"},
        {{"--verbose=on"}, {}, "--verbose takes no value"},
        {{"--help=1"}, {}, "--help takes no value"},
        {{"--version=2"}, {}, "--version takes no value"},
        {{"--screen=20000x20000"}, {}, "--screen expects WIDTHxHEIGHT in pixels, each side from 1 to 8192, got \"20000x20000\""},
        {{"--screen", "8193x100"}, {}, "--screen expects"},
        {{"--screen=100x8193"}, {}, "--screen expects"},
        {{"--screen=+100x100"}, {}, "--screen expects"},
        {{"--seed=99999999999"}, {}, "--seed expects"},
        {{"--seed= 5"}, {}, "--seed expects"},
        {{"--culture=1"}, {}, "--culture expects a culture such as ru-RU, got \"1\""},
        {{"--culture=C.UTF-8"}, {}, "--culture expects"},
        {{"--data-dir="}, {}, "--data-dir expects"},
        {{"--data-dir"}, {}, "--data-dir needs a value (--data-dir=PATH or --data-dir PATH)"},
        {{"--data-dir", "--headless"}, {}, "--data-dir needs a value"},
        {{"--frames=0"}, {}, "--frames expects a whole number from 1 to 99, got \"0\""},
        {{"--frames", "100"}, {}, "--frames expects"},
        {{"stray"}, {}, "unexpected argument \"stray\""},
        {{"--"}, {}, "unexpected argument \"--\""},
        {{"--headless", "-x"}, {}, "unexpected argument \"-x\""},
        {{}, {{"DEMO_SCREEN", "big"}}, "DEMO_SCREEN expects WIDTHxHEIGHT"},
        {{}, {{"DEMO_SCREEN", "9000x10"}}, "DEMO_SCREEN expects"},
        {{}, {{"DEMO_SEED", "-1"}}, "DEMO_SEED expects a whole number"},
        {{}, {{"DEMO_CULTURE", "1"}}, "DEMO_CULTURE expects a culture such as ru-RU, got \"1\""},
        {{}, {{"DEMO_VERBOSE", "yes"}}, "DEMO_VERBOSE takes no value, or one of"},
        // A bad variable is refused beside an option of its own that the command line gives.
        {{"--seed=3"}, {{"DEMO_SCREEN", "big"}}, "DEMO_SCREEN expects"},
    };
    for (const Refused& c : cases) {
        std::string line;
        for (const auto& a : c.arguments) line += a + " ";
        for (const auto& [name, value] : c.environment) line += name + "=" + value + " ";
        try {
            parse(c.arguments, c.environment);
            // Reached only if nothing was thrown; the failure is recorded and the loop goes on to
            // the next row.
            ADD_FAILURE() << "taken: " << line;
        } catch (const std::invalid_argument& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(c.message), std::string::npos) << line << "-> " << message;
            // A variable's fault is told as the variable's, not as an option's.
            if (c.arguments.empty()) {
                // The user typed no option in these rows, so a message with "--" in it would point
                // to the wrong place.
                EXPECT_EQ(message.find("--"), std::string::npos) << line << "-> " << message;
            }
        }
    }
}

TEST(OptionParser, HelpAndVersionAreRequestsThatNeedNoGoodEnvironment) {
    // This seed would be refused in a normal run; a request for help or the version has to work in
    // spite of it.
    const Environment bad = {{"DEMO_SEED", "x"}};
    EXPECT_EQ(parse({"--help"}, bad).request, OptionParser::Request::help);
    EXPECT_EQ(parse({"--headless", "--version"}, bad).request, OptionParser::Request::version);
    // When both are asked for, the first on the line wins.
    EXPECT_EQ(parse({"--version", "--help"}).request, OptionParser::Request::version);
    // The rest of the line is still read, so a mistake next to --help is not passed over.
    EXPECT_THROW(parse({"--help", "--bogus"}), std::invalid_argument);
}

// Lets a program tell a chosen value from a default. A screen from DEMO_SCREEN counts as given,
// but a culture taken from LANG does not, because that variable is the system's and not the
// program's.
TEST(OptionParser, GivenNamesWhatTheEnvironmentOrTheCommandLineSet) {
    auto r = parse({"--seed", "3", "--headless"}, {{"DEMO_SCREEN", "10x10"}, {"LANG", "ru_RU.UTF-8"}});
    EXPECT_TRUE(r.isGiven("seed"));
    EXPECT_TRUE(r.isGiven("headless"));
    EXPECT_TRUE(r.isGiven("screen"));
    EXPECT_FALSE(r.isGiven("culture"));
    EXPECT_FALSE(r.isGiven("frames"));
}

TEST(OptionParser, UsageListsEveryOptionAndEveryVariable) {
    std::string usage = makeParser().usage();
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the first words of the text.
    EXPECT_EQ(usage.rfind("usage: demo ", 0), 0u) << usage;
    // Covers the built-in options, those added by makeParser and the variables with their prefix,
    // so a new option that should be listed needs an entry here.
    for (const char* text :
         {"--headless", "--culture=CULTURE", "--screen=WxH", "--data-dir=PATH", "--resources-dir=PATH",
          "--seed=N", "--frames=N", "--analytics-key=KEY", "--verbose", "--help", "--version",
          "$XDG_DATA_HOME/demo", "DEMO_CULTURE", "DEMO_SCREEN", "DEMO_DATA_DIR", "DEMO_RESOURCES_DIR", "DEMO_SEED", "DEMO_ANALYTICS_KEY", "DEMO_VERBOSE"}) {
        EXPECT_NE(usage.find(text), std::string::npos) << text << "\n" << usage;
    }
}

TEST(OptionParser, HIsHelpAndTheUsageWrapsLongDescriptionsWithinItsWidth) {
    OptionParser parser = makeParser();
    std::string longText;
    // Forty numbered words are too long for one line, and the numbers make a lost or swapped word
    // visible.
    for (int i = 0; i < 40; ++i) longText += "word" + std::to_string(i) + " ";
    parser.setDescription("frames", longText + "end");
    // An unknown name here is a mistake in the program and not in the user's input, hence
    // logic_error.
    EXPECT_THROW(parser.setDescription("nowhere", "x"), std::logic_error);
    EXPECT_EQ(parser.parse({"-h"}, [](const std::string&) { return std::string(); }).request, OptionParser::Request::help);
    const std::string usage = parser.usage();
    // Measures each line from its start to the next newline, which is not counted; the text has to
    // end in a newline for the last line to be measured.
    for (std::size_t at = 0, end = 0; at < usage.size(); at = end + 1) {
        end = usage.find('\n', at);
        EXPECT_LE(end - at, OptionParser::usageWidth) << usage.substr(at, end - at);
    }
    // Every word of the description is there, in order, its later lines under its first.
    std::string words;
    const std::size_t first = usage.find("word0 ");
    ASSERT_NE(first, std::string::npos) << usage;
    // The distance from the start of the line to its first word. With the newline at 99 and the
    // word at 120 the column is 20.
    const std::size_t column = first - usage.rfind('\n', first) - 1;
    for (std::size_t at = first; at < usage.size();) {
        std::size_t end = usage.find('\n', at);
        // The line break took the place of a space, so one is put back between the joined lines.
        words += usage.substr(at, end - at) + " ";
        at = end + 1;
        // A line with anything but blanks before the column belongs to the next entry and ends the
        // description. The check runs before the indent is skipped, so that the following entry is
        // not added to the words.
        if (usage.compare(at, column, std::string(column, ' ')) != 0) break;
        at += column;
    }
    // The space at the end is the one added after the last line by the loop.
    EXPECT_EQ(words, longText + "end ");
}

// A program that names its cultures takes no other from its options, in either form the usage
// shows, while the system's locale stays a hint.
TEST(OptionParser, AProgramsCulturesAreTheOnlyOnesItsOptionsTake) {
    OptionParser parser = makeParser();
    // From here on the parser matches the cultures in its options against this list and returns
    // them in the list's spelling.
    parser.setCultures({"en-US", "ru-RU"});
    // Uses the one parser above instead of a new one for each call, because the list of cultures
    // set on it has to stay in force.
    auto parseWith = [&](const std::vector<std::string>& arguments, const Environment& environment) {
        return parser.parse(arguments, [environment](const std::string& name) {
            auto it = environment.find(name);
            return it == environment.end() ? std::string() : it->second;
        });
    };
    // As a person types it: the language alone, in any case, or the whole culture in any case.
    const std::pair<std::vector<std::string>, Environment> taken[] = {
        {{"--culture=ru-RU"}, {}},  {{"--culture", "ru_RU.UTF-8"}, {}}, {{}, {{"DEMO_CULTURE", "ru_RU"}}},
        {{"--culture=ru"}, {}},     {{"--culture=RU"}, {}},             {{"--culture=ru-ru"}, {}},
        {{"--culture=RU_ru.utf8"}, {}}, {{}, {{"DEMO_CULTURE", "ru"}}},
        // A culture the program has not, overridden on the command line.
        {{"--culture=ru"}, {{"DEMO_CULTURE", "de"}}}};
    for (const auto& [arguments, environment] : taken) {
        const auto settings = parseWith(arguments, environment).settings;
        EXPECT_EQ(settings.culture, "ru-RU") << (arguments.empty() ? "DEMO_CULTURE" : arguments.back());
        // True for a value from the command line and for one from the program's own variable.
        EXPECT_TRUE(settings.isCultureChosen);
    }
    // The language alone finds the other entry too, so the match does not simply fall to one of
    // them.
    EXPECT_EQ(parseWith({"--culture=en"}, {}).settings.culture, "en-US");
    // The system's locale is no choice of the player's.
    const auto fromLocale = parseWith({}, {{"LANG", "de_DE.UTF-8"}}).settings;
    // German is not in the list, yet it comes through from LANG without an error. It is left to
    // the program to see from the flag that nobody chose it.
    EXPECT_EQ(fromLocale.culture, "de-DE");
    EXPECT_FALSE(fromLocale.isCultureChosen);
    // "r" shows that the beginning of a language is not enough, and "ru-UA" that a known language
    // does not excuse an unknown region.
    const std::pair<std::vector<std::string>, Environment> refused[] = {
        {{"--culture=xx"}, {}}, {{"--culture=de-DE"}, {}}, {{"--culture=r"}, {}}, {{"--culture=ru-UA"}, {}}, {{}, {{"DEMO_CULTURE", "xx"}}}};
    for (const auto& [arguments, environment] : refused) {
        const std::string who = arguments.empty() ? "DEMO_CULTURE" : "--culture";
        try {
            parseWith(arguments, environment);
            ADD_FAILURE() << "taken: " << who;
        } catch (const std::invalid_argument& e) {
            // Compared from position 0, so the message has to open with the option or variable at
            // fault and then list the short and the full forms.
            EXPECT_EQ(std::string(e.what()).rfind(who + " expects en or ru (also as en-US, ru-RU or ru_RU.UTF-8), got", 0), 0u)
                << e.what();
        }
    }
    EXPECT_NE(parser.usage().find("the culture of texts and numbers: en or ru (also as en-US, ru-RU or"), std::string::npos)
        << parser.usage();
    // With an empty list no culture could ever be taken, so it is refused when it is set.
    EXPECT_THROW(parser.setCultures({}), std::logic_error);
}

TEST(OptionParser, AProgramWithoutANameIsRefused) {
    EXPECT_THROW(OptionParser("", "DEMO_"), std::logic_error);
}

TEST(OptionParser, ANameCanBeAddedOnce) {
    OptionParser parser = makeParser();
    // The names cover a built-in option, one added by makeParser, the two requests and a missing
    // name.
    for (const char* name : {"screen", "frames", "help", "version", ""}) {
        EXPECT_THROW(parser.addOption({name, "X", "again", "", "x", {}}), std::logic_error) << name;
    }
}

} // namespace

namespace {

TEST(OptionParser, AGuessIsOfferedOnlyForANameASlipAwayFromAKnownOne) {
    // "--headles" and "--sceen" each lack one letter of a known option. "--bogus" is like none of
    // them, and "--x" is too short to point to one, so those rows carry no guess.
    const std::pair<const char*, const char*> cases[] = {
        {"--headles", "did you mean --headless?"}, {"--sceen=1x1", "did you mean --screen?"}, {"--bogus", ""}, {"--x", ""}};
    for (const auto& [argument, guess] : cases) {
        try {
            // The argument alone is enough to fail, since the environment defaults to an empty
            // one.
            parse({argument});
            ADD_FAILURE() << "taken: " << argument;
        } catch (const std::invalid_argument& e) {
            std::string message = e.what();
            // Rows without a guess check the opposite: the message must not suggest anything, as a
            // wrong hint would mislead the user.
            if (*guess) {
                EXPECT_NE(message.find(guess), std::string::npos) << message;
            } else {
                EXPECT_EQ(message.find("did you mean"), std::string::npos) << message;
            }
        }
    }
}

} // namespace
