#include "platform/sdl/KeyboardInput.h"

#include "engine/ui/InputField.h"

namespace platform::sdl {

bool deliverKeyboard(const SDL_Event& event) {
    engine::InputField* field = engine::InputField::focusedField();
    if (!field) return false;
    if (event.type == SDL_TEXTINPUT) {
        field->type(event.text.text);
        return true;
    }
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_BACKSPACE) {
        field->backspace();
        return true;
    }
    return false;
}

}  // namespace platform::sdl
