#include "platform/ecs/Entity.h"

#include "platform/ecs/EcsException.h"

#include <algorithm>
#include <sstream>

namespace Quillon {

namespace {
std::string OwnerName(const void* owner) {
    std::ostringstream text;
    text << owner;
    return text.str();
}
} // namespace

void Entity::Initialize(IEntityOwner* owner, const ContextInfo* info, int totalComponents, int slot) {
    _owner = owner;
    _contextInfo = info;
    _components.assign(totalComponents, nullptr);
    _slot = slot;
}

void Entity::Reactivate(std::int64_t creationIndex) {
    _creationIndex = creationIndex;
    _isEnabled = true;
    ++_generation;
}

const std::string& Entity::ComponentName(int index) const {
    static const std::string unnamed = "?";
    const auto& names = _contextInfo->componentNames;
    return index >= 0 && index < static_cast<int>(names.size()) ? names[index] : unnamed;
}

void Entity::ThrowIfDisabled(const char* action, int index) const {
    if (!_isEnabled) {
        throw EcsException(std::string("Cannot ") + action + " component '" + ComponentName(index) + "' on " +
                               ToString() + "!",
                           "The entity was destroyed; it can no longer be changed.");
    }
}

void Entity::AddComponent(int index, IComponent* component) {
    ThrowIfDisabled("add", index);
    if (HasComponent(index)) {
        throw EcsException("Cannot add component '" + ComponentName(index) + "' to " + ToString() + "!",
                           "You should check if an entity already has the component before adding it or use "
                           "entity.ReplaceComponent().");
    }
    _components[index] = component;
    ++_componentCount;
    try {
        _owner->CheckComponentChange(*this, index, nullptr, component);
    } catch (...) {
        _components[index] = nullptr;
        --_componentCount;
        _owner->ReturnComponent(index, component);
        throw;
    }
    _owner->OnComponentAdded(*this, index, component);
}

void Entity::RemoveComponent(int index) {
    ThrowIfDisabled("remove", index);
    if (!HasComponent(index)) {
        throw EcsException("Cannot remove component '" + ComponentName(index) + "' from " + ToString() + "!",
                           "You should check if an entity has the component before removing it.");
    }
    SetComponent(index, nullptr);
}

void Entity::ReplaceComponent(int index, IComponent* component) {
    ThrowIfDisabled("replace", index);
    if (HasComponent(index)) {
        SetComponent(index, component);
    } else if (component != nullptr) {
        AddComponent(index, component);
    }
}

void Entity::SetComponent(int index, IComponent* component) {
    IComponent* previous = _components[index];
    _components[index] = component;
    if (component == nullptr) {
        --_componentCount;
    }
    try {
        _owner->CheckComponentChange(*this, index, previous, component);
    } catch (...) {
        _components[index] = previous;
        if (component == nullptr) {
            ++_componentCount;
        } else if (component != previous) {
            _owner->ReturnComponent(index, component);
        }
        throw;
    }
    if (component == previous) {
        _owner->OnComponentReplaced(*this, index, previous, component);
        return;
    }
    if (component != nullptr) {
        _owner->OnComponentReplaced(*this, index, previous, component);
    } else {
        _owner->OnComponentRemoved(*this, index, previous);
    }
    _owner->ReturnComponent(index, previous);
}

IComponent* Entity::GetComponent(int index) const {
    if (!HasComponent(index)) {
        throw EcsException("Cannot get component '" + ComponentName(index) + "' from " + ToString() + "!",
                           "You should check if an entity has the component before getting it.");
    }
    return _components[index];
}

void Entity::RemoveAllComponents() {
    for (int index = 0; index < static_cast<int>(_components.size()) && _componentCount > 0; ++index) {
        if (_components[index] != nullptr) {
            SetComponent(index, nullptr);
        }
    }
}

void Entity::Destroy() {
    if (!_isEnabled) {
        throw EcsException("Cannot destroy " + ToString() + "!", "The entity was destroyed already.");
    }
    _owner->OnDestroyEntity(*this);
}

void Entity::InternalDestroy() {
    _isEnabled = false;
    RemoveAllComponents();
}

bool Entity::IsRetainedBy(const void* owner) const {
    return std::find(_owners.begin(), _owners.end(), owner) != _owners.end();
}

void Entity::Retain(const void* owner) {
    if (IsRetainedBy(owner)) {
        throw EcsException("'" + OwnerName(owner) + "' cannot retain " + ToString() +
                               "!\nEntity is already retained by this object!",
                           "The entity must be released by this object first.");
    }
    _owners.push_back(owner);
}

void Entity::Release(const void* owner) {
    auto found = std::find(_owners.begin(), _owners.end(), owner);
    if (found == _owners.end()) {
        throw EcsException("'" + OwnerName(owner) + "' cannot release " + ToString() +
                               "!\nEntity is not retained by this object!",
                           "An entity can only be released from objects that retain it.");
    }
    *found = _owners.back();
    _owners.pop_back();
    if (_owners.empty()) {
        _owner->OnEntityReleased(*this);
    }
}

std::string Entity::ToString() const {
    std::string text = "Entity_" + std::to_string(_creationIndex) + "(";
    bool first = true;
    for (int index = 0; index < static_cast<int>(_components.size()); ++index) {
        if (_components[index] != nullptr) {
            text += (first ? "" : ", ") + ComponentName(index);
            first = false;
        }
    }
    return text + ")";
}

} // namespace Quillon
