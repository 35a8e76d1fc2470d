#pragma once

#include "platform/reflect/Color.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace Quillon {

// What the renderer draws for an object: a primitive mesh in a flat colour, or in its ruined
// colour once the object is ruined. Designer fields: "mesh" (Box, Sphere, Cylinder, Capsule,
// Plane, Cone), "color", "ruinedColor", "ruined"; "enabled" like every behaviour. Drawn only while
// active and enabled.
class MeshRenderer final : public Behaviour {
public:
    ~MeshRenderer() override;

    // Every enabled renderer on an active object, in no particular order: what the renderer draws
    // without walking the scene tree each frame.
    static const std::vector<MeshRenderer*>& enabledRenderers();

    void OnEnable() override;
    void OnDisable() override;

    PrimitiveMesh mesh() const { return _mesh; }
    void mesh(PrimitiveMesh value) { _mesh = value; }
    const Color& color() const { return _color; }
    void color(const Color& value) { _color = value; }
    const Color& ruinedColor() const { return _ruinedColor; }
    void ruinedColor(const Color& value) { _ruinedColor = value; }
    bool ruined() const { return _ruined; }
    void ruined(bool value) { _ruined = value; }

    // The colour to draw with now.
    const Color& currentColor() const { return _ruined ? _ruinedColor : _color; }
    bool isVisible() const { return isActiveAndEnabled(); }

private:
    static const bool kRegistered;

    void Unregister();

    int _registryIndex = -1; // place in enabledRenderers(), -1 when not in it

    PrimitiveMesh _mesh = PrimitiveMesh::Box;
    Color _color = Color::white();
    Color _ruinedColor{0.25f, 0.23f, 0.22f, 1.0f}; // soot
    bool _ruined = false;
};

} // namespace Quillon
