/*
 * Answers form posts on a loopback HTTP server from accounts kept in memory. A post to the API
 * path is recorded first, then matched against the fault set for its function. Unless a fault
 * replaces the answer, the request goes on to the protocol and token checks and to the function,
 * which may read or change the account's stored document. The test and the HTTP handlers share
 * this state through one mutex. A reply is worked out under that mutex but delayed, held or sent
 * after it is released.
 */
#pragma once

#include "support/LocalHttpServer.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace TestSupport {

// A stand-in for the game server (or, with only "log", the log server) on loopback: accounts
// and tokens, every server function with a stored player document that setData changes and
// getData returns, and scripted faults per function. It records every request with its raw
// body and its fields in the order they came.
class ServerDouble {
public:
    // The constructor registers this one route. Which server function runs is read from the form
    // field "function", not from the path.
    static constexpr const char* apiPath = "/API/Games/Lumetria";

    // Only delay still runs the requested function. The other kinds take the place of its answer,
    // so a faulted setData or updateToken leaves the stored document and tokens as they were.
    enum class FaultKind {
        delay,           // answers normally after delayMilliseconds
        neverAnswer,     // holds the request until the test ends (bounded)
        closeConnection, // starts a reply and drops the connection
        httpStatus,      // answers status with body
        nonJson,         // answers 200 with a body that is not JSON
        badPayload,      // answers code 0 with data that is not JSON
        emptyObject,     // answers 200 with "{}"
        forcedCode,      // answers code, debugCode and data
    };
    // Which fields count depends on kind: status and body for httpStatus; code, debugCode and data
    // for forcedCode; delayMilliseconds for delay. The rest are ignored.
    struct Fault {
        FaultKind kind = FaultKind::forcedCode;
        int status = 500;
        std::string body;
        int code = 0;
        int debugCode = 0;
        std::string data;
        int delayMilliseconds = 0;
        int times = -1; // how many requests it applies to; -1 for all

        // Enough by itself for kinds without parameters. The other factories start from it and
        // fill in the fields their kind reads.
        static Fault of(FaultKind kind, int times = -1) {
            Fault f;
            f.kind = kind;
            f.times = times;
            return f;
        }
        static Fault reply(int code, int debugCode, std::string data, int times = -1) {
            Fault f = of(FaultKind::forcedCode, times);
            f.code = code;
            f.debugCode = debugCode;
            f.data = std::move(data);
            return f;
        }
        static Fault http(int status, std::string body, int times = -1) {
            Fault f = of(FaultKind::httpStatus, times);
            f.status = status;
            f.body = std::move(body);
            return f;
        }
        static Fault delayed(int milliseconds, int times = -1) {
            Fault f = of(FaultKind::delay, times);
            f.delayMilliseconds = milliseconds;
            return f;
        }
    };
    // The body is kept raw and the fields decoded, as a list rather than a map, so that order and
    // repeated names survive for a test to check. The function is empty when the request named
    // none.
    struct Recorded {
        std::string function;
        std::string body;
        std::vector<std::pair<std::string, std::string>> fields;

        // The first field of that name wins. Nullopt means the field was absent, which differs
        // from a field sent with an empty value.
        std::optional<std::string> field(const std::string& name) const {
            for (const auto& [n, v] : fields)
                if (n == name) return v;
            return std::nullopt;
        }
    };
    struct Account {
        std::string deploymentUserID;
        int userID = 0;
        std::string supportID;
        std::string token;
        // The token that is answered with code 2 and that updateToken still accepts. Empty when no
        // token is in that state.
        std::string expiredToken;
        nlohmann::json document;
    };

