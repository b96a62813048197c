/*
 * Passes SDL events to the input field that has focus, and tells the caller whether they were used
 * up. Typed text goes in as SDL_TEXTINPUT delivers it, while editing and paste keys are picked out
 * of key presses.
 */
#include "platform/sdl/FieldKeys.h"

#include <memory>

#include "engine/ui/InputField.h"

namespace platform::sdl {

namespace {
void pasteClipboard(engine::InputField& field) {
    if (!SDL_HasClipboardText()) return;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) field.paste(text.get());
}

bool deliverKey(engine::InputField& field, const SDL_Keysym& key) {
    const bool control = (key.mod & KMOD_CTRL) != 0;
    switch (key.sym) {
        case SDLK_BACKSPACE: field.backspace(); return true;
        case SDLK_DELETE: field.deleteForward(); return true;
        case SDLK_LEFT: field.moveCaret(-1); return true;
        case SDLK_RIGHT: field.moveCaret(1); return true;
        case SDLK_HOME: field.caretToStart(); return true;
        case SDLK_END: field.caretToEnd(); return true;
        // A plain v is refused here because its letter arrives separately as SDL_TEXTINPUT; taking
        // both would handle one press twice.
        case SDLK_v:
            if (!control) return false;
            pasteClipboard(field);
            return true;
        case SDLK_INSERT:
            if ((key.mod & KMOD_SHIFT) == 0) return false;
            pasteClipboard(field);
            return true;
        default: return false;
    }
}
}  // namespace

bool deliverToField(const SDL_Event& event) {
    engine::InputField* field = engine::InputField::focusedField();
    if (!field) return false;
    if (event.type == SDL_TEXTINPUT) {
        field->type(event.text.text);
        return true;
    }
    // A key press the field has no use for returns false even with a field focused, so
    // KeyboardInput can still make a game key of it.
    return event.type == SDL_KEYDOWN && deliverKey(*field, event.key.keysym);
}

}  // namespace platform::sdl
