"""The palette and the primitive models the generator shapes itself: ground, hideouts, defensive
structures, walls and the scenery around the sectors. docs/look.md lists the palette.

Primitives are centred on their object and stand along its local y axis (see
src/platform/render/PrimitiveMesh.h): 1 m across, cylinders and capsules 2 m tall, the rest 1 m.
Sizes given to `part` are metres; it scales the taller meshes to match."""

import math

# name: (normal, ruined)
PALETTE = {
    "ground": ("#6B6A55", None),
    "field": ("#5F5E4B", None),
    "road": ("#3E3F41", None),
    "roadLine": ("#C9B458", None),
    "kerb": ("#9C978A", None),
    "rubble": ("#77705F", None),
    "rubbleDark": ("#585348", None),
    "fence": ("#8A7152", None),
    "trunk": ("#5B4431", None),
    "canopy": ("#48723A", None),
    "canopyDark": ("#3A5E33", None),
    "crate": ("#A07A45", None),
    "crateBand": ("#6E5330", None),
    "hideoutWall": ("#C8A46E", "#3B342D"),
    "hideoutRoof": ("#A2472F", "#2B2421"),
    "hideoutDoor": ("#5C3B22", "#1F1B18"),
    "hideoutWindow": ("#9FC3D1", "#24272A"),
    "sandbag": ("#A99A69", "#3A362B"),
    "beam": ("#6C5A42", "#2A251F"),
    "wall": ("#6E6A63", None),
    "degradable": ("#7D6B55", "#332F2A"),
}

# The colour a dead hideout or structure takes on every renderer (one material, as the degrading
# system swaps it), and that of degradable props.
HIDEOUT_RUINED = "#35302A"
STRUCTURE_RUINED = "#34322A"
PROP_RUINED = [0.2, 0.19, 0.17]


def color(name):
    return PALETTE[name][0]


def ruined(name):
    return PALETTE[name][1]


# Meshes 2 m tall rather than 1.
TALL_MESHES = ("Cylinder", "Capsule")


def part(name, mesh, position, scale, paint, rotation=None):
    """One renderer on an object of its own, `scale` its size in metres; `paint` names a palette entry."""
    if mesh in TALL_MESHES:
        scale = (scale[0], scale[1] / 2, scale[2])
    renderer = {"type": "MeshRenderer", "mesh": mesh, "color": color(paint)}
    if ruined(paint) is not None:
        renderer["ruinedColor"] = ruined(paint)
    result = {"name": name, "position": [round(float(v), 4) for v in position]}
    if rotation is not None:
        result["rotation"] = [float(v) for v in rotation]
    result["scale"] = [round(float(v), 4) for v in scale]
    result["components"] = [renderer]
    return result


def hideout_view(size):
    """A house: walls, a pitched roof of two slabs, a door and two windows on the front (+z, the
    side the helicopter watches from)."""
    w, h, d = size
    wall_h = h * 0.72
    roof_h = h - wall_h
    front = d / 2 + 0.02
    slab = ((w / 2) ** 2 + roof_h ** 2) ** 0.5 + 0.25
    pitch = math.degrees(math.atan2(roof_h, w / 2))
    return {"name": "View", "children": [
        part("Walls", "Box", (0, wall_h / 2, 0), (w, wall_h, d), "hideoutWall"),
        part("RoofLeft", "Box", (-w / 4, wall_h + roof_h / 2, 0), (slab, 0.18, d + 0.4), "hideoutRoof",
             (0, 0, pitch)),
        part("RoofRight", "Box", (w / 4, wall_h + roof_h / 2, 0), (slab, 0.18, d + 0.4), "hideoutRoof",
             (0, 0, -pitch)),
        part("Door", "Box", (0, min(1.0, wall_h * 0.4), front), (0.9, min(2.0, wall_h * 0.8), 0.06),
             "hideoutDoor"),
        part("WindowLeft", "Box", (-w * 0.3, wall_h * 0.62, front), (0.7, 0.6, 0.06), "hideoutWindow"),
        part("WindowRight", "Box", (w * 0.3, wall_h * 0.62, front), (0.7, 0.6, 0.06), "hideoutWindow"),
    ]}


def structure_view(size):
    """A barricade: two rows of sandbags behind a timber frame."""
    w, h, d = size
    rows = []
    for r in range(2):
        rows.append(part("Sandbags%d" % (r + 1), "Capsule", (0, h * (0.25 + 0.5 * r), -d * 0.15),
                         (h * 0.48, w * 0.98, d * 0.6), "sandbag", (0, 0, 90)))
    return {"name": "View", "children": rows + [
        part("PostLeft", "Box", (-w / 2 + 0.1, h / 2, d * 0.3), (0.2, h, 0.2), "beam"),
        part("PostRight", "Box", (w / 2 - 0.1, h / 2, d * 0.3), (0.2, h, 0.2), "beam"),
        part("Plank", "Box", (0, h * 0.8, d * 0.3), (w, 0.22, 0.12), "beam"),
    ]}


def ground_view(size):
    w, d = size
    return part("View", "Box", (0, 0, 0), (w, 1.0, d), "ground")


def backdrop_object(center, size, margin):
    """Fields round the playable ground out to the horizon: drawn only, a little below the floor so
    the ground covers it where both are."""
    w, d = size
    return {"name": "Backdrop", "position": [float(center[0]), -0.15, float(center[1])],
            "children": [part("View", "Box", (0, 0, 0), (w + 2 * margin, 0.1, d + 2 * margin), "field")]}


def wall_view(size):
    return part("View", "Box", (0, 0, 0), size, "wall")