    ServerDouble() {
        // The route is registered before the server starts, and by now all members are built, so
        // the first request already finds everything the handler uses.
        server_.server().Post(apiPath, [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); });
        server_.start();
    }
    // The handlers use the members below: stop serving before they go.
    ~ServerDouble() { server_.stop(); }
    ServerDouble(const ServerDouble&) = delete;
    ServerDouble& operator=(const ServerDouble&) = delete;

    std::string baseUrl() const { return server_.url(); }
    LocalHttpServer& http() { return server_; }

    // A function has one fault at a time: setting another replaces it together with its remaining
    // count. Faults are looked up before the protocol version and token are checked, so they also
    // hit requests that would have been refused.
    void setFault(const std::string& function, Fault fault) {
        std::lock_guard lock(mutex_);
        faults_[function] = std::move(fault);
    }
    void clearFaults() {
        std::lock_guard lock(mutex_);
        faults_.clear();
    }
    // Returns copies in order of arrival; an empty name selects all of them. Requests are recorded
    // before they are answered, so refused, faulted and held ones are here too.
    std::vector<Recorded> requests(const std::string& function = {}) {
        std::lock_guard lock(mutex_);
        if (function.empty()) return recorded_;
        std::vector<Recorded> selected;
        for (const auto& r : recorded_)
            if (r.function == function) selected.push_back(r);
        return selected;
    }
    void clearRequests() {
        std::lock_guard lock(mutex_);
        recorded_.clear();
    }

    // An account as if it had logged in before; returns it.
    Account addAccount(const std::string& deploymentUserID) {
        std::lock_guard lock(mutex_);
        return createAccount(deploymentUserID);
    }
    // The result is a snapshot: its token and document do not follow later logins, renewals or
    // setData calls, so ask again after those.
    std::optional<Account> account(int userID) {
        std::lock_guard lock(mutex_);
        for (const auto& a : accounts_)
            if (a.userID == userID) return a;
        return std::nullopt;
    }
    // The token keeps working only as "expired" (code 2) until renewed.
    void expireToken(int userID) {
        std::lock_guard lock(mutex_);
        if (Account* a = find(userID)) {
            // The client's token moves to expiredToken, and the current one becomes a string the
            // client was never sent. With "tok-1-1" the next call gets code 2, while updateToken
            // still takes it. A second call before a renewal pushes "tok-1-1" out, and it then
            // gets code 3.
            a->expiredToken = a->token;
            a->token = "expired-" + a->token;
        }
    }
    void invalidateToken(int userID) {
        std::lock_guard lock(mutex_);
        if (Account* a = find(userID)) {
            // The client's token now matches neither stored value, so its calls, updateToken
            // included, get code 3 and only a new login helps.
            a->token = "replaced-" + a->token;
            a->expiredToken.clear();
        }
    }
    // A copy of the stored document, or a JSON null when no account has this id.
    nlohmann::json document(int userID) {
        std::lock_guard lock(mutex_);
        Account* a = find(userID);
        return a ? a->document : nlohmann::json();
    }
    template <typename Change>
    void changeDocument(int userID, Change change) {
        // The change runs under the lock, and the mutex is not recursive: a callback that calls
        // another locking method of this class would deadlock. For an unknown user the callback is
        // not run.
        std::lock_guard lock(mutex_);
        if (Account* a = find(userID)) change(a->document);
    }
    // The stamp is returned as given and does not advance by itself.
    void setCurrentTime(std::string stamp) {
        std::lock_guard lock(mutex_);
        currentTime_ = std::move(stamp);
    }
    // The text is passed on unparsed as the answer's data, so a test can also supply a malformed
    // document.
    void setShopProducts(std::string document) {
        std::lock_guard lock(mutex_);
        shopProducts_ = std::move(document);
    }

    // The type of each value matters as well as the value: setData checks and converts an incoming
    // field by the type already stored here, so a number written as a string would no longer be
    // validated.
    static nlohmann::json defaultDocument() {
        auto level = [](int pool) {
            return nlohmann::json{{"pool", pool},
                                  {"number", 1},
                                  {"openedWords", ""},
                                  {"openedLetters", ""},
                                  {"openedAdditionalWords", ""},
                                  {"isLevelsPassed", false},
                                  {"openedCrosswordWordDescs", ""},
                                  {"openedAdditionalWordDescs", ""},
                                  {"experience", 0}};
        };
        auto dailyWord = [] { return nlohmann::json{{"time", "2021 8 8 0 0 0"}, {"word", ""}, {"openedLetters", ""}}; };
        nlohmann::json d = {{"languageID", "en"},
                            {"isSounds", true},
                            {"isMusic", true},
                            {"experience", 0},
                            {"username", ""},
                            {"coins", 50},
                            {"stars", 0},
                            {"shopCoinsForAdvertisingLastUsedTime", "2021 8 8 0 0 0"},
                            {"lightHints", 1},
                            {"hammerHints", 1},
                            {"zipperHints", 1},
                            {"lightHintForAdvertisingLastUsedTime", "2021 8 8 0 0 0"},
                            {"crosswordWordDescsHints", 1},
                            {"additionalWordDescsHints", 1},
                            {"levelEn", level(8)},
                            {"levelRu", level(6)}};
        // setData ignores a top-level name the document lacks, so each flag has to exist as false
        // before a client can set it to true.
        for (const char* flag : tutorialFlags()) d[flag] = false;
        d["dailyWordEn"] = dailyWord();
        d["dailyWordRu"] = dailyWord();
        return d;
    }

    static std::vector<const char*> tutorialFlags() {
        return {"isTutorialPlayPassed",         "isTutorialDailyWordPassed",      "isTutorialBackgroundsPassed",
                "isTutorialTournamentPassed",   "isTutorialLevel1Passed",         "isTutorialLevel2Passed",
                "isTutorialLevel3Passed",       "isTutorialLevel4Passed",         "isTutorialLevel5Passed",
                "isTutorialLevel6Passed",       "isTutorialLevel7Passed",         "isTutorialLevel8Passed",
                "isTutorialDictionaryPassed",   "isTutorialDictionaryHintPassed"};
    }

    // The main menu's four lessons, in a player's document, as taught: for tests of other things
    // on the menu, where a lesson would hold the taps.
    static void passMenuLessons(nlohmann::json& d) {
        for (const char* flag : {"isTutorialPlayPassed", "isTutorialDailyWordPassed", "isTutorialBackgroundsPassed",
                                 "isTutorialTournamentPassed"}) {
            d[flag] = true;
        }
    }

    // Decodes a form body in its order (our encoder never writes "+" for a blank).
    static std::vector<std::pair<std::string, std::string>> parseForm(const std::string& body) {
        std::vector<std::pair<std::string, std::string>> fields;
        if (body.empty()) return fields;
        std::size_t start = 0;
        // The comparison includes the end of the body, so a trailing "&" yields one last field
        // with empty name and value. Without one, start ends up past the size and the loop stops:
        // "a=1" has size 3 and start becomes 4.
        while (start <= body.size()) {
            std::size_t end = body.find('&', start);
            if (end == std::string::npos) end = body.size();
            std::string pair = body.substr(start, end - start);
            // The pair is split before it is decoded, so an escaped "=" or "&" inside a value
            // stays part of that value. A pair without "=" becomes a name with an empty value.
            std::size_t eq = pair.find('=');
            fields.emplace_back(decode(pair.substr(0, eq)), eq == std::string::npos ? "" : decode(pair.substr(eq + 1)));
            start = end + 1;
        }
        return fields;
    }

