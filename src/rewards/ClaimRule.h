/*
 * Decides whether a claim pays at once or goes through an ad. While the flag is 0, it is set and
 * the reward paid directly; with any other value, the payment is handed to AdWrap as a callback
 * made with the owner's lifetime.
 */
#pragma once
// Stand-in for the panel kit's claim helper until it lands.
#include <functional>

#include "engine/Lifetime.h"
#include "screen/AdWrap.h"
#include "state/StoredValue.h"

namespace game {

struct ClaimRule {
    static void multiplied(StoredValue<int32_t>& flag, const engine::Lifetime& owner, std::function<void()> pay) {
        if (flag != 0) {
            AdWrap::Instance().ShowRwAd("ad", bind(owner, std::move(pay)), nullptr, nullptr, nullptr);
            return;
        }
        // Set before paying, so a claim made from inside pay() already takes the ad route.
        flag = 1;
        pay();
    }
    static void plain(StoredValue<int32_t>& flag, const engine::Lifetime& owner, std::function<void()> pay) {
        if (flag != 0) {
            AdWrap::Instance().ShowIntAd("intad", bind(owner, std::move(pay)), nullptr);
            return;
        }
        flag = 1;
        pay();
    }
    static AdCallback bind(const engine::Lifetime& owner, std::function<void()> fn) { return AdCallback(owner, std::move(fn)); }
};

}  // namespace game
