"""Level objects copied from the game's templates (turrets, gates, barrels, civilians), degradable
props and walls."""

from .errors import LevelError
from .look import PROP_RUINED, color, wall_view
from .model import TEMPLATE_BUILDING_KINDS, PROP_KINDS
from .objects import binding, obj, ref, route_objects
from .templates import component



def templated_building(building, id, building_ids, templates):
    """A turret or gate from its template, with the health of the description, a path generator so
    routes can end at it, and its onward routes."""
    template = TEMPLATE_BUILDING_KINDS[building.kind]
    placed = templates.place(template, building.name, id, building.position, building.yaw)
    health = component(placed, "AddHealthComponent")
    if health is None:
        raise_missing(templates, template, "AddHealthComponent")
    health["health"] = building.health
    agents = id + "agents"
    placed["components"].append({"type": "AddNavPathGeneratorComponent", "agentsRoot": ref(agents)})
    children = placed.setdefault("children", [])
    children.append(obj("Agents", id=agents))
    if building.routes:
        paths = id + "paths"
        placed["components"].append({"type": "AddEnemyPathsComponent", "pathsRoot": ref(paths)})
        children.append(obj("Paths", id=paths, children=route_objects(
            building.routes, building.position, building_ids, id, building.yaw)))
    return placed


def prop_object(prop, name, id, building_ids, templates):
    template = PROP_KINDS[prop.kind]
    if template is not None:
        return templates.place(template, name, id, prop.position, prop.yaw)
    processors = ["AddDegradableComponent"] + (["AddDegradableObjectComponent"] if prop.vanishes else [])
    w, h, d = prop.size
    return obj(name, id=id, position=prop.position, components=[
        binding(*processors),
        {"type": "AddBuildingIdComponent",
         "buildingGoes": [ref(building_ids[b], "SceneObjectEntity") for b in prop.buildings]},
        {"type": "AddDegradableMaterialComponent", "degradableMaterial": list(PROP_RUINED)},
        {"type": "BoxCollider", "center": [0.0, h / 2, 0.0], "size": [w, h, d]},
    ], children=[
        box_view((0.0, h / 2, 0.0), prop.size, color("degradable")),
    ])


def box_view(position, size, color):
    view = obj("View", position=position, components=[{"type": "MeshRenderer", "mesh": "Box", "color": color}])
    view["scale"] = [float(v) for v in size]
    return view


def wall_object(wall, name):
    """Solid for shots and the navmesh alike, standing on the floor."""
    w, h, d = wall.size
    position = (wall.position[0], wall.position[1] + h / 2, wall.position[2])
    return obj(name, position=position, components=[
        {"type": "NavMeshSource", "shape": "Box", "kind": "Solid", "size": [w, h, d]},
        {"type": "BoxCollider", "size": [w, h, d]},
    ], children=[wall_view(wall.size)])


def raise_missing(templates, template, what):
    raise LevelError(templates.file(template), "components", "the template has no %s to set" % what)
