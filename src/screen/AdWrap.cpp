#include "screen/AdWrap.h"

#include "engine/Log.h"
#include "state/Services.h"

namespace game {

void AdWrap::ShowIntAd(const std::string& tag, Callback succ, Callback) {
    Services::current().adRequests.push_back("interstitial:" + tag);
    if (succ) succ();
}

void AdWrap::ShowRwAd(const std::string& tag, Callback complete, Callback, Callback, Callback) {
    Services::current().adRequests.push_back("rewarded:" + tag);
    if (complete) complete();
}

void AdWrap::fiveStar(int star) { Services::current().log->info("fiveStar:" + std::to_string(star)); }

void AdWrap::ShowProtocol() { Services::current().log->info("showProtocol"); }

std::string AdWrap::GetLanguageName() const { return Services::current().hostLanguage; }

}  // namespace game
