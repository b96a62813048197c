/*
 * Builds the simulated ad's screen from engine objects: a shade, a card with its texts, and a
 * close button that starts hidden. The constructor makes the whole tree under one root;
 * showCountdown() then only rewrites one text, and showClose() gives that text its final wording
 * and reveals the button. The overlay keeps no time itself and relies on its owner to call these
 * in order. The objects belong to the world, so they are held by weak references that are checked
 * before use.
 */
#include "platform/sim/TestAdOverlay.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/DesignSize.h"

namespace platform {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

const Color kShade = Color::rgb(0x0b0f1a, 0.92f);
const Color kCard = Color::rgb(0xf4f1e8);
const Color kBand = Color::rgb(0x6d5bd0);
const Color kInk = Color::rgb(0x1d2233);
const Color kCloseColor = Color::rgb(0x2e8b57);
constexpr Vec2 kCardSize{860, 960};
constexpr Vec2 kBandSize{860, 220};
constexpr Vec2 kCloseSize{300, 110};

// Adds a coloured rectangle under parent, positioned relative to it. takesTouches decides whether
// its image is a raycast target: false for the card and band, true for the close button.
GameObject& box(GameObject& parent, const char* name, Vec3 at, Vec2 size, Color color, bool takesTouches) {
    GameObject& object = parent.world().createObject(name, &parent);
    object.transform().localPosition = at;
    object.transform().size = size;
    engine::Image& image = object.addComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = takesTouches;
    return object;
}

engine::Text& label(GameObject& parent, const char* name, Vec3 at, Vec2 size, std::string text, float fontSize,
                    Color color, bool bold) {
    GameObject& object = parent.world().createObject(name, &parent);
    object.transform().localPosition = at;
    object.transform().size = size;
    engine::Text& label = object.addComponent<engine::Text>();
    label.setText(std::move(text));
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    return label;
}

// For example, true with 5 gives "Reward in 5 s" and false with 1 gives "Close in 1 s".
std::string countdownText(bool rewarded, int seconds) {
    return std::string(rewarded ? "Reward in " : "Close in ") + std::to_string(seconds) + " s";
}

}  // namespace

TestAdOverlay::TestAdOverlay(engine::World& world, bool rewarded, int seconds, std::function<void()> onClose)
    : world_(world), rewarded_(rewarded) {
    GameObject& root = world.createObject(kObjectName);
    world.dontDestroyOnLoad(root);  // kept objects draw above the scene, panels included
    root.transform().localPosition = {kDesignSize.x / 2, kDesignSize.y / 2, 0};
    root.transform().size = kDesignSize;
    root.addComponent<engine::Image>().color = kShade;  // takes every touch meant for the game
    root_ = root;

    GameObject& card = box(root, "Card", {0, 40, 0}, kCardSize, kCard, false);
    // Sets the band flush with the card's upper edge: its centre lies at (960 - 220) / 2 = 370,
    // and half its height, 110, brings it to 480, half the card's height.
    GameObject& band = box(card, "Band", {0, (kCardSize.y - kBandSize.y) / 2, 0}, kBandSize, kBand, false);
    label(band, "Title", {}, kBandSize, "Test ad", 96, Color::rgb(0xffffff), true);
    label(card, "Kind", {0, 170, 0}, {800, 80}, rewarded ? "Rewarded video" : "Interstitial", 54, kInk, true);
    label(card, "Note", {0, 40, 0}, {800, 140}, "Simulated by the game.\nNo real ad, nothing is paid.", 40, kInk,
          false);
    countdown_ = label(card, "Countdown", {0, -130, 0}, {800, 100}, countdownText(rewarded, seconds), 60, kBand, true);

    GameObject& close = box(card, "CloseButton", {0, -330, 0}, kCloseSize, kCloseColor, true);
    close.addComponent<engine::Button>().addListener(std::move(onClose));
    label(close, "Caption", {}, kCloseSize, "Close", 54, Color::rgb(0xffffff), true);
    // Inactive until showClose(), so the player cannot press it while the ad still runs.
    close.setActive(false);
    close_ = close;
}

TestAdOverlay::~TestAdOverlay() {
    // The root may already be gone, and then there is nothing to destroy.
    if (GameObject* root = root_.get()) world_.destroy(*root);
}

void TestAdOverlay::showCountdown(int seconds) {
    if (engine::Text* text = countdown_.get()) text->setText(countdownText(rewarded_, seconds));
}

void TestAdOverlay::showClose() {
    if (engine::Text* text = countdown_.get()) text->setText(rewarded_ ? "Reward earned" : "Ad over");
    if (GameObject* close = close_.get()) close->setActive(true);
}

}  // namespace platform
