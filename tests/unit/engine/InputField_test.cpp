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
    EXPECT_EQ(engine::InputField::focusedField(), nullptr);
}

}  // namespace
