/*
 * Decodes the getData reply in one pass: the table's fields by section, with the level and
 * daily-word records read between and after them. Table dates are parsed during the pass, and a
 * bad one is noted rather than thrown, so the reading goes on and toData refuses the payload
 * later.
 */
#pragma once

#include "data/internaldata/PlayerFields.h"
#include "data/utils/TimeUtils.h"
#include "data/network/http/server/JsonBase.h"
#include "data/network/http/server/JsonReader.h"
#include "server/network/http/server/getdata/JsonDailyWord.h"
#include "server/network/http/server/getdata/JsonLevel.h"

#include <exception>
#include <string>
#include <type_traits>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData {

// The player's data as the server keeps it.
struct Json : JsonBase {
    std::string languageID;
    Managers::InternalData::PlayerFields::Values fields;
    JsonLevel levelEn;
    JsonLevel levelRu;
    JsonDailyWord dailyWordEn;
    JsonDailyWord dailyWordRu;
    // The first field whose text is no cross time stamp; the conversion refuses the payload for
    // it, after the reading's own faults.
    std::string badTimeField;

    void readJson(JsonReader& reader) {
        using Managers::InternalData::PlayerFields::Section;
        reader.read("languageID", languageID);
        // Profile fields come before tutorial fields, so a bad date in the profile is the one
        // noted when both sections have one.
        readFields(reader, Section::profile);
        reader.readObject("levelEn", levelEn, true);
        reader.readObject("levelRu", levelRu, true);
        readFields(reader, Section::tutorials);
        reader.readObject("dailyWordEn", dailyWordEn, true);
        reader.readObject("dailyWordRu", dailyWordRu, true);
    }

private:
    void readFields(JsonReader& reader, Managers::InternalData::PlayerFields::Section section) {
        Managers::InternalData::PlayerFields::forEach(section, [&](const auto& field) {
            using T = typename std::decay_t<decltype(field)>::Type;
            // The choice is made at compile time for each field's type: dates go through a text,
            // other types are read straight into their member.
            if constexpr (std::is_same_v<T, Types::DateTime>) {
                std::string text;
                reader.read(field.serverName, text);
                // After a reading fault the text cannot be judged as a date. Once one date is
                // noted, later ones are still read, so their reading faults show, but not parsed:
                // with the second and fourth dates bad, the second stays noted. The return leaves
                // just this field's lambda.
                if (!reader.isOk() || !badTimeField.empty()) return;
                try {
                    fields.*field.value = Utils::TimeUtils::fromCrossTimeStampString(text);
                } catch (const std::exception&) {
                    badTimeField = field.serverName;
                }
            } else {
                reader.read(field.serverName, fields.*field.value);
            }
        });
    }
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData
