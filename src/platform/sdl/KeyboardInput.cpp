#include "platform/sdl/KeyboardInput.h"

#include <string>

#include "engine/ui/InputField.h"
#include "platform/sdl/FieldKeys.h"

namespace platform::sdl {

namespace {
/// The name of a key by its place (digits) or by what it prints (letters); empty for none.
std::string nameOf(const SDL_Keysym& key) {
    const SDL_Scancode code = key.scancode;
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return std::string(1, static_cast<char>('1' + (code - SDL_SCANCODE_1)));
    if (code == SDL_SCANCODE_0 || code == SDL_SCANCODE_KP_0) return "0";
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9)
        return std::string(1, static_cast<char>('1' + (code - SDL_SCANCODE_KP_1)));
    const SDL_Keycode sym = key.sym;
    if (sym >= SDLK_a && sym <= SDLK_z) return std::string(1, static_cast<char>(sym));
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return 'f' + std::to_string(sym - SDLK_F1 + 1);
    switch (sym) {
        case SDLK_ESCAPE: return "escape";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "enter";
        case SDLK_QUESTION: return "?";
        default: return {};
    }
}

/// Keys that type nothing, so they act even while an input field takes the typing.
bool typesNothing(const std::string& name, const SDL_Keysym& key) { return name.size() > 1 || (key.mod & KMOD_CTRL); }
}  // namespace

std::optional<engine::KeyPress> KeyboardInput::handle(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) lastWasRepeat_ = event.key.repeat != 0;
    if (deliverToField(event)) return std::nullopt;
    if (event.type == SDL_KEYDOWN) return keyDown(event.key);
    // `?` sits on a different key on every layout; the text it types is the same on all.
    if (event.type == SDL_TEXTINPUT && std::string(event.text.text) == "?" && !lastWasRepeat_)
        return engine::KeyPress{"?"};
    return std::nullopt;
}

std::optional<engine::KeyPress> KeyboardInput::keyDown(const SDL_KeyboardEvent& event) {
    if (lastWasRepeat_) return std::nullopt;
    std::string name = nameOf(event.keysym);
    // Letters and digits type into a focused field; only keys that type nothing pass it.
    const bool typing = engine::InputField::focusedField() && !typesNothing(name, event.keysym);
    if (name.empty() || typing) return std::nullopt;
    const Uint16 mod = event.keysym.mod;
    return engine::KeyPress{std::move(name), (mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0};
}

}  // namespace platform::sdl
