#pragma once
// Panels are registered and found by their class name, the way the panel templates name them.
#include <string>
#include <typeinfo>

namespace game {

/// The unqualified class name of a type ("PopSettingPanel" for game::PopSettingPanel).
std::string className(const std::type_info& type);

template <class T>
std::string className() {
    return className(typeid(T));
}

}  // namespace game
