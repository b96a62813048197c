#include "unit/popups/PopupDriver.h"

#include "automation/SceneLookup.h"
#include "screen/AndroidUtil.h"
#include "ui/ClassName.h"
#include "ui/PanelBase.h"

namespace popups_test {

engine::GameObject* PopupDriver::at(const std::string& path) {
    return game::automation::SceneLookup::object(world(), path);
}

std::string PopupDriver::textAt(const std::string& path) {
    engine::GameObject* object = at(path);
    const engine::Text* text = object ? object->getComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

std::string PopupDriver::spriteAt(const std::string& path) {
    engine::GameObject* object = at(path);
    const engine::Image* image = object ? object->getComponent<engine::Image>() : nullptr;
    return image && image->sprite ? image->sprite->path : "<none>";
}

int PopupDriver::openCount(const std::string& className) {
    int count = 0;
    for (game::PanelBase* panel : game::PanelBase::openIn(world())) count += game::className(typeid(*panel)) == className;
    return count;
}

std::vector<std::string> PopupDriver::takeAds() {
    std::vector<std::string> ads;
    for (const game::AdRequestRecord& ad : game::AndroidUtil::Instance().requests().takeChanged())
        ads.push_back((ad.format == platform::AdFormat::Rewarded ? "rewarded:" : "interstitial:") + ad.tag);
    return ads;
}

}  // namespace popups_test
