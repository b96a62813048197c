/*
 * Counts open panels by class name and turns the changed ad requests into short names a test can
 * compare.
 */
#include "unit/popups/PopupDriver.h"

#include "screen/AndroidUtil.h"
#include "ui/ClassName.h"
#include "ui/PanelBase.h"

namespace popups_test {

int PopupDriver::openCount(const std::string& className) {
    int count = 0;
    // typeid of the dereferenced pointer gives the panel's dynamic type, so a derived panel counts
    // under its own name.
    for (game::PanelBase* panel : game::PanelBase::openIn(world()))
        count += game::className(typeid(*panel)) == className;
    return count;
}

std::vector<std::string> PopupDriver::takeAds() {
    std::vector<std::string> ads;
    for (const game::AdRequestRecord& ad : game::AndroidUtil::Instance().requests().takeChanged())
        ads.push_back(test_support::adRequestName(ad));
    return ads;
}

}  // namespace popups_test
