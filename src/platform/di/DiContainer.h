#pragma once

#include "platform/di/DiBinding.h"
#include "platform/di/DiError.h"
#include "platform/di/DiInjectionTraits.h"
#include "platform/di/IInjectable.h"

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quillon {

template <class... Contracts>
class DiBinder;

// The dependency-injection container. Services are single instances owned by the container
// (or instances it was handed); they are destroyed with it, the last one made first.
//
// Injection: an object with `void Inject(DiContainer&)` has it called; otherwise an object with
// an `Init(...)` taking services by reference or pointer has it called with them resolved;
// otherwise an object whose dynamic type implements IInjectable has that called. Anything
// else needs nothing and is left alone.
//
// AsSingle types are built with their longest constructor, each parameter resolved
// (T&, T*, std::vector<T*> for every binding of T, DiContainer&), then injected.
class DiContainer {
public:
    DiContainer();
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    // A child resolves what it does not bind from this container. It must not outlive it.
    std::unique_ptr<DiContainer> CreateSubContainer();
    DiContainer* parent() const { return _parent; }

    // Bind<I>().To<T>().AsSingle(), Bind<T>().AsSingle(), Bind<I, J>().To<T>().AsSingle()
    // (one instance of T for both), Bind<I>().FromInstance(obj); WithId("name") anywhere in
    // the chain; NonLazy() last.
    template <class... Contracts>
    DiBinder<Contracts...> Bind();

    // Not owned: the object must outlive the container. It is not injected unless queued.
    template <class T>
    DiBinder<T> BindInstance(T& instance);
    template <class T>
    DiBinder<T> BindInstance(std::shared_ptr<T> instance);

    // Binds an object under its most-derived type, for objects only known by a base
    // (configuration assets listed by a config map).
    template <class Base>
    void BindInstanceAsDynamicType(Base& instance, std::string id = {});

    template <class TInstaller>
    void Install();
    template <class TInstaller>
    void Install(TInstaller& installer);

    // Between the two, IsInstalling() is true and QueueForInject defers. EndInstall makes the
    // NonLazy singletons in binding order, then injects the queue in queue order.
    void BeginInstall();
    void EndInstall();
    bool IsInstalling() const { return _installing; }

    template <class T>
    T& Resolve(std::string_view id = {});
    template <class T>
    T* TryResolve(std::string_view id = {});
    // This container's bindings in binding order, then the parent's.
    template <class T>
    std::vector<T*> ResolveAll(std::string_view id = {});
    template <class T>
    bool HasBinding(std::string_view id = {}) const;

    template <class T>
    void Inject(T& obj);
    // While installing the object waits for EndInstall (or for the first Resolve of it, if it
    // is also bound as an instance); otherwise it is injected at once.
    template <class T>
    void QueueForInject(T& obj);

    // Calls obj.*method with every parameter resolved.
    template <class C, class R, class... Args>
    R Call(R (C::*method)(Args...), C& obj);

    // A new object built and injected like an AsSingle one, owned by the caller.
    template <class T>
    std::unique_ptr<T> Instantiate();

private:
    template <class... Contracts>
    friend class DiBinder;
    template <class Owner>
    friend struct internal::AutoArg;

    struct Singleton {
        std::shared_ptr<void> object;
        bool creating = false;
    };
    struct PendingInject {
        const void* identity;
        std::function<void()> inject;
    };

    explicit DiContainer(DiContainer* parent);

    internal::Binding& AddBinding(std::type_index contract);
    void* ResolveRaw(std::type_index contract, std::string_view id, bool required);
    void ResolveAllRaw(std::type_index contract, std::string_view id, std::vector<void*>& out);
    bool HasBindingRaw(std::type_index contract, std::string_view id) const;
    void* Provide(internal::Binding& binding);
    void Own(std::shared_ptr<void> object);
    void QueuePending(const void* identity, std::function<void()> inject);
    void RunPendingInject(const void* identity);

    template <class T>
    static const void* IdentityOf(T& obj);
    template <class T>
    static void CreateSingle(DiContainer& owner, std::shared_ptr<void>& slot);
    template <class T>
    std::unique_ptr<T> Construct();
    template <class T, std::size_t... I>
    std::unique_ptr<T> ConstructWith(std::index_sequence<I...>);
    template <class U>
    U& ResolveParam(std::any& slot);
    template <class T>
    void InjectResolved(T& obj);

    DiContainer* _parent = nullptr;
    std::vector<std::unique_ptr<internal::Binding>> _bindings;
    std::unordered_map<std::type_index, std::vector<internal::Binding*>> _byContract;
    std::unordered_map<std::type_index, Singleton> _singletons;
    std::vector<std::shared_ptr<void>> _owned; // in the order they became ready
    std::vector<PendingInject> _injectQueue;
    bool _installing = false;
};

namespace internal {

// Who is being built or injected right now, for "wanted by" in errors and to report a
// constructor cycle as the whole chain.
class RequestScope {
public:
    explicit RequestScope(std::type_index type);
    ~RequestScope();
    RequestScope(const RequestScope&) = delete;
    RequestScope& operator=(const RequestScope&) = delete;
};

} // namespace internal
} // namespace Quillon

