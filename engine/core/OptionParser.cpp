/*
 * Turns command line words and environment variables into Settings. Options are registered first,
 * by the constructor and addOption, each entry pairing a description with a function that stores
 * the value or returns false to refuse it. parse then reads the whole command line, sets defaults
 * from the system's environment, applies the program's own variables and last the command line
 * values, so the later source wins. A user's mistake is thrown as std::invalid_argument, a mistake
 * in setting up the parser as std::logic_error. usage builds its text from the same entries.
 */
#include "engine/core/OptionParser.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

constexpr int maximumScreenSide = 8192;

// "ru_RU.UTF-8" and "ru-RU" -> "ru-RU", so --culture takes what LANG holds; "C" and "POSIX" say
// nothing about the culture.
std::string normalisedCulture(const std::string& lang) {
    // Drops the encoding and modifier: "de_DE@euro" becomes "de_DE", and "C.UTF-8" becomes "C",
    // which the next line turns into no culture.
    std::string base = lang.substr(0, lang.find_first_of(".@"));
    if (base.empty() || base == "C" || base == "POSIX") return {};
    std::replace(base.begin(), base.end(), '_', '-');
    return base;
}

std::string lowered(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool isValidCulture(const std::string& culture) {
    // Checks the shape only, not whether the culture exists: "ru" and "zh-Hant-TW" pass, while
    // "r", "1a" and "ru_RU" do not.
    if (culture.size() < 2) return false;
    return std::all_of(culture.begin(), culture.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-'; }) &&
           std::isalpha(static_cast<unsigned char>(culture[0])) && std::isalpha(static_cast<unsigned char>(culture[1]));
}

// Digits only: std::stoul alone would take " 5", "+5" and "-5".
std::optional<unsigned long> wholeNumber(const std::string& text) {
    // Ten characters are enough for 4294967295, the largest seed. Leading zeros count towards the
    // limit.
    if (text.empty() || text.size() > 10) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) return std::nullopt;
    return std::stoul(text);
}

bool setScreen(Settings& s, const std::string& text) {
    // "1280x720" splits into 1280 and 720. In "1280x720x2" the second part is "720x2", which
    // wholeNumber refuses, as it does an empty side.
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto width = wholeNumber(text.substr(0, x));
    auto height = wholeNumber(text.substr(x + 1));
    if (!width || !height) return false;
    // Both sides are checked before either is stored, so a refused size leaves the settings as
    // they were.
    if (*width < 1 || *height < 1 || *width > maximumScreenSide || *height > maximumScreenSide) return false;
    s.screenWidth = static_cast<int>(*width);
    s.screenHeight = static_cast<int>(*height);
    return true;
}

bool setSeed(Settings& s, const std::string& text) {
    auto value = wholeNumber(text);
    // Compared before the cast: where unsigned long is wider than 32 bits, 4294967296 would
    // otherwise wrap to seed 0.
    if (!value || *value > 0xFFFFFFFFul) return false;
    s.randomSeed = static_cast<std::uint32_t>(*value);
    return true;
}

// "" (the bare flag), "true", "1" -> "true"; "false", "0" -> "false".
std::optional<std::string> flagValue(const std::string& text) {
    // Case matters: "True" and "yes" are refused.
    if (text.empty() || text == "true" || text == "1") return std::string("true");
    if (text == "false" || text == "0") return std::string("false");
    return std::nullopt;
}

// Edits (insert, delete, replace, swap of neighbours) from a to b, for "did you mean".
std::size_t distance(const std::string& a, const std::string& b) {
    // d[i][j] is the number of edits from the first i characters of a to the first j of b; the
    // last cell is the answer.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            // The three candidates are a deletion, an insertion, and a replacement that costs
            // nothing when the characters match.
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // A swap of neighbours counts as one edit: "sede" to "seed" takes 1 here, where two
            // replacements would take 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

// An empty valueName is the one mark of a flag; it decides how parse reads the option and how
// usage prints it.
bool isFlag(const OptionParser::Option& option) { return option.valueName.empty(); }

// who is either "--name" or the variable's name, so the message points to where the bad value came
// from.
std::string refused(const std::string& who, const OptionParser::Option& option, const std::string& value) {
    if (isFlag(option)) return who + " takes no value, or one of true, false, 1, 0; got \"" + value + "\"";
    return who + " expects " + option.expects + ", got \"" + value + "\"";
}

} // namespace

OptionParser::OptionParser(std::string program, std::string environmentPrefix)
    : program_(std::move(program)), environmentPrefix_(std::move(environmentPrefix)) {
    if (program_.empty()) throw std::logic_error("an option parser needs the program's name");
    // The empty value name makes this a flag, and the empty variable name means that it can be set
    // from the command line only.
    add({"headless", "", "run without a window", "", "", {}},
        [](Settings& s, const std::string& v) {
            // parse has already turned the flag's spellings into "true" or "false".
            s.isHeadless = v == "true";
            return true;
        });
    add({"culture", "CULTURE", "the culture of texts and numbers, as ru-RU or ru_RU.UTF-8 (else LC_ALL or LANG)", "CULTURE",
         "a culture such as ru-RU", {}},
        [](Settings& s, const std::string& v) {
            std::string culture = normalisedCulture(v);
            if (!isValidCulture(culture)) return false;
            s.culture = culture;
            // Tells a culture chosen by option or variable from one taken from LC_ALL or LANG,
            // which leaves this flag alone.
            s.isCultureChosen = true;
            return true;
        });
    add({"screen", "WxH", "the screen size in pixels, each side up to " + std::to_string(maximumScreenSide), "SCREEN",
         "WIDTHxHEIGHT in pixels, each side from 1 to " + std::to_string(maximumScreenSide), {}},
        setScreen);
    add({"data-dir", "PATH",
         "the folder of saved progress (else $XDG_DATA_HOME/" + program_ + " or ~/.local/share/" + program_ + ")", "DATA_DIR",
         "a folder path", {}},
        [](Settings& s, const std::string& v) {
            // Reached by "--data-dir=". An empty variable never gets here, since parse treats it
            // as unset.
            if (v.empty()) return false;
            s.persistentDataPath = v;
            return true;
        });
    add({"resources-dir", "PATH", "the folder of the game's resources", "RESOURCES_DIR", "a folder path", {}},
        [](Settings& s, const std::string& v) {
            if (v.empty()) return false;
            s.resourcesPath = v;
            return true;
        });
    add({"seed", "N", "the random seed, to repeat a run", "SEED", "a whole number from 0 to 4294967295", {}}, setSeed);
}

void OptionParser::addOption(Option option) {
    // Copied first because option is moved away in the next statement, while the lambda needs the
    // name for as long as the entry lives.
    std::string name = option.name;
    add(std::move(option), [name](Settings& s, const std::string& v) {
        // Kept as text under the option's name. The only check on the value is the option's own
        // accepts function, which apply runs beforehand.
        s.extra[name] = v;
        return true;
    });
}

void OptionParser::setCultures(std::vector<std::string> cultures) {
    // An empty list inside the parser means that any well-formed culture is taken, so it cannot be
    // set as a choice.
    if (cultures.empty()) throw std::logic_error("a program has at least one culture");
    // "en or ru (also as en-US, ru-RU or ru_RU.UTF-8)": what a person types first, then the
    // full forms.
    auto listOf = [](const std::vector<std::string>& words) {
        std::string text;
        for (std::size_t i = 0; i < words.size(); ++i) {
            // Three words give "a, b or c", two give "a or b", one stands alone.
            text += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
        }
        return text;
    };
    std::vector<std::string> codes;
    std::vector<std::string> forms = cultures;
    // "en-US" gives "en"; a culture without a hyphen is taken whole.
    for (const std::string& culture : cultures) codes.push_back(culture.substr(0, culture.find('-')));
    std::string example = cultures.back();
    std::replace(example.begin(), example.end(), '-', '_');
    forms.push_back(example + ".UTF-8");
    const std::string accepted = listOf(codes) + " (also as " + listOf(forms) + ")";
    // Help and refusal messages read these two texts, so both then name the cultures this program
    // accepts.
    for (Entry& entry : entries_) {
        if (entry.option.name != "culture") continue;
        entry.option.description = "the culture of texts and numbers: " + accepted + " (else LC_ALL or LANG)";
        entry.option.expects = accepted;
    }
    // Moved last, since everything above still reads the list.
    cultures_ = std::move(cultures);
}

void OptionParser::add(Option option, std::function<bool(Settings&, const std::string&)> apply) {
    // "help" and "version" are reserved because parse answers them before it looks for an entry. A
    // repeated name is refused because find would return the first entry and never reach the
    // second.
    if (option.name.empty() || option.name == "help" || option.name == "version" || find(option.name)) {
        throw std::logic_error("option \"--" + option.name + "\" is taken");
    }
    entries_.push_back({std::move(option), std::move(apply)});
}

std::string OptionParser::variableOf(const Option& option) const {
    // The prefix is joined as it stands, so it must bring its own separator: "APP_" and "SEED"
    // give "APP_SEED".
    return option.environmentVariable.empty() ? std::string() : environmentPrefix_ + option.environmentVariable;
}

bool OptionParser::apply(const Entry& entry, Settings& s, const std::string& value) const {
    // accepts sees the text as given, before a culture is brought to the program's form.
    if (entry.option.accepts && !entry.option.accepts(value)) return false;
    if (entry.option.name == "culture") {
        const std::string culture = programCulture(value);
        return !culture.empty() && entry.apply(s, culture);
    }
    return entry.apply(s, value);
}

std::string OptionParser::programCulture(const std::string& value) const {
    const std::string culture = normalisedCulture(value);
    // Without a call to setCultures no list limits the choice, and the option's own function does
    // the checking.
    if (cultures_.empty()) return culture;
    // "ru", "RU", "ru-ru" and "ru_RU.UTF-8" all name ru-RU.
    const std::string wanted = lowered(culture);
    for (const std::string& known : cultures_) {
        const std::string lower = lowered(known);
        // A bare language matches the first culture listed for it: with en-US before en-GB, "en"
        // gives en-US, while "en-gb" still gives en-GB. A region not listed, such as en-AU,
        // matches neither and is refused.
        if (wanted == lower || wanted == lower.substr(0, lower.find('-'))) return known;
    }
    return {};
}

// For "culture", call this after setCultures, which writes its own description over the old one.
void OptionParser::setDescription(const std::string& name, std::string description) {
    for (Entry& entry : entries_) {
        if (entry.option.name != name) continue;
        entry.option.description = std::move(description);
        return;
    }
    throw std::logic_error("no option \"--" + name + "\" to describe");
}

const OptionParser::Entry* OptionParser::find(const std::string& name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.option.name == name; });
    return it == entries_.end() ? nullptr : &*it;
}

