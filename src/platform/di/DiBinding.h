#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Quillon {

class DiContainer;

namespace internal {

enum class BindingKind { Incomplete, Instance, Single };

// One contract (type + id) and how the container provides it. Bindings of several contracts
// to one concrete AsSingle type share that type's single instance in the container.
struct Binding {
    explicit Binding(std::type_index contractType) : contract(contractType) {}

    std::type_index contract;
    std::string id;
    BindingKind kind = BindingKind::Incomplete;

    // Instance: the object as a pointer to the contract type, and its most-derived address so a
    // queued injection can be run before the object is handed out.
    void* instance = nullptr;
    const void* identity = nullptr;

    // Single: how to make the concrete type and how to view it as the contract.
    std::type_index concrete = typeid(void);
    void (*create)(DiContainer& owner, std::shared_ptr<void>& slot) = nullptr;
    void* (*upcast)(void* concrete) = nullptr;
    bool nonLazy = false;
};

} // namespace internal
} // namespace Quillon
