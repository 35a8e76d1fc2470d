"""Scene objects of a level, one maker per kind: bindings, routes, buildings, the ground."""

import math

from . import layers
from .look import HIDEOUT_RUINED, STRUCTURE_RUINED, ground_view, hideout_view, structure_view
from .model import BUILDING_KINDS

# Trigger sizes: wide enough that a walking enemy cannot pass a point or arrive unseen.
PATH_POINT_RADIUS = 1.5
ARRIVAL_MARGIN = 2.0
ARRIVAL_HEIGHT = 2.0
# Attackers stand round the building, so its damage box reaches past its walls.
DAMAGE_BOX_MARGIN = 3.0
# The pooled dust burst a building raises when it falls.
COLLAPSE_EFFECT = "CollapsePuff"


def obj(name, components=None, children=None, id=None, position=None, layer=None):
    result = {"name": name}
    if id is not None:
        result["id"] = id
    if layer is not None and layer != layers.DEFAULT:
        result["layer"] = layer
    if position is not None:
        result["position"] = [float(v) for v in position]
    if components:
        result["components"] = components
    if children is not None:
        result["children"] = children
    return result


def binding(*processors):
    return {"type": "SceneObjectEntity", "componentProcessors": list(processors)}


def ref(id, component=None):
    result = {"ref": id}
    if component is not None:
        result["component"] = component
    return result


def minus(a, b):
    return tuple(x - y for x, y in zip(a, b))


def unturn(v, yaw):
    """`v` in the space of an owner turned `yaw` degrees about the vertical."""
    if not yaw:
        return v
    a = math.radians(-yaw)
    return (v[0] * math.cos(a) + v[2] * math.sin(a), v[1], -v[0] * math.sin(a) + v[2] * math.cos(a))


def route_objects(routes, owner_position, building_ids, prefix, owner_yaw=0.0):
    """The Paths root of a spawn point or building: one path object per route, its points as children.
    Positions arrive in sector space and are written relative to the route's owner."""
    paths = []
    for r, route in enumerate(routes, start=1):
        points = []
        for n, point in enumerate(route.points, start=1):
            agents = "%sr%dn%dagents" % (prefix, r, n)
            points.append(obj(
                "Point%d" % n, layer=layers.ROUTE, position=unturn(minus(point, owner_position), owner_yaw),
                components=[
                    binding("AddEnemyPathPointComponent"),
                    {"type": "SphereCollider", "isTrigger": True, "radius": PATH_POINT_RADIUS},
                    {"type": "CollisionEventsDetector"},
                    {"type": "AddNavPathGeneratorComponent", "agentsRoot": ref(agents)},
                ],
                children=[obj("Agents", id=agents)]))
        paths.append(obj("Path%d" % r, components=[
            binding(),
            {"type": "AddEnemyPathComponent", "targetBuilding": ref(building_ids[route.target], "SceneObjectEntity")},
        ], children=points))
    return paths


def building_object(building, id, building_ids):
    w, h, d = building.size
    damage = id + "damage"
    agents = id + "agents"
    components = [
        binding("AddBuildingComponent", BUILDING_KINDS[building.kind], "AddShootableComponent"),
        {"type": "BoxCollider", "center": [0.0, h / 2, 0.0], "size": [w, h, d]},
        {"type": "AddHealthComponent", "health": building.health},
        {"type": "AddSectorIdComponent"},
        {"type": "AddBuildingDamageBoxComponent", "boxCollider": ref(damage, "BoxCollider")},
        {"type": "AddNavPathGeneratorComponent", "agentsRoot": ref(agents)},
        {"type": "BuildingCollapseView", "collapseEffectTemplate": {"template": COLLAPSE_EFFECT}},
        # A dead hideout or structure turns sooty.
        {"type": "AddDegradableMaterialComponent",
         "degradableMaterial": HIDEOUT_RUINED if building.kind == "hideout" else STRUCTURE_RUINED},
    ]
    children = [
        hideout_view(building.size) if building.kind == "hideout" else structure_view(building.size),
        obj("DamageBox", id=damage, position=(0.0, h / 2, 0.0), components=[
            {"type": "BoxCollider", "isTrigger": True,
             "size": [w + DAMAGE_BOX_MARGIN, h, d + DAMAGE_BOX_MARGIN]}]),
        obj("Arrival", layer=layers.ROUTE, position=(0.0, ARRIVAL_HEIGHT / 2, 0.0), components=[
            {"type": "BoxCollider", "isTrigger": True,
             "size": [w + ARRIVAL_MARGIN, ARRIVAL_HEIGHT, d + ARRIVAL_MARGIN]},
            {"type": "CollisionEventsDetector"}]),
        obj("Agents", id=agents),
    ]
    if building.routes:
        paths = id + "paths"
        components.append({"type": "AddEnemyPathsComponent", "pathsRoot": ref(paths)})
        children.append(obj("Paths", id=paths,
                            children=route_objects(building.routes, building.position, building_ids, id)))
    return obj(building.name, id=id, layer=layers.BUILDING, position=building.position, components=components,
               children=children)


def ground_object(center, size):
    """Walkable for the navmesh and solid on the ground layer, its top face at height 0."""
    w, d = size
    return obj("Ground", layer=layers.GROUND, position=(center[0], -0.5, center[1]), components=[
        {"type": "NavMeshSource", "shape": "Box", "kind": "Walkable", "size": [w, 1.0, d]},
        {"type": "BoxCollider", "size": [w, 1.0, d]},
    ], children=[ground_view(size)])