std::string OptionParser::suggestion(const std::string& name) const {
    const Entry* best = nullptr;
    // Starting at 3 with a strict comparison allows at most two edits, and the earlier entry wins
    // a tie. "sed" is one edit from "seed", so that is suggested.
    std::size_t bestDistance = 3;
    for (const Entry& entry : entries_) {
        std::size_t d = distance(name, entry.option.name);
        if (d < bestDistance) {
            best = &entry;
            bestDistance = d;
        }
    }
    return best ? "; did you mean --" + best->option.name + "?" : std::string();
}

OptionParser::Result OptionParser::parse(const std::vector<std::string>& arguments) const {
    return parse(arguments, processEnvironment());
}

OptionParser::Result OptionParser::parse(const std::vector<std::string>& arguments, const Environment& environment) const {
    // The whole command line is read before anything is applied, so --help answers even when a
    // variable is bad, and a mistake in the last word is found before the first is used.
    struct Given {
        const Entry* entry;
        std::string value;
    };
    std::vector<Given> given;
    Result result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The one short option. The first request wins, so "--version -h" asks for the version.
        if (argument == "-h") {
            if (result.request == Request::run) result.request = Request::help;
            continue;
        }
        // Refuses plain words, single-dash options and a bare "--", which has no name after it.
        if (argument.size() < 3 || argument.rfind("--", 0) != 0) {
            throw std::invalid_argument("unexpected argument \"" + argument + "\"");
        }
        auto eq = argument.find('=');
        // Splits at the first '=', so the value may contain more of them. In "--seed=7" the sign
        // is at 6, and the name is the 4 characters from position 2.
        std::string name = argument.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
        // Stays unset for "--seed" but holds an empty string for "--seed=", a difference the
        // checks below depend on.
        std::optional<std::string> value;
        if (eq != std::string::npos) value = argument.substr(eq + 1);
        if (name == "help" || name == "version") {
            if (value) throw std::invalid_argument("--" + name + " takes no value");
            if (result.request == Request::run) result.request = name == "help" ? Request::help : Request::version;
            continue;
        }
        const Entry* entry = find(name);
        if (!entry) throw std::invalid_argument("unknown option \"--" + name + "\"" + suggestion(name));
        if (isFlag(entry->option)) {
            // "--headless=" is a mistake, not the bare flag.
            auto flag = !value ? flagValue("") : value->empty() ? std::nullopt : flagValue(*value);
            // Dereferencing value is sound here: with no value the flag is "true", so a refusal
            // means that one was given.
            if (!flag) throw std::invalid_argument(refused("--" + name, entry->option, *value));
            given.push_back({entry, *flag});
            continue;
        }
        if (!value) {
            // A following option is a forgotten value, not one.
            if (i + 1 >= arguments.size() || arguments[i + 1].rfind("--", 0) == 0) {
                throw std::invalid_argument("--" + name + " needs a value (--" + name + "=" + entry->option.valueName +
                                            " or --" + name + " " + entry->option.valueName + ")");
            }
            // Steps past the value so that the loop does not read it as an argument. A value that
            // begins with two dashes has to be written with '='.
            value = arguments[++i];
        }
        given.push_back({entry, *value});
    }
    // For help and version the settings are still defaults, so the caller must look at request
    // first. Errors in the words themselves have been thrown by now.
    if (result.request != Request::run) return result;

    Settings& s = result.settings;
    std::string culture = normalisedCulture(environment("LC_ALL"));
    // LC_ALL set to "C" counts as empty here, so LANG=ru_RU.UTF-8 then still gives ru-RU.
    if (culture.empty()) culture = normalisedCulture(environment("LANG"));
    // The system's locale is a hint: one that is no culture leaves the default.
    if (!culture.empty() && isValidCulture(culture)) s.culture = culture;

    // Only a default: a data-dir variable or option applied further down replaces it.
    if (std::string v = environment("XDG_DATA_HOME"); !v.empty()) s.persistentDataPath = v + "/" + program_;
    else if (std::string home = environment("HOME"); !home.empty()) s.persistentDataPath = home + "/.local/share/" + program_;
    else s.persistentDataPath = "./" + program_ + "-data";

    for (const Entry& entry : entries_) {
        const std::string variable = variableOf(entry.option);
        if (variable.empty()) continue;
        // The command line wins: a variable it overrides is not read, so not refused either.
        if (std::any_of(given.begin(), given.end(), [&entry](const Given& g) { return g.entry == &entry; })) continue;
        std::string v = environment(variable);
        // An empty variable counts as unset, not as an empty value.
        if (v.empty()) continue;
        std::string text = v;
        if (isFlag(entry.option)) {
            auto flag = flagValue(v);
            if (!flag) throw std::invalid_argument(refused(variable, entry.option, v));
            // The option gets the uniform spelling, while a refusal still quotes v as the user
            // wrote it.
            text = *flag;
        }
        if (!apply(entry, s, text)) throw std::invalid_argument(refused(variable, entry.option, v));
        // Records options set by a variable as well as by the command line; defaults are not
        // recorded.
        result.given.insert(entry.option.name);
    }
    for (const Given& g : given) {
        const Option& option = g.entry->option;
        // Applied in the order typed, so "--seed=1 --seed=2" ends with 2. Each value is still
        // checked, so a bad earlier one is refused even when a later one would replace it.
        if (!apply(*g.entry, s, g.value)) throw std::invalid_argument(refused("--" + option.name, option, g.value));
        result.given.insert(option.name);
    }
    return result;
}

