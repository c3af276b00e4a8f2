#pragma once

#include <stdexcept>
#include <string>

namespace Korvalin::Common {

// Thrown by the content readers; the message names the reader and the fault, for example
// Korvalin.Common.LumetriaBase.Level.load(): Invalid format type "Level"!
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Korvalin::Common
