/*
 * Gathers the state of a running game into one Json object and returns it as a line of text.
 * describe is the entry point: it reads the world, the preference store and the main screen
 * through small writers that each fill their own keys, and adds the sounds, ad requests and
 * attribution calls its caller hands in. It changes none of these inputs, so starting fresh lists
 * for the next dump is up to the caller.
 */
#include "automation/StateDump.h"

#include <cmath>

#include "automation/BoardGestures.h"
#include "automation/JsonText.h"
#include "board/BoardGeometry.h"
#include "board/CardDrag.h"
#include "board/GameFrame.h"
#include "run/Game.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/core/PreferenceStore.h"
#include "screen/GameUIPanel.h"
#include "ui/ClassName.h"
#include "ui/PanelBase.h"
#include "ui/ShowMessageToast.h"

namespace game::automation {

namespace {

/// Every active `T` in the scene and the kept objects, in drawing order (bottom to top).
template <class T>
std::vector<T*> allShown(engine::World& world) {
    // One list is passed along for all roots, so the result follows the order of roots().
    std::vector<T*> found;
    for (engine::GameObject* root : world.roots())
        if (root->activeSelf()) root->getComponentsInChildren(found);
    return found;
}

void writeBoard(Json& json, engine::World& world) {
    std::string ignored;
    // Naming the key creates it as null, and the first push_back turns it into an array. Without a
    // board nothing is pushed and the null stays. The reason board() gives for a missing board is
    // not reported.
    Json& columns = json["columns"];
    if (GameFrame* frame = BoardGestures::board(world, ignored))
        for (int column = 0; column < BoardGeometry::kColumns; ++column) columns.push_back(frame->columnValues(column));
    engine::GameObject* drawCard = world.find("DrawCard");
    // Both the object and its component may be missing; either case writes null, which differs
    // from any card number.
    const CardDrag* draw = drawCard ? drawCard->getComponent<CardDrag>() : nullptr;
    json["draw"] = draw ? Json(draw->cardNo) : Json();
}

void writePanelsAndToasts(Json& json, engine::World& world) {
    // Starting from an explicit array makes an empty list print as [] rather than null. The same
    // holds for toasts.
    Json& panels = json["panels"] = Json::array();
    // typeid on the dereferenced pointer gives the class of the actual panel, not PanelBase.
    for (PanelBase* panel : allShown<PanelBase>(world)) panels.push_back(className(typeid(*panel)));
    Json& toasts = json["toasts"] = Json::array();
    for (ShowMessageToast* toast : allShown<ShowMessageToast>(world))
        if (const engine::Text* text = toast->text.get()) toasts.push_back(text->text());
}

/// Texts and fill amounts of the main screen, keyed by object name (the first of a name wins).
void writeMainScreen(Json& json) {
    // Without a main screen both lists stay empty, so labels and fills are written as empty
    // objects, not as null.
    std::vector<engine::Text*> texts;
    std::vector<engine::Image*> images;
    if (GameUIPanel* screen = GameUIPanel::instance()) {
        screen->gameObject().getComponentsInChildren(texts);
        screen->gameObject().getComponentsInChildren(images);
    }
    Json& labels = json["labels"] = Json::object();
    // emplace leaves an existing key alone, whereas assigning through [] would let the last object
    // of a name win.
    for (const engine::Text* text : texts) labels.emplace(text->gameObject().name(), text->text());
    Json& fills = json["fills"] = Json::object();
    for (const engine::Image* image : images)
        if (image->type == engine::Image::Type::Filled)
            fills.emplace(image->gameObject().name(), jsonNumber(image->fillAmount));
}

// Any format other than Rewarded is written as interstitial.
Json ads(const std::vector<AdRequestRecord>& requests) {
    Json list = Json::array();
    for (const AdRequestRecord& ad : requests)
        list.push_back({{"kind", ad.format == platform::AdFormat::Rewarded ? "rewarded" : "interstitial"},
                        {"tag", ad.tag},
                        {"settled", outcomeName(ad.outcome)}});
    return list;
}

// The name and detail of a call mean different things depending on the call, so they are written
// under different keys: a start gives appToken and config, a revenue gives source and currency
// along with the amount, and any other call gives its name as token. The started flag is written
// for all of them.
Json events(const std::vector<platform::AttributionCall>& calls) {
    Json list = Json::array();
    for (const platform::AttributionCall& call : calls) {
        Json event = {{"call", call.call}};
        if (call.call == "start") {
            event["appToken"] = call.name;
            event["config"] = call.detail;
        } else if (call.call == "revenue") {
            event["source"] = call.name;
            event["amount"] = jsonNumber(call.amount);
            event["currency"] = call.detail;
        } else {
            event["token"] = call.name;
        }
        event["started"] = call.started;
        list.push_back(std::move(event));
    }
    return list;
}

}  // namespace

std::string StateDump::describe(Game& game, const std::vector<std::string>& sounds,
                                const std::vector<AdRequestRecord>& adRequests,
                                const std::vector<platform::AttributionCall>& attributionCalls) {
    engine::World& world = game.world();
    Json json;
    // Frame times are float steps; microseconds are all a script can mean.
    json["time"] = jsonNumber(std::round(world.time() * 1e6) / 1e6);
    // The cast makes this a whole number of seconds in the output.
    json["wall"] = static_cast<int64_t>(world.clock().unixSeconds());
    json["scene"] = world.sceneIndex();
    writeBoard(json, world);
    json["prefs"] = prefs(game.store());
    writePanelsAndToasts(json, world);
    writeMainScreen(json);
    json["sounds"] = sounds;
    json["ads"] = ads(adRequests);
    json["events"] = events(attributionCalls);
    return jsonLine(json);
}

Json StateDump::prefs(const platform::PreferenceStore& store) {
    Json all = Json::object();
    store.forEach([&all](const std::string& key, const platform::PrefValue& value) {
        // The visitor must return the same type for each kind of value, so both branches give
        // Json. Floats go through jsonNumber like the other fractional numbers in the dump; the
        // remaining types convert directly.
        all[key] = std::visit(
            [](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) return jsonNumber(v);
                else return Json(v);
            },
            value);
    });
    return all;
}

}  // namespace game::automation