#include "platform/di/DiBinder.h"

namespace Quillon {

template <class Owner>
template <class U>
requires(!std::is_same_v<std::remove_cv_t<U>, Owner>) internal::AutoArg<Owner>::operator U&() const {
    return container->template ResolveParam<std::remove_cv_t<U>>(*slot);
}

template <class... Contracts>
DiBinder<Contracts...> DiContainer::Bind() {
    static_assert(sizeof...(Contracts) > 0, "Bind needs at least one contract type");
    static_assert(((!std::is_reference_v<Contracts> && !std::is_const_v<Contracts>)&&...),
                  "bind plain types: Bind<IFoo>(), not Bind<const IFoo&>()");
    return DiBinder<Contracts...>(*this, {&AddBinding(typeid(Contracts))...});
}

template <class T>
DiBinder<T> DiContainer::BindInstance(T& instance) {
    return Bind<std::remove_cv_t<T>>().FromInstance(instance);
}

template <class T>
DiBinder<T> DiContainer::BindInstance(std::shared_ptr<T> instance) {
    return Bind<std::remove_cv_t<T>>().FromInstance(std::move(instance));
}

template <class Base>
void DiContainer::BindInstanceAsDynamicType(Base& instance, std::string id) {
    static_assert(std::is_polymorphic_v<Base>, "BindInstanceAsDynamicType needs a polymorphic base");
    internal::Binding& binding = AddBinding(typeid(instance));
    binding.id = std::move(id);
    binding.kind = internal::BindingKind::Instance;
    binding.instance = dynamic_cast<void*>(&instance);
    binding.identity = binding.instance;
}

template <class TInstaller>
void DiContainer::Install() {
    static_assert(internal::Installer<TInstaller>, "an installer needs InstallBindings(DiContainer&)");
    std::unique_ptr<TInstaller> installer = Instantiate<TInstaller>();
    installer->InstallBindings(*this);
}

template <class TInstaller>
void DiContainer::Install(TInstaller& installer) {
    static_assert(internal::Installer<TInstaller>, "an installer needs InstallBindings(DiContainer&)");
    Inject(installer);
    installer.InstallBindings(*this);
}

template <class T>
T& DiContainer::Resolve(std::string_view id) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, DiContainer>) {
        return *this;
    } else {
        return *static_cast<U*>(ResolveRaw(typeid(U), id, true));
    }
}

template <class T>
T* DiContainer::TryResolve(std::string_view id) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, DiContainer>) {
        return this;
    } else {
        return static_cast<U*>(ResolveRaw(typeid(U), id, false));
    }
}

template <class T>
std::vector<T*> DiContainer::ResolveAll(std::string_view id) {
    using U = std::remove_cv_t<T>;
    std::vector<void*> raw;
    ResolveAllRaw(typeid(U), id, raw);
    std::vector<T*> result;
    result.reserve(raw.size());
    for (void* object : raw) {
        result.push_back(static_cast<U*>(object));
    }
    return result;
}

template <class T>
bool DiContainer::HasBinding(std::string_view id) const {
    return HasBindingRaw(typeid(std::remove_cv_t<T>), id);
}

