/*
 * Logs the message of a missing resource or a folder path as an error and stays silent for the
 * other reasons.
 */
#include "engine/resources/ResourceFailure.h"

#include "engine/core/Log.h"

namespace Engine {

void ResourceFailure::report() const {
    if (!isLogged()) Log::error(message);
}

} // namespace Engine
