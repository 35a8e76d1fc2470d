/*
 * Keeps an object's pose as local position, rotation and scale, and derives world values through
 * the parent chain. World setters convert their value into the parent's space and go through the
 * local setters, which store it and call Invalidate to mark the cached matrices of the subtree
 * dirty; localToWorldMatrix rebuilds them on the next read. DetachFromParent and AttachTo change
 * the parent pointer and the parent's child list together and renew the hierarchy stamps. Roots
 * have no parent list, so their sibling order is asked of the scene manager.
 */
#include "platform/scene/Transform.h"

#include "platform/reflect/Euler.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/internal/SceneManagerAccess.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Quillon {

namespace {
// Counts up from 1 for all transforms together, so 0 is never handed out and a new stamp differs
// from those given before.
std::uint64_t NextHierarchyStamp() {
    static std::uint64_t last = 0;
    return ++last;
}
} // namespace

Transform::Transform(SceneObject& owner) : _owner(&owner), _hierarchyStamp(NextHierarchyStamp()) {}

// Parent and child links are plain pointers: destruction neither frees the children nor takes this
// transform out of its parent's list.
Transform::~Transform() = default;

// Visits children that are already dirty too. A consumer may have cleared hasChanged while the
// matrix stayed dirty, and stopping early would leave that flag unset.
void Transform::Invalidate() {
    _worldDirty = true;
    _hasChanged = true;
    for (Transform* child : _children) {
        child->Invalidate();
    }
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (_worldDirty) {
        // Scale applies first, then rotation, then translation: with scale 2, no rotation and
        // position (1,0,0), the local point (1,0,0) lands on (3,0,0) in the parent's space.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                          glm::scale(glm::mat4(1.0f), _localScale);
        // Asking the parent through its getter rebuilds dirty ancestors first, up to the root or
        // the first clean one.
        _localToWorld = _parent ? _parent->localToWorldMatrix() * local : local;
        _worldDirty = false;
    }
    return _localToWorld;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorldMatrix()[3]);
}

void Transform::position(const glm::vec3& value) {
    localPosition(_parent ? _parent->InverseTransformPoint(value) : value);
}

// Multiplies quaternions up the chain instead of taking the matrix apart, so scale and skew never
// enter the result.
glm::quat Transform::rotation() const {
    return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

// Removes the parent's world rotation from the left: under a parent turned 90 degrees about Y,
// asking for a world turn of 90 degrees about Y stores the identity.
void Transform::rotation(const glm::quat& value) {
    localRotation(_parent ? glm::inverse(_parent->rotation()) * value : value);
}

glm::vec3 Transform::eulerAngles() const {
    return EulerDegreesFromQuat(rotation());
}

void Transform::eulerAngles(const glm::vec3& degrees) {
    rotation(QuatFromEulerDegrees(degrees));
}

void Transform::localPosition(const glm::vec3& value) {
    _localPosition = value;
    Invalidate();
}

void Transform::localRotation(const glm::quat& value) {
    // Rotations built up by repeated products, as in Rotate, would otherwise drift away from unit
    // length.
    _localRotation = glm::normalize(value);
    Invalidate();
}

glm::vec3 Transform::localEulerAngles() const {
    return EulerDegreesFromQuat(_localRotation);
}

void Transform::localEulerAngles(const glm::vec3& degrees) {
    localRotation(QuatFromEulerDegrees(degrees));
}

void Transform::localScale(const glm::vec3& value) {
    _localScale = value;
    Invalidate();
}

glm::vec3 Transform::lossyScale() const {
    return _parent ? _parent->lossyScale() * _localScale : _localScale;
}

// The order of the two calls does not matter: each converts through the parent only, not through
// this transform's own pose.
void Transform::SetPositionAndRotation(const glm::vec3& worldPosition, const glm::quat& worldRotation) {
    rotation(worldRotation);
    position(worldPosition);
}

// Draws one stamp and gives it to the whole subtree, because a change of parent here alters the
// chain of each descendant too.
void Transform::Restamp() {
    Restamp(NextHierarchyStamp());
}

void Transform::Restamp(std::uint64_t stamp) {
    _hierarchyStamp = stamp;
    for (Transform* child : _children) {
        child->Restamp(stamp);
    }
}

// Renews the stamps even for a root, and leaves the cached world matrix as it is.
void Transform::DetachFromParent() {
    Restamp();
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        _parent = nullptr;
    }
}

