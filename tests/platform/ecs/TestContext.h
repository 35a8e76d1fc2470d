/*
 * Gives tests a hand-written entity type and context over three slots: an int value, a string name
 * and a flag without data. The entity creates a component, fills it and only then puts it in its
 * slot, so the change is announced with finished data. The flag uses the instance that the context
 * registers in its constructor, so the entities of one context share it.
 */
#pragma once

#include "platform/ecs/Ecs.h"

#include <cstdint>
#include <string>

// A two-component context for exercising the framework without the generated catalogue.
namespace Quillon::Testing {

struct ValueComponent : IComponent {
    int value = 0;
};
struct NameComponent : IComponent {
    std::string name;
};
struct FlagComponent : IComponent {};

enum TestComponents { kValue = 0, kName = 1, kFlag = 2, kTotal = 3 };

class TestEntity : public Entity {
public:
    int value() const { return static_cast<ValueComponent*>(GetComponent(kValue))->value; }
    void AddValue(int value) {
        auto* component = CreateComponent<ValueComponent>(kValue);
        component->value = value;
        AddComponent(kValue, component);
    }
    void ReplaceValue(int value) {
        auto* component = CreateComponent<ValueComponent>(kValue);
        component->value = value;
        ReplaceComponent(kValue, component);
    }
    void AddName(std::string name) {
        auto* component = CreateComponent<NameComponent>(kName);
        component->name = std::move(name);
        AddComponent(kName, component);
    }
    bool isFlag() const { return HasComponent(kFlag); }
    // Acts only on a change, so setting the flag twice neither adds it twice nor removes a missing
    // one.
    void isFlag(bool value) {
        if (value != isFlag()) {
            value ? AddComponent(kFlag, SharedFlag(kFlag)) : RemoveComponent(kFlag);
        }
    }
};

class TestContext : public Context<TestEntity> {
public:
    explicit TestContext(std::int64_t startCreationIndex = 0)
        : Context(kTotal, startCreationIndex, ContextInfo{"Test", {"Value", "Name", "Flag"}, {}}) {
        RegisterSharedFlag(kFlag, std::make_unique<FlagComponent>());
    }
};

} // namespace Quillon::Testing
