#include "screen/AdWrap.h"

#include <type_traits>
#include <vector>

#include "engine/Log.h"
#include "platform/services/HostActivity.h"
#include "screen/AndroidUtil.h"
#include "state/Services.h"

namespace game {

namespace {

using platform::AdFormat;
using platform::HostActivity;

/// Calls the host's method `name`; nullopt off the phone host, or when the call failed (a
/// failing host is treated as no host at all).
std::optional<HostActivity::Answer> callHost(const char* name, const std::vector<int>& args = {}) {
    Services& services = Services::current();
    if (services.platform != platform::RuntimePlatform::Android || !services.host) return std::nullopt;
    std::optional<HostActivity::Answer> answer = services.host->call(name, args);
    if (!answer) services.log->info(std::string("host call ") + name + " failed; using the fallback");
    return answer;
}

/// The host's answer to `name` as a T, or `fallback` off the host, on failure or when the
/// answer has another type. A whole number answers a question for a fractional one.
template <class T>
T askHost(const char* name, T fallback) {
    const std::optional<HostActivity::Answer> answer = callHost(name);
    if (!answer) return fallback;
    if (const T* value = std::get_if<T>(&*answer)) return *value;
    if constexpr (std::is_same_v<T, double>)
        if (const int* whole = std::get_if<int>(&*answer)) return *whole;
    Services::current().log->info(std::string("host answer of ") + name + " has the wrong type; using the fallback");
    return fallback;
}

/// A host call without a result; off the host (or when it fails) only `offHostLine` is written.
void tellHost(const char* name, const std::vector<int>& args, const char* offHostLine) {
    if (!callHost(name, args)) Services::current().log->info(offHostLine);
}

}  // namespace

void AdWrap::ShowRwAd(const std::string& id, Callback complete, Callback close, Callback fail, Callback) {
    Services::current().log->info("showRwAd:" + id);
    AndroidUtil& util = AndroidUtil::Instance();
    util.requests().open(AdFormat::Rewarded, id);
    util.CallAndroidFunc("", "", std::move(complete), std::move(close), std::move(fail), nullptr);
}

void AdWrap::ShowIntAd(const std::string& id, Callback succ, Callback fail) {
    Services::current().log->info("showIntAd:" + id);
    AndroidUtil& util = AndroidUtil::Instance();
    util.requests().open(AdFormat::Interstitial, id);
    util.CallAndroidFunc("", "", std::move(succ), std::move(fail));
}

std::string AdWrap::GetLanguageName() const { return askHost<std::string>("progl", Services::current().hostLanguage); }
int AdWrap::getVideoControll() const { return askHost<int>("CatchAd", 0); }
void AdWrap::ShowProtocol() const { tellHost("showProtocol", {}, "ShowProtocol"); }
void AdWrap::fiveStar(int star) const { tellHost("fiveStar", {star}, "fiveStar"); }
double AdWrap::getEvent1Ltv() const { return askHost<double>("getA", 0); }
int AdWrap::getEvent1Ipu() const { return askHost<int>("getB", 0); }
double AdWrap::getEvent1Ecpm() const { return askHost<double>("getC", 0); }
double AdWrap::getEvent2Ltv() const { return askHost<double>("getE", 0); }
int AdWrap::getEvent2Ipu() const { return askHost<int>("getF", 0); }
double AdWrap::getEvent2Ecpm() const { return askHost<double>("getG", 0); }

}  // namespace game
