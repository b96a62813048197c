#include "automation/StateDump.h"

#include <cmath>
#include <set>

#include "automation/BoardGestures.h"
#include "automation/JsonWriter.h"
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
    std::vector<T*> found;
    for (engine::GameObject* root : world.roots())
        if (root->activeSelf()) root->getComponentsInChildren(found);
    return found;
}

void writeStrings(JsonWriter& json, const std::vector<std::string>& items) {
    json.beginArray();
    for (const std::string& item : items) json.value(item);
    json.endArray();
}

void writeBoard(JsonWriter& json, engine::World& world) {
    std::string ignored;
    GameFrame* frame = BoardGestures::board(world, ignored);
    json.key("columns");
    if (!frame) {
        json.null();
    } else {
        json.beginArray();
        for (int column = 0; column < BoardGeometry::kColumns; ++column) {
            json.beginArray();
            for (int value : frame->columnValues(column)) json.value(value);
            json.endArray();
        }
        json.endArray();
    }
    engine::GameObject* drawCard = world.find("DrawCard");
    const CardDrag* draw = drawCard ? drawCard->getComponent<CardDrag>() : nullptr;
    json.key("draw");
    if (draw) json.value(draw->cardNo);
    else json.null();
}

void writePrefs(JsonWriter& json, const platform::PreferenceStore& store) {
    json.key("prefs").beginObject();
    store.forEach([&json](const std::string& key, const platform::PrefValue& value) {
        json.key(key);
        std::visit([&json](const auto& v) { json.value(v); }, value);
    });
    json.endObject();
}

void writePanelsAndToasts(JsonWriter& json, engine::World& world) {
    json.key("panels").beginArray();
    for (PanelBase* panel : allShown<PanelBase>(world)) json.value(className(typeid(*panel)));
    json.endArray();
    json.key("toasts").beginArray();
    for (ShowMessageToast* toast : allShown<ShowMessageToast>(world))
        if (const engine::Text* text = toast->text.get()) json.value(text->text());
    json.endArray();
}

/// Texts and fill amounts of the main screen, keyed by object name (the first of a name wins).
void writeMainScreen(JsonWriter& json) {
    std::vector<engine::Text*> texts;
    std::vector<engine::Image*> images;
    if (GameUIPanel* screen = GameUIPanel::instance()) {
        screen->gameObject().getComponentsInChildren(texts);
        screen->gameObject().getComponentsInChildren(images);
    }
    std::set<std::string> seen;
    json.key("labels").beginObject();
    for (const engine::Text* text : texts)
        if (seen.insert(text->gameObject().name()).second) json.key(text->gameObject().name()).value(text->text());
    json.endObject();
    seen.clear();
    json.key("fills").beginObject();
    for (const engine::Image* image : images)
        if (image->type == engine::Image::Type::Filled && seen.insert(image->gameObject().name()).second)
            json.key(image->gameObject().name()).value(image->fillAmount);
    json.endObject();
}

void writeAds(JsonWriter& json, const std::vector<AdRequestRecord>& ads) {
    json.key("ads").beginArray();
    for (const AdRequestRecord& ad : ads) {
        json.beginObject();
        json.key("kind").value(ad.format == platform::AdFormat::Rewarded ? "rewarded" : "interstitial");
        json.key("tag").value(ad.tag);
        json.key("settled").value(outcomeName(ad.outcome));
        json.endObject();
    }
    json.endArray();
}

void writeEvents(JsonWriter& json, const std::vector<platform::AttributionCall>& events) {
    json.key("events").beginArray();
    for (const platform::AttributionCall& event : events) {
        json.beginObject();
        json.key("call").value(event.call);
        json.key(event.call == "revenue" ? "source" : event.call == "start" ? "appToken" : "token").value(event.name);
        if (event.call == "revenue") json.key("amount").value(event.amount).key("currency").value(event.detail);
        if (event.call == "start") json.key("config").value(event.detail);
        json.key("started").value(event.started);
        json.endObject();
    }
    json.endArray();
}

}  // namespace

std::string StateDump::describe(Game& game, const std::vector<std::string>& sounds,
                                const std::vector<AdRequestRecord>& ads,
                                const std::vector<platform::AttributionCall>& events) {
    engine::World& world = game.world();
    JsonWriter json;
    json.beginObject();
    // Frame times are float steps; microseconds are all a script can mean.
    json.key("time").value(std::round(world.time() * 1e6) / 1e6);
    json.key("wall").value(static_cast<int64_t>(world.clock().unixSeconds()));
    json.key("scene").value(world.sceneIndex());
    writeBoard(json, world);
    writePrefs(json, game.store());
    writePanelsAndToasts(json, world);
    writeMainScreen(json);
    json.key("sounds");
    writeStrings(json, sounds);
    writeAds(json, ads);
    writeEvents(json, events);
    json.endObject();
    return json.str();
}

}  // namespace game::automation
