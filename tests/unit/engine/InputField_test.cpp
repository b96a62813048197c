/*
 * Puts the input field through edits, clicks and destroys in a small world, and checks both the
 * stored text and the labels that show it. The first tests take objects away from around the
 * field: its labels, then the focused field itself. The others share a fixture with a field wired
 * to a text label and a placeholder, and call its editing methods directly. A click gives the
 * focus, which is read back through a static function of the class.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Text.h"
#include "unit/engine/WorldFixture.h"

namespace {

using InputFieldTest = engine_test::WorldFixture;

TEST_F(InputFieldTest, LabelsDestroyedBeforeTheFieldAreLetGo) {
    engine::GameObject& object = world.createObject("account");
    auto& field = object.addComponent<engine::InputField>();
    engine::Text& shown = world.createObject("Text", &object).addComponent<engine::Text>();
    engine::Text& placeholder = world.createObject("Placeholder", &object).addComponent<engine::Text>();
    field.textComponent = &shown;
    field.placeholder = &placeholder;
    field.setText("ana@example.com");
    EXPECT_EQ(shown.text(), "ana@example.com");
    EXPECT_FALSE(placeholder.enabled());

    world.destroy(shown.gameObject());
    world.destroy(placeholder.gameObject());
    // Destroys take effect at the end of a frame, so only after this step do the edits below run
    // with both labels gone.
    frame();
    field.type("x");  // would write through dangling pointers
    field.setText("");
    EXPECT_EQ(field.text(), "");
}

TEST_F(InputFieldTest, TheFocusEndsWithTheFocusedField) {
    auto& field = world.createObject("account").addComponent<engine::InputField>();
    engine::PointerEventData click;
    field.onPointerClick(click);
    EXPECT_EQ(engine::InputField::focusedField(), &field);
    world.destroy(field.gameObject());
    frame();
    // The focus is static and not part of the world, so a pointer left here would outlive the
    // field it points to.
    EXPECT_EQ(engine::InputField::focusedField(), nullptr);
}

class InputFieldEditing : public engine_test::WorldFixture {
protected:
    InputFieldEditing() {
        engine::GameObject& object = world.createObject("account");
        field = &object.addComponent<engine::InputField>();
        label = &world.createObject("Text", &object).addComponent<engine::Text>();
        hint = &world.createObject("Placeholder", &object).addComponent<engine::Text>();
        field->textComponent = label;
        field->placeholder = hint;
        // One frame passes before a test body runs, so hooks that wait for the first frame are
        // over by then.
        frame();
    }
    // Calls the click handler directly, without a raycast, so the field needs no image or size to
    // be focused.
    void focus() {
        engine::PointerEventData click;
        field->onPointerClick(click);
    }

    engine::InputField* field = nullptr;
    engine::Text* label = nullptr;
    engine::Text* hint = nullptr;
};

TEST_F(InputFieldEditing, TypingGoesInAtTheCaretWhichMovesByWholeLetters) {
    field->setText("ab");
    // setText leaves the caret behind the last letter, so one step back puts it between a and b.
    field->moveCaret(-1);
    field->type("X");
    EXPECT_EQ(field->text(), "aXb");
    field->caretToStart();
    field->type("<");
    field->caretToEnd();
    field->type(">");
    EXPECT_EQ(field->text(), "<aXb>");

    // A Devanagari syllable with its virama and vowel sign, and a Thai letter with its tone
    // mark, are one step each; Backspace takes the last code point, Delete the whole letter.
    const std::string ksha = "क्षि";  // क्षि
    const std::string thai = "ก่";    // ก่
    field->setText(ksha + thai + "z");
    field->moveCaret(-2);
    // Two steps back pass z and the Thai letter with its mark. The caret counts bytes: the
    // syllable before it has four code points of three bytes, so 12.
    EXPECT_EQ(field->caret(), ksha.size());
    field->moveCaret(-5);  // stops at the start
    EXPECT_EQ(field->caret(), 0u);
    field->deleteForward();
    EXPECT_EQ(field->text(), thai + "z");
    field->moveCaret(1);
    field->backspace();
    EXPECT_EQ(field->text(), "กz");
    EXPECT_EQ(field->caret(), std::string("ก").size());
}

TEST_F(InputFieldEditing, ThePasteIsOneLineAndTheLimitTakesWhatFits) {
    field->characterLimit = 6;
    field->paste("ab\r\ncd\nef\tgh");
    // The line breaks vanish without leaving a space, and gh no longer fits into the six.
    EXPECT_EQ(field->text(), "abcdef");
    field->type("more");
    EXPECT_EQ(field->text(), "abcdef");
    field->setText("данныех");  // seven Cyrillic letters
    // The limit counts letters and not bytes, and holds for setText too: six Cyrillic letters take
    // 12 bytes.
    EXPECT_EQ(field->text(), "данные");
}

TEST_F(InputFieldEditing, TheFocusedShownFieldHasABlinkingCaretAndTakesTheKeys) {
    field->setText("ab");
    EXPECT_EQ(label->text(), "ab");
    EXPECT_EQ(engine::InputField::focusedField(), nullptr);
    focus();
    EXPECT_EQ(label->text(), "ab|");
    // 31 frames of 1/60 s are about 0.52 s, so the caret has just gone dark; 30 more pass the full
    // second and light it again.
    frames(31);  // past half a second
    EXPECT_EQ(label->text(), "ab");
    frames(30);
    EXPECT_EQ(label->text(), "ab|");
    field->moveCaret(-1);
    EXPECT_EQ(label->text(), "a|b") << "the caret shows at once after a key";

    // An empty focused field shows the caret instead of the placeholder.
    field->setText("");
    EXPECT_FALSE(hint->enabled());
    EXPECT_EQ(label->text(), "|");

    // A hidden field takes no keys and shows no caret.
    field->gameObject().setActive(false);
    // No frame runs in between: focus and caret go as soon as the object is deactivated.
    EXPECT_EQ(engine::InputField::focusedField(), nullptr);
    EXPECT_EQ(label->text(), "");
}

}  // namespace