void Transform::AttachTo(Transform* parent, int index) {
    Restamp();
    _parent = parent;
    if (parent) {
        auto& siblings = parent->_children;
        // An index out of range is pulled in: with three siblings, 7 becomes 3 and appends, and -1
        // becomes 0.
        index = std::clamp(index, 0, static_cast<int>(siblings.size()));
        siblings.insert(siblings.begin() + index, this);
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) {
        return;
    }
    // IsChildOf counts the transform itself, so this one test refuses both self-parenting and a
    // cycle through a descendant.
    if (parent && parent->IsChildOf(*this)) {
        throw std::invalid_argument("SetParent: \"" + _owner->path() +
                                    "\" cannot become a child of itself or of " + "its own descendant \"" +
                                    parent->sceneObject().path() + "\"");
    }
    if (worldPositionStays) {
        // The world pose must be read before the local fields are overwritten, since it is derived
        // from them and the old parent.
        const glm::vec3 worldPosition = position();
        const glm::quat worldRotation = rotation();
        const glm::vec3 worldScale = lossyScale();
        _localRotation =
            parent ? glm::normalize(glm::inverse(parent->rotation()) * worldRotation) : worldRotation;
        _localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
        // Divides per axis: world scale 6 under a parent scale of 2 gives local 3. A parent axis
        // of 0 cannot be divided out, so the world value is stored there unchanged.
        _localScale = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    }
    // Attached last: OnEnable/Awake of a newly activated tree see the final pose.
    internal::SceneManagerAccess::Reparent(_owner->manager(), *_owner, parent);
    Invalidate();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->_parent) {
        t = t->_parent;
    }
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range("GetChild: index " + std::to_string(index) + " out of range, \"" +
                                _owner->path() + "\" has " + std::to_string(childCount()) + " children");
    }
    return _children[index];
}

int Transform::GetSiblingIndex() const {
    if (_parent) {
        const auto& siblings = _parent->_children;
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    return internal::SceneManagerAccess::RootIndexOf(_owner->manager(), *_owner);
}

void Transform::SetSiblingIndex(int index) {
    if (_parent) {
        auto& siblings = _parent->_children;
        // Removal comes first, so the index counts positions in the list without this transform.
        // Moving A to 2 in A, B, C leaves B, C and then inserts at the end. The parent stays the
        // same, so no new stamp is needed.
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        index = std::clamp(index, 0, static_cast<int>(siblings.size()));
        siblings.insert(siblings.begin() + index, this);
        return;
    }
    internal::SceneManagerAccess::SetRootIndex(_owner->manager(), *_owner, index);
}

void Transform::SetAsLastSibling() {
    // Relies on an oversized index being clamped to the end, as SetSiblingIndex does for a
    // transform with a parent.
    SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

// Takes one name per step and follows the first child that bears it; later siblings of the same
// name are not tried. "A/B" looks for A among the direct children, then B below it. An empty path
// returns this transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->_children) {
            if (child->_owner->name() == name) {
                next = child;
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}

void Transform::forward(const glm::vec3& direction) {
    if (glm::length(direction) < 1e-6f) {
        return;
    }
    // A direction almost straight up or down is nearly parallel to the Y hint, which would leave
    // the right axis ill-defined, so Z serves as the hint there.
    const glm::vec3 upHint = std::abs(glm::dot(glm::normalize(direction), glm::vec3(0, 1, 0))) > 0.9999f
                                 ? glm::vec3(0, 0, 1)
                                 : glm::vec3(0, 1, 0);
    LookAt(position() + direction, upHint);
}

glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    return rotation() * direction;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(rotation()) * direction;
}

glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
    // A w of 0 drops the translation, while TransformPoint uses 1 to keep it.
    return glm::vec3(localToWorldMatrix() * glm::vec4(vector, 0.0f));
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& vector) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(vector, 0.0f));
}

void Transform::Translate(const glm::vec3& translation, Space relativeTo) {
    // Self only turns the offset by the rotation and ignores scale, so (0,0,3) moves three world
    // units along forward even on a scaled object.
    position(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    const glm::quat delta = QuatFromEulerDegrees(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case below
        // multiplies on the left to turn about the world's.
        localRotation(_localRotation * delta);
    } else {
        rotation(delta * rotation());
    }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat delta = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Swings the offset from the pivot: at (0,0,1), 90 degrees about Y around the origin gives
    // (1,0,0). The same delta then turns the object, so it keeps its side toward the pivot. The
    // axis must not be zero, as it is normalized.
    position(point + delta * (position() - point));
    rotation(delta * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 toTarget = target - position();
    if (glm::length(toTarget) < 1e-6f) {
        return;
    }
    const glm::vec3 forwardAxis = glm::normalize(toTarget);
    glm::vec3 rightAxis = glm::cross(worldUp, forwardAxis);
    if (glm::length(rightAxis) < 1e-6f) {
        // Looking along the up hint: any right axis perpendicular to forward will do.
        rightAxis =
            glm::cross(std::abs(forwardAxis.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0), forwardAxis);
    }
    rightAxis = glm::normalize(rightAxis);
    const glm::vec3 upAxis = glm::cross(forwardAxis, rightAxis);
    // The columns are the images of X, Y and Z. Facing +X with up +Y gives right (0,0,-1) and up
    // (0,1,0), a right-handed orthonormal basis as quat_cast needs.
    rotation(glm::quat_cast(glm::mat3(rightAxis, upAxis, forwardAxis)));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) {
    LookAt(target.position(), worldUp);
}

} // namespace Quillon
