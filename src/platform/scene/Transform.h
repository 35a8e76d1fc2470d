#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace Quillon {

class SceneObject;

enum class Space { World, Self };

// Position, rotation and scale of a scene object relative to its parent, and the ordered children.
// Forward is +Z, up +Y, right +X. World values are derived from the parent chain and cached.
class Transform {
public:
    explicit Transform(SceneObject& owner);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& sceneObject() const { return *_owner; }

    glm::vec3 position() const;
    void position(const glm::vec3& value);
    glm::quat rotation() const;
    void rotation(const glm::quat& value);
    glm::vec3 eulerAngles() const; // degrees
    void eulerAngles(const glm::vec3& degrees);

    const glm::vec3& localPosition() const { return _localPosition; }
    void localPosition(const glm::vec3& value);
    const glm::quat& localRotation() const { return _localRotation; }
    void localRotation(const glm::quat& value);
    glm::vec3 localEulerAngles() const;
    void localEulerAngles(const glm::vec3& degrees);
    const glm::vec3& localScale() const { return _localScale; }
    void localScale(const glm::vec3& value);
    // The world scale, ignoring the skew that rotated non-uniform parents cause.
    glm::vec3 lossyScale() const;
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    Transform* parent() const { return _parent; }
    // Re-parents (null: to the scene root). worldPositionStays keeps the world pose; otherwise the
    // local values are kept. Throws when `parent` is this transform or below it.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const; // true for itself too
    // Finds a descendant by a "Child/Grandchild" path of names; null when absent.
    Transform* Find(std::string_view path) const;

    glm::vec3 forward() const;
    void forward(const glm::vec3& direction);
    glm::vec3 up() const;
    glm::vec3 right() const;

    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const; // rotation only
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
    glm::vec3 TransformVector(const glm::vec3& vector) const; // rotation and scale
    glm::vec3 InverseTransformVector(const glm::vec3& vector) const;

    void Translate(const glm::vec3& translation, Space relativeTo = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    // Turns forward toward `target` with up as close to `worldUp` as possible.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;

    // Set whenever this transform or a parent changes; cleared by whoever consumes it (physics).
    bool hasChanged() const { return _hasChanged; }
    void hasChanged(bool value) { _hasChanged = value; }

    // Changes whenever this transform or one above it is re-parented, or its object or one above
    // it gains or loses a behaviour: what is derived from the parent chain holds until then.
    std::uint64_t hierarchyStamp() const { return _hierarchyStamp; }

private:
    friend class SceneObject;
    friend class SceneManager;

    void Invalidate();
    // A new stamp for this transform and everything below it.
    void Restamp();
    void Restamp(std::uint64_t stamp);
    void DetachFromParent();
    void AttachTo(Transform* parent, int index);

    SceneObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    mutable glm::mat4 _localToWorld{1.0f};
    mutable bool _worldDirty = true;
    bool _hasChanged = true;
    std::uint64_t _hierarchyStamp;
};

} // namespace Quillon
