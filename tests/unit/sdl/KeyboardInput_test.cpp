// SDL keys as the game's named keys: digits by their place, letters by what they print, `?` by
// its text, modifiers carried along, a held key's repeats dropped, typing kept for a field.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <optional>
#include <string>

#include "engine/World.h"
#include "engine/ui/InputField.h"
#include "platform/sdl/KeyboardInput.h"
#include "support/BareWorld.h"

namespace {

SDL_Event keyDown(SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

SDL_Event textInput(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::snprintf(event.text.text, sizeof event.text.text, "%s", text);
    return event;
}

std::string heard(platform::sdl::KeyboardInput& keyboard, const SDL_Event& event) {
    const std::optional<engine::KeyPress> key = keyboard.handle(event);
    return key ? key->describe() : "-";
}

TEST(KeyboardInput, NamesKeysTheWayEveryLayoutPlaysThem) {
    struct Case {
        SDL_Event event;
        const char* name;
    };
    const Case cases[] = {
        {keyDown(SDL_SCANCODE_2, SDLK_2), "2"},
        // The top row's place counts: on AZERTY the key prints "é" but is the column key 2.
        {keyDown(SDL_SCANCODE_2, 0xE9), "2"},
        {keyDown(SDL_SCANCODE_3, SDLK_3, KMOD_LSHIFT), "shift+3"},
        {keyDown(SDL_SCANCODE_KP_4, SDLK_KP_4), "4"},
        // Letters follow what the key prints: D on a Dvorak layout sits where H is on QWERTY.
        {keyDown(SDL_SCANCODE_H, SDLK_d), "d"},
        {keyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), "escape"},
        {keyDown(SDL_SCANCODE_F11, SDLK_F11), "f11"},
        {keyDown(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT), "alt+enter"},
        {keyDown(SDL_SCANCODE_Q, SDLK_q, KMOD_RCTRL), "ctrl+q"},
        {textInput("?"), "?"},
        {textInput("d"), "-"},                                        // the key down already said it
        {keyDown(SDL_SCANCODE_SLASH, SDLK_SLASH, KMOD_LSHIFT), "-"},  // its text says "?"
        {keyDown(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT), "-"},
    };
    for (const Case& c : cases) {
        platform::sdl::KeyboardInput keyboard;
        EXPECT_EQ(heard(keyboard, c.event), c.name) << c.name;
    }
}

TEST(KeyboardInput, AHeldKeyActsOnce) {
    platform::sdl::KeyboardInput keyboard;
    EXPECT_EQ(heard(keyboard, keyDown(SDL_SCANCODE_1, SDLK_1)), "1");
    EXPECT_EQ(heard(keyboard, keyDown(SDL_SCANCODE_1, SDLK_1, KMOD_NONE, true)), "-");
    EXPECT_EQ(heard(keyboard, keyDown(SDL_SCANCODE_SLASH, SDLK_SLASH, KMOD_LSHIFT, true)), "-");
    EXPECT_EQ(heard(keyboard, textInput("?")), "-");  // typed by the held key's repeat
    EXPECT_EQ(heard(keyboard, keyDown(SDL_SCANCODE_1, SDLK_1)), "1");
}

TEST(KeyboardInput, AFocusedFieldTakesTheTypingButNotTheWindowKeys) {
    test_support::BareWorld bare;
    engine::World& world = bare.world;
    platform::sdl::KeyboardInput keyboard;
    auto& field = world.createObject("field").addComponent<engine::InputField>();
    engine::PointerEventData click;
    field.onPointerClick(click);

    EXPECT_EQ(heard(keyboard, keyDown(SDL_SCANCODE_D, SDLK_d)), "-");  // typing, not dealing
    EXPECT_EQ(heard(keyboard, textInput("d?")), "-");
    EXPECT_EQ(heard(keyboard, keyDown(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE)), "-");
    EXPECT_EQ(field.text(), "d");
    EXPECT_EQ(heard(keyboard, keyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)), "escape");
    EXPECT_EQ(heard(keyboard, keyDown(SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL)), "ctrl+q");

    world.destroy(field.gameObject());
    world.step(0);
    EXPECT_EQ(heard(keyboard, textInput("?")), "?");
}

}  // namespace
