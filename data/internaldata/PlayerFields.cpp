/*
 * Supplies the advertising start date and the text form of player values, with one toText overload
 * per field type.
 */
#include "data/internaldata/PlayerFields.h"

#include "data/utils/StrUtils.h"
#include "data/utils/TimeUtils.h"

namespace Korvalin::Lumetria::Game::Managers::InternalData::PlayerFields {

// The date parts are constants, so the result is dereferenced with no check for an empty one.
Types::DateTime advertisingStartTime() { return *Types::DateTime::fromParts(2021, 8, 8, 0, 0, 0); }

std::string toText(bool value) { return Utils::StrUtils::toString(value); }

std::string toText(int value) { return Utils::StrUtils::toString(value); }

std::string toText(const std::string& value) { return value; }

std::string toText(const Types::DateTime& value) { return Utils::TimeUtils::toCrossTimeStampString(value); }

} // namespace Korvalin::Lumetria::Game::Managers::InternalData::PlayerFields
