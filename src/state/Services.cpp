/*
 * Forwards event tokens to the attribution service; without one, they are dropped silently.
 */
#include "state/Services.h"

#include "platform/services/AttributionService.h"

namespace game {

void Services::trackEvent(const std::string& token) const {
    if (attribution) attribution->trackEvent(token);
}

}  // namespace game
