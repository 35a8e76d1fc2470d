/*
 * Fills in the bindings that one Bind call made, one per contract, through chained calls that each
 * return the binder. To records how to build the concrete type and view it as each contract,
 * AsSingle marks it as shared, and FromInstance uses an existing object instead. The binder holds
 * plain pointers to the container and its bindings, so both must outlive the chain.
 */
#pragma once

// Included by DiContainer.h after the container is declared.

#include "platform/di/TypeName.h"

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>

namespace Quillon {

// The chain after Bind<Contracts...>(): sets how the container provides those contracts.
template <class... Contracts>
class DiBinder {
public:
    using First = std::tuple_element_t<0, std::tuple<Contracts...>>;

    DiBinder(DiContainer& container, std::array<internal::Binding*, sizeof...(Contracts)> bindings)
        : _container(&container), _bindings(bindings) {}

    DiBinder& WithId(std::string id) {
        for (internal::Binding* binding : _bindings) {
            binding->id = id;
        }
        return *this;
    }

    template <class T>
    DiBinder& To() {
        static_assert((std::is_base_of_v<Contracts, T> && ...),
                      "To<T>(): T must derive from every bound contract");
        static_assert(!std::is_abstract_v<T>, "To<T>(): T must be a concrete type");
        // Pairs each contract with the binding at the same position. The kind is left unchanged,
        // so AsSingle must still follow.
        std::size_t index = 0;
        ((SetConcrete<Contracts, T>(*_bindings[index++])), ...);
        return *this;
    }

    // One instance per container for each concrete type, made on first use.
    DiBinder& AsSingle() {
        // Without To, the first contract must itself be concrete and derive from all the others:
        // Bind<Foo, IFoo>().AsSingle() works, while Bind<IFoo, Foo>() needs To<Foo>() first.
        if (_bindings[0]->create == nullptr) {
            if constexpr (!std::is_abstract_v<First> && (std::is_base_of_v<Contracts, First> && ...)) {
                To<First>();
            } else {
                throw DiError("DiContainer: " + TypeName(typeid(First)) +
                              " cannot be made AsSingle by itself; bind it To<Concrete>() first");
            }
        }
        for (internal::Binding* binding : _bindings) {
            binding->kind = internal::BindingKind::Single;
        }
        return *this;
    }

    // Made when installing ends, or at once when the container is not installing.
    DiBinder& NonLazy() {
        for (internal::Binding* binding : _bindings) {
            binding->nonLazy = true;
        }
        // Outside installing the object is provided right here, so AsSingle or FromInstance must
        // come earlier in the chain.
        if (!_container->IsInstalling()) {
            _container->Provide(*_bindings[0]);
        }
        return *this;
    }

    template <class T>
    DiBinder& FromInstance(T& instance) {
        static_assert((std::is_base_of_v<Contracts, T> && ...),
                      "FromInstance: the object must be every contract");
        std::size_t index = 0;
        ((SetInstance<Contracts>(*_bindings[index++], instance)), ...);
        return *this;
    }

    template <class T>
    DiBinder& FromInstance(std::shared_ptr<T> instance) {
        // The pointer is dereferenced, so it must not be null. Moving it into the container
        // afterwards leaves the object's address, already stored in the bindings, unchanged.
        FromInstance(*instance);
        _container->Own(std::move(instance));
        return *this;
    }

private:
    template <class Contract, class T>
    static void SetConcrete(internal::Binding& binding) {
        binding.concrete = typeid(T);
        binding.create = &DiContainer::template CreateSingle<T>;
        // The void* must have come from a T*. Casting through T lets the compiler adjust the
        // address when Contract is not T's first base.
        binding.upcast = [](void* concrete) -> void* {
            return static_cast<Contract*>(static_cast<T*>(concrete));
        };
    }

    template <class Contract, class T>
    static void SetInstance(internal::Binding& binding, T& instance) {
        binding.kind = internal::BindingKind::Instance;
        // Stores a bare pointer, so with the reference overload the caller must keep the object
        // alive.
        binding.instance = static_cast<Contract*>(&instance);
        binding.identity = DiContainer::IdentityOf(instance);
    }

    DiContainer* _container;
    std::array<internal::Binding*, sizeof...(Contracts)> _bindings;
};

} // namespace Quillon