std::string OptionParser::usage() const {
    // Each description wraps at word ends to keep within usageWidth, its lines under each other.
    auto line = [](std::string left, const std::string& right) {
        constexpr std::size_t column = 28;
        left = "  " + left;
        // A long name has its description start on the next line.
        std::string text = left.size() < column ? left + std::string(column - left.size(), ' ')
                                                : left + "\n" + std::string(column, ' ');
        // Both forms of text end exactly at the column, so going back by its width finds the start
        // of the current line, even after a long name took a line of its own.
        std::size_t lineStart = text.size() - column;
        std::size_t at = 0;
        bool isLineEmpty = true;
        while (at < right.size()) {
            std::size_t end = right.find(' ', at);
            if (end == std::string::npos) end = right.size();
            const std::string word = right.substr(at, end - at);
            at = end + 1;
            // Two spaces in a row give an empty word; skipping it collapses them into one.
            if (word.empty()) continue;
            // The extra 1 is the space before the word. A word too long for any line still goes on
            // an empty one, without further breaking.
            if (!isLineEmpty && text.size() - lineStart + 1 + word.size() > usageWidth) {
                text += "\n" + std::string(column, ' ');
                lineStart = text.size() - column;
                isLineEmpty = true;
            }
            text += (isLineEmpty ? "" : " ") + word;
            isLineEmpty = false;
        }
        return text + "\n";
    };
    std::string text = "usage: " + program_ + " [OPTION]...\n"
                       "Values come as --name=VALUE or --name VALUE; a flag takes none, or =true, =false, =1, =0.\n";
    for (const Entry& entry : entries_) {
        const Option& option = entry.option;
        text += line("--" + option.name + (isFlag(option) ? "" : "=" + option.valueName), option.description);
    }
    // help and version have no entries, so they are listed by hand.
    text += line("-h, --help", "print this and exit");
    text += line("--version", "print the version and exit");
    text += "Environment (the command line wins):\n";
    for (const Entry& entry : entries_) {
        // Options without a variable, such as headless, are left out of this part.
        if (std::string variable = variableOf(entry.option); !variable.empty()) text += line(variable, "as --" + entry.option.name);
    }
    return text;
}

OptionParser::Environment OptionParser::processEnvironment() {
    return [](const std::string& name) {
        const char* value = std::getenv(name.c_str());
        // An unset variable reads as an empty string, which parse treats alike. The text is copied
        // at once because a later change of the environment may invalidate the pointer.
        return value ? std::string(value) : std::string();
    };
}

} // namespace Engine