template <class T>
void DiContainer::Inject(T& obj) {
    internal::RequestScope scope(typeid(obj));
    InjectResolved(obj);
}

template <class T>
void DiContainer::InjectResolved(T& obj) {
    if constexpr (internal::HasInjectMethod<T>) {
        obj.Inject(*this);
    } else if constexpr (internal::HasInitMethod<T>) {
        Call(&T::Init, obj);
    } else if constexpr (std::is_polymorphic_v<T>) {
        if (auto* injectable = dynamic_cast<IInjectable*>(&obj)) {
            injectable->Inject(*this);
        }
    }
}

template <class T>
void DiContainer::QueueForInject(T& obj) {
    if (!_installing) {
        Inject(obj);
        return;
    }
    T* target = &obj;
    QueuePending(IdentityOf(obj), [this, target] { Inject(*target); });
}

template <class C, class R, class... Args>
R DiContainer::Call(R (C::*method)(Args...), C& obj) {
    static_assert(
        (internal::IsInjectableParam<Args> && ...),
        "Call: parameters must be services by reference or pointer, std::vector<T*> or DiContainer&");
    internal::RequestScope scope(typeid(obj));
    constexpr std::size_t kCount = sizeof...(Args);
    [[maybe_unused]] std::array<std::any, kCount> slots;
    std::array<void*, kCount> resolved{};
    // Resolved left to right into `resolved` first: argument evaluation order is unspecified.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((resolved[I] = &ResolveParam<std::remove_cvref_t<Args>>(slots[I])), ...);
    }
    (std::index_sequence_for<Args...>{});
    return [&]<std::size_t... I>(std::index_sequence<I...>)->R {
        return (obj.*method)(static_cast<Args>(*static_cast<std::remove_cvref_t<Args>*>(resolved[I]))...);
    }
    (std::index_sequence_for<Args...>{});
}

template <class T>
std::unique_ptr<T> DiContainer::Instantiate() {
    std::unique_ptr<T> obj = Construct<T>();
    Inject(*obj);
    return obj;
}

template <class T>
const void* DiContainer::IdentityOf(T& obj) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(&obj);
    } else {
        return static_cast<const void*>(&obj);
    }
}

template <class T>
void DiContainer::CreateSingle(DiContainer& owner, std::shared_ptr<void>& slot) {
    std::shared_ptr<T> obj = owner.Construct<T>();
    // Held before injection so a field injected later may point back at it.
    slot = obj;
    owner.Inject(*obj);
}

template <class T>
std::unique_ptr<T> DiContainer::Construct() {
    static_assert(!std::is_abstract_v<T>,
                  "DiContainer cannot construct an abstract type: bind it To<Concrete>()");
    internal::RequestScope scope(typeid(T));
    if constexpr (std::is_aggregate_v<T>) {
        return std::make_unique<T>();
    } else {
        return ConstructWith<T>(std::make_index_sequence<internal::ConstructorArity<T>()>{});
    }
}

template <class T, std::size_t... I>
std::unique_ptr<T> DiContainer::ConstructWith(std::index_sequence<I...>) {
    [[maybe_unused]] std::array<std::any, sizeof...(I)> slots;
    // Braces: the arguments are resolved left to right.
    return std::unique_ptr<T>(new T{internal::AutoArg<T>{this, &slots[I]}...});
}

template <class U>
U& DiContainer::ResolveParam(std::any& slot) {
    if constexpr (std::is_same_v<U, DiContainer>) {
        return *this;
    } else if constexpr (std::is_pointer_v<U>) {
        slot = static_cast<U>(&Resolve<std::remove_cv_t<std::remove_pointer_t<U>>>());
        return *std::any_cast<U>(&slot);
    } else if constexpr (internal::IsPointerList<U>::value) {
        using Element = std::remove_cv_t<std::remove_pointer_t<typename U::value_type>>;
        std::vector<Element*> all = ResolveAll<Element>();
        slot = U(all.begin(), all.end());
        return *std::any_cast<U>(&slot);
    } else {
        return Resolve<U>();
    }
}

} // namespace Quillon
