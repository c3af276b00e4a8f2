#pragma once

#include "engine/core/Settings.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Engine {

// Reads the environment and then the command line into Settings. The engine's own options are
// known from the start; the application and the game add theirs, whose values land in
// Settings::extra under the option's name. Anything else is refused, so a mistyped option
// never goes unnoticed. The application names the program and the environment's prefix, so
// every variable is its own.
class OptionParser {
public:
    struct Option {
        // "frames" for --frames.
        std::string name;
        // "N" in the usage; empty for a flag, which takes no value or =true, =false, =1, =0.
        std::string valueName;
        // One line in the usage.
        std::string description;
        // The variable read before the command line, after the parser's prefix: "SCREEN" is
        // PREFIX_SCREEN. Empty for none.
        std::string environmentVariable;
        // Says what a refused value should have been: "a whole number from 1 to 1000000".
        std::string expects;
        // Empty: every value is taken.
        std::function<bool(const std::string& value)> accepts;
    };

    enum class Request { run, help, version };

    struct Result {
        Request request = Request::run;
        Settings settings;
        // Names of the options the environment or the command line set.
        std::set<std::string> given;

        bool isGiven(const std::string& name) const { return given.count(name) != 0; }
    };

    // Looks up an environment variable; an empty text means unset.
    using Environment = std::function<std::string(const std::string& name)>;

    // program names the executable in the usage and the folder of saved data under
    // $XDG_DATA_HOME; environmentPrefix ("APP_") starts every variable's name.
    // Throws std::logic_error for an empty program name.
    OptionParser(std::string program, std::string environmentPrefix);

    // Throws std::logic_error when the name is taken.
    void addOption(Option option);
    // Replaces the usage line of an option, the engine's own included, for a program that
    // says more of what it does there. Throws std::logic_error for an unknown name.
    void setDescription(const std::string& name, std::string description);
    // The cultures the program has ("en-US"): --culture and its variable then take only these,
    // in any case, as they stand, in the locale form ("en_US.UTF-8") or by the language alone
    // ("en"), and the usage names them. The system's locale stays a hint: one that is none of
    // them is taken as before.
    // Throws std::logic_error for an empty list.
    void setCultures(std::vector<std::string> cultures);

    // Throws std::invalid_argument naming the option or the variable at fault; the variable of
    // an option the command line gives is not read, so it is never at fault.
    Result parse(const std::vector<std::string>& arguments) const;
    Result parse(const std::vector<std::string>& arguments, const Environment& environment) const;

    // Every option and every environment variable, each on its own lines, none of them wider
    // than usageWidth. "-h" asks for it as "--help" does.
    std::string usage() const;
    static constexpr std::size_t usageWidth = 100;

    static Environment processEnvironment();

private:
    struct Entry {
        Option option;
        // False when the value is refused.
        std::function<bool(Settings&, const std::string&)> apply;
    };

    void add(Option option, std::function<bool(Settings&, const std::string&)> apply);
    // Checks the value as the option takes it and sets it into s; false when it is refused.
    bool apply(const Entry& entry, Settings& s, const std::string& value) const;
    const Entry* find(const std::string& name) const;
    // The program's culture that value names ("ru" -> "ru-RU"); empty for none of them. Without
    // a list of cultures, the value in the form of a culture.
    std::string programCulture(const std::string& value) const;
    // The full name of the option's variable; empty for none.
    std::string variableOf(const Option& option) const;
    // "; did you mean --culture?" for a name a slip away from a known one; else empty.
    std::string suggestion(const std::string& name) const;

    std::string program_;
    std::string environmentPrefix_;
    std::vector<Entry> entries_;
    // Empty: any well-formed culture.
    std::vector<std::string> cultures_;
};

} // namespace Engine