private:
    // What answer decided under the lock, carried out by handle once the lock is gone.
    struct Reply {
        int status = 200;
        std::string body;
        bool isCut = false;
        bool isHeld = false;
        int delayMilliseconds = 0;
    };

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    static std::string decode(const std::string& text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Both digits must exist and be hexadecimal: "%41" gives 4 * 16 + 1 = 65, the letter
            // A, while a cut "%4" or a bad "%zz" is copied through unchanged.
            if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
                out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    }

    // The data is a string inside the JSON, so a JSON payload is escaped here and the client has
    // to parse it a second time.
    static std::string envelope(int code, int debugCode, const std::string& data) {
        return nlohmann::json{{"code", code}, {"debugCode", debugCode}, {"data", data}}.dump();
    }

    // Call under the lock. The pointer goes into a vector, so it holds only until the next
    // createAccount, which may move the accounts.
    Account* find(int userID) {
        for (auto& a : accounts_)
            if (a.userID == userID) return &a;
        return nullptr;
    }
    // Call under the lock. It returns a copy, so changes to the result do not reach the stored
    // account. The first account made with an empty id gets user id 1, "device-1", "S1001" and
    // "tok-1-1".
    Account createAccount(const std::string& deploymentUserID) {
        Account a;
        a.userID = nextUserID_++;
        a.deploymentUserID = deploymentUserID.empty() ? "device-" + std::to_string(a.userID) : deploymentUserID;
        a.supportID = "S" + std::to_string(1000 + a.userID);
        a.token = newToken(a.userID);
        a.document = defaultDocument();
        accounts_.push_back(a);
        return a;
    }
    // The counter is shared by all accounts and only goes up, so a renewed token differs from
    // those issued before: "tok-1-1", then "tok-2-2" for a second account, then "tok-1-3" when the
    // first renews.
    std::string newToken(int userID) { return "tok-" + std::to_string(userID) + "-" + std::to_string(nextToken_++); }

    void handle(const httplib::Request& req, httplib::Response& res) {
        Reply reply;
        {
            // The lock covers recording and answering only. Sleeping or holding under it would
            // block the test's own calls and the other handlers for as long as the fault lasts.
            std::lock_guard lock(mutex_);
            Recorded record{"", req.body, parseForm(req.body)};
            record.function = record.field("function").value_or("");
            recorded_.push_back(record);
            reply = answer(record);
        }
        if (reply.delayMilliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMilliseconds));
        if (reply.isHeld) {
            server_.hold();
            return;
        }
        res.status = reply.status;
        if (reply.isCut) {
            // The reply promises 64 bytes but the provider fails before writing any, so the client
            // sees headers and then a dropped connection.
            res.set_content_provider(64, "application/json", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        if (!reply.body.empty()) res.set_content(reply.body, "application/json");
    }

    // Under the lock.
    Reply answer(const Recorded& request) {
        Reply reply;
        auto fault = faults_.find(request.function);
        // A spent fault stays in the map with times 0 and no longer applies. With times 2, two
        // requests are faulted as it counts 2, 1, 0, and the third is answered normally; -1 is
        // never counted down.
        if (fault != faults_.end() && fault->second.times != 0) {
            Fault f = fault->second;
            if (fault->second.times > 0) --fault->second.times;
            switch (f.kind) {
            // Goes on to respond below, so the function takes effect at once and only its answer
            // is late.
            case FaultKind::delay: reply.delayMilliseconds = f.delayMilliseconds; break;
            case FaultKind::neverAnswer: reply.isHeld = true; return reply;
            case FaultKind::closeConnection: reply.isCut = true; return reply;
            case FaultKind::httpStatus:
                reply.status = f.status;
                reply.body = f.body;
                return reply;
            case FaultKind::nonJson: reply.body = "<html><body>Please sign in to the network</body></html>"; return reply;
            // The envelope itself parses; only the text inside data is cut off, which tests the
            // client's second parse.
            case FaultKind::badPayload: reply.body = envelope(0, 0, "{\"token\":"); return reply;
            case FaultKind::emptyObject: reply.body = "{}"; return reply;
            case FaultKind::forcedCode: reply.body = envelope(f.code, f.debugCode, f.data); return reply;
            }
        }
        reply.body = respond(request);
        return reply;
    }

    std::string respond(const Recorded& request) {
        if (request.field("protocolVersion").value_or("") != "1") return envelope(1, 1, "");
        const std::string& function = request.function;
        // Logging needs no account and login finds or makes one, so both come before the user and
        // token checks.
        if (function == "log") return envelope(0, 0, "");
        if (function == "login") return login(request);
        int userID = 0;
        try {
            // The fallback "x" makes stoi throw, so a missing userID is refused with code 3 just
            // like one that is not a number or is out of range.
            userID = std::stoi(request.field("userID").value_or("x"));
        } catch (...) {
            return envelope(3, 3, "");
        }
        Account* a = find(userID);
        std::string token = request.field("token").value_or("");
        if (!a) return envelope(3, 3, "");
        // The emptiness check matters: without it a request with no token would equal an empty
        // expiredToken and count as expired.
        bool isExpired = !a->expiredToken.empty() && token == a->expiredToken;
        // Must come before the refusal of expired tokens, since renewing one is what this function
        // is for. Afterwards neither the old token nor the expired one works.
        if (function == "updateToken") {
            if (token != a->token && !isExpired) return envelope(3, 3, "");
            a->token = newToken(a->userID);
            a->expiredToken.clear();
            return envelope(0, 0, nlohmann::json{{"token", a->token}}.dump());
        }
        if (isExpired) return envelope(2, 2, "");
        if (token != a->token) return envelope(3, 3, "");
        if (function == "checkOnline") return envelope(0, 0, R"({"isOnline":true})");
        if (function == "getData") return envelope(0, 0, a->document.dump());
        if (function == "getLanguageID")
            return envelope(0, 0, nlohmann::json{{"languageID", a->document["languageID"]}}.dump());
        if (function == "getCurrentTime") return envelope(0, 0, nlohmann::json{{"time", currentTime_}}.dump());
        if (function == "addUsername") {
            a->document["username"] = request.field("username").value_or("");
            return envelope(0, 0, "");
        }
        if (function == "getShopProducts") return envelope(0, 0, shopProducts_);
        if (function == "statistics") return envelope(0, 0, "");
        if (function == "setData") return setData(*a, request);
        return envelope(5, 9, "unknown function");
    }

    std::string login(const Recorded& request) {
        // Here userID carries the deployment user id, a string; the other functions expect the
        // numeric id that this answer hands out. An empty or missing one asks for a new account.
        std::string deploymentUserID = request.field("userID").value_or("");
        bool isNew = deploymentUserID.empty();
        Account* a = nullptr;
        if (!isNew) {
            for (auto& candidate : accounts_)
                if (candidate.deploymentUserID == deploymentUserID) a = &candidate;
            if (!a) return envelope(5, 14, "unknown deployment user");
            // Logging in again replaces the token, so one from an earlier login is refused with
            // code 3 from now on.
            a->token = newToken(a->userID);
            a->expiredToken.clear();
        } else {
            createAccount("");
            // Taken after the account was added, because createAccount returns a copy and the
            // language has to go into the stored one.
            a = &accounts_.back();
            std::string language = request.field("languageID").value_or("en");
            a->document["languageID"] = language;
        }
        nlohmann::json payload = {{"deploymentUserID", a->deploymentUserID},
                                  {"userID", a->userID},
                                  {"supportID", a->supportID},
                                  {"token", a->token},
                                  {"isNewUser", isNew}};
        return envelope(0, 0, payload.dump());
    }

    std::string setData(Account& a, const Recorded& request) {
        // Maps a field name without its language suffix to the key inside the nested level object.
        // "levelPoolEn" sets pool in levelEn, and "levelEn" sets number there.
        static const std::map<std::string, std::string> levelKeys = {
            {"levelPool", "pool"},
            {"level", "number"},
            {"openedWords", "openedWords"},
            {"openedLetters", "openedLetters"},
            {"openedAdditionalWords", "openedAdditionalWords"},
            {"isLevelsPassed", "isLevelsPassed"},
            {"openedCrosswordWordDescs", "openedCrosswordWordDescs"},
            {"openedAdditionalWordDescs", "openedAdditionalWordDescs"},
            {"experience", "experience"}};
        static const std::map<std::string, std::string> dailyWordKeys = {
            {"dailyWordTime", "time"}, {"dailyWord", "word"}, {"dailyWordOpenedLetters", "openedLetters"}};
        // Fields are applied to a copy, which replaces the document only after all of them passed.
        // One invalid value therefore leaves the whole document unchanged.
        nlohmann::json changed = a.document;
        // The first four fields are skipped by position, whatever their names, so the client must
        // send its data fields after them.
        for (std::size_t i = 4; i < request.fields.size(); ++i) {
            const auto& [name, value] = request.fields[i];
            nlohmann::json* target = nullptr;
            // Objects are excluded because "levelEn" and "dailyWordEn" are both keys of the
            // document and names of fields. As fields they must reach the suffix branch, which
            // sets one value inside the object instead of overwriting it.
            if (changed.contains(name) && !changed[name].is_object()) {
                target = &changed[name];
            } else if (name.size() > 2) {
                std::string base = name.substr(0, name.size() - 2);
                std::string suffix = name.substr(name.size() - 2);
                if (suffix == "En" || suffix == "Ru") {
                    if (auto k = levelKeys.find(base); k != levelKeys.end()) target = &changed["level" + suffix][k->second];
                    if (auto k = dailyWordKeys.find(base); k != dailyWordKeys.end())
                        target = &changed["dailyWord" + suffix][k->second];
                }
            }
            // Names that match nothing are skipped without an error, so a misspelt field still
            // gets code 0.
            if (!target) continue;
            if (target->is_boolean()) {
                if (value != "true" && value != "false") return envelope(5, 7, "invalid value of " + name);
                *target = value == "true";
            } else if (target->is_number_integer()) {
                try {
                    std::size_t used = 0;
                    int number = std::stoi(value, &used);
                    // stoi stops at the first character that is not a digit: "12x" would pass as
                    // 12 with used 2 of 3. Throwing here sends it down the same path as empty or
                    // overflowing numbers.
                    if (used != value.size()) throw std::invalid_argument(value);
                    *target = number;
                } catch (...) {
                    return envelope(5, 7, "invalid value of " + name);
                }
            } else {
                *target = value;
            }
        }
        a.document = std::move(changed);
        return envelope(0, 0, "");
    }

    LocalHttpServer server_;
    // Guards all the members below. The private helpers that touch them expect the caller to hold
    // it already.
    std::mutex mutex_;
    std::map<std::string, Fault> faults_;
    std::vector<Recorded> recorded_;
    std::vector<Account> accounts_;
    int nextUserID_ = 1;
    int nextToken_ = 1;
    std::string currentTime_ = "2024 5 1 12 0 0";
    std::string shopProducts_ =
        R"({"type":"shopProducts","version":1,"products":[{"id":"b1","name":"Coins","description":"A pile","type":"bundle","priority":1,"cost":120,"content":[{"name":"coin","value":500}]}]})";
};

} // namespace TestSupport
