#pragma once

#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/di/DiContainer.h"

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Quillon {

class Behaviour;

// One plain extender type: its simple class name (what componentProcessors lists) and how to
// bind it as a shared instance.
struct PlainExtenderType {
    std::string name;
    const std::type_info* type = nullptr;
    void (*bind)(DiContainer& container) = nullptr;
};

// "Quillon::AddBaseComponent" -> "AddBaseComponent".
std::string SimpleTypeName(const std::type_info& type);

// The plain extender types of the program. C++ cannot list the classes implementing an interface,
// so each type is added here once, by the list in SceneBindingTypes.cpp.
class PlainExtenderRegistry {
public:
    // Throws std::logic_error when a type of the same simple name is already registered.
    template <class T>
    void Add() {
        static_assert(std::is_base_of_v<ISceneObjectExtender, T>,
                      "a plain extender implements ISceneObjectExtender");
        static_assert(!std::is_base_of_v<Behaviour, T>,
                      "behaviour extenders are found on objects, not registered");
        Add(PlainExtenderType{SimpleTypeName(typeid(T)), &typeid(T), [](DiContainer& container) {
                                  container.Bind<ISceneObjectExtender>().To<T>().AsSingle();
                              }});
    }
    void Add(PlainExtenderType type);

    const std::vector<PlainExtenderType>& types() const { return _types; }
    const PlainExtenderType* Find(const std::string& name) const;

private:
    std::vector<PlainExtenderType> _types;
};

// Fills `registry` with every plain extender type of the game (SceneBindingTypes.cpp).
void RegisterPlainExtenders(PlainExtenderRegistry& registry);

} // namespace Quillon
