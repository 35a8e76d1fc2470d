"""Scenery around a sector: a road with kerbs, trees, fences, crates and rubble. Renderers only: no
colliders and no navmesh sources, so nothing here blocks a shot or an enemy. Placement is seeded by
the level and sector, so a description always gives the same scene, and keeps clear of the enemy
routes, the buildings, the spawn points and the view from the helicopter's stop."""

import math
import random

from .look import part
from .objects import obj
from .routes import VIEW_OFFSET

# Sector-space area the scenery is scattered over (x and z ranges).
AREA_X = (-24.0, 24.0)
AREA_Z = (-28.0, 12.0)
# Clearances, metres.
ROUTE_CLEARANCE = 2.6
BUILDING_CLEARANCE = 2.0
SPAWN_CLEARANCE = 1.5
# Scenery at most this far in front of the nearest building's front, across the middle of the
# view, would stand between the helicopter and the fight.
VIEW_HALF_WIDTH = 16.0
GROUND_INSET = 1.0
# How many of each kind a sector tries to place (the ones that find no free spot are left out).
COUNTS = (("tree", 7), ("fence", 3), ("crates", 4), ("rubble", 5))
ATTEMPTS = 40
# Footprint radius of each kind, for keeping them apart and off the routes.
RADIUS = {"tree": 1.4, "fence": 2.2, "crates": 0.9, "rubble": 1.0}
# Tall trees on the fields past the ground's edge, for a horizon.
FAR_TREES = 12
FAR_AREA_X = (-60.0, 60.0)
FAR_AREA_Z = (-70.0, 12.0)
FAR_RADIUS = 3.0
ROAD_WIDTH = 6.0
# The road runs on over the fields this far past the ground on either side.
ROAD_RUN_ON = 60.0
ROAD_DASH = 2.0


def segment_distance(p, a, b):
    """Distance in the ground plane from p to the segment a-b (x, z of 3-vectors)."""
    ax, az, bx, bz, px, pz = a[0], a[2], b[0], b[2], p[0], p[2]
    dx, dz = bx - ax, bz - az
    length2 = dx * dx + dz * dz
    t = 0.0 if length2 <= 1e-9 else max(0.0, min(1.0, ((px - ax) * dx + (pz - az) * dz) / length2))
    cx, cz = ax + t * dx, az + t * dz
    return math.hypot(px - cx, pz - cz)


def route_segments(sector):
    """Every leg the enemies walk in this sector: spawn or building, its points, the target."""
    by_name = {b.name: b for b in sector.buildings}
    segments = []

    def add_routes(start, routes):
        for route in routes:
            stops = [start] + list(route.points) + [by_name[route.target].position]
            segments.extend(zip(stops, stops[1:]))

    for stage in sector.stages:
        for point in stage.spawn_points:
            add_routes(point.position, point.routes)
    for building in sector.buildings:
        add_routes(building.position, building.routes)
    return segments


class Clearance:
    """Where scenery may stand in one sector."""

    def __init__(self, sector, sector_ground):
        self.segments = route_segments(sector)
        self.buildings = []
        for b in sector.buildings:
            size = b.size or (3.0, 3.0, 3.0)
            self.buildings.append((b.position, size[0] / 2, size[2] / 2))
        for wall in sector.walls:
            self.buildings.append((wall.position, wall.size[0] / 2, wall.size[2] / 2))
        for prop in sector.props:
            size = prop.size or (1.0, 1.0, 1.0)
            self.buildings.append((prop.position, size[0] / 2, size[2] / 2))
        self.spawns = [(p.position, p.radius) for stage in sector.stages for p in stage.spawn_points]
        self.origin = sector.position
        self.views = []  # (x, low z, high z) of every sector's view, world space
        self.ground = sector_ground  # (low x, high x, low z, high z) in sector space
        self.placed = []
        self.roads = []  # z of every road in the level, in this sector's space

    def far_free(self, p, radius):
        """Off the ground (where nothing walks) and out of the view's middle."""
        low_x, high_x, low_z, high_z = self.ground
        if low_x - radius < p[0] < high_x + radius and low_z - radius < p[2] < high_z + radius:
            return False
        if self.in_view(p):
            return False
        if self.on_road(p, radius):
            return False
        return all(math.hypot(p[0] - c[0], p[2] - c[2]) >= r + radius for c, r in self.placed)

    def in_view(self, p):
        """Between some sector's buildings and the helicopter's stop over it."""
        x, z = p[0] + self.origin[0], p[2] + self.origin[2]
        return any(abs(x - vx) < VIEW_HALF_WIDTH and low < z < high for vx, low, high in self.views)

    def on_road(self, p, radius):
        return any(abs(p[2] - z) < ROAD_WIDTH / 2 + radius + 0.5 for z in self.roads)

    def free(self, p, radius):
        low_x, high_x, low_z, high_z = self.ground
        if not (low_x + radius + GROUND_INSET <= p[0] <= high_x - radius - GROUND_INSET
                and low_z + radius + GROUND_INSET <= p[2] <= high_z - radius - GROUND_INSET):
            return False
        if self.in_view(p):
            return False
        if self.on_road(p, radius):
            return False
        if any(segment_distance(p, a, b) < ROUTE_CLEARANCE + radius for a, b in self.segments):
            return False
        for (c, hx, hz) in self.buildings:
            if abs(p[0] - c[0]) < hx + radius + BUILDING_CLEARANCE and abs(p[2] - c[2]) < hz + radius + BUILDING_CLEARANCE:
                return False
        if any(math.hypot(p[0] - c[0], p[2] - c[2]) < r + radius + SPAWN_CLEARANCE for c, r in self.spawns):
            return False
        return all(math.hypot(p[0] - c[0], p[2] - c[2]) >= r + radius for c, r in self.placed)


def road_z(sector, sector_ground):
    """Where the sector's road runs (z in its space): behind its spawn points, on the ground."""
    low_z = sector_ground[2]
    spawn_z = [p.position[2] - p.radius for stage in sector.stages for p in stage.spawn_points]
    return max(low_z + ROAD_WIDTH, (min(spawn_z) if spawn_z else -20.0) - ROAD_WIDTH / 2 - 1.5)


def view_corridor(sector):
    """(x, low z, high z), world space: what lies between the sector's front buildings and the
    helicopter's stop over it, seen across the middle of the view."""
    fronts = [b.position[2] - (b.size or (3.0, 3.0, 3.0))[2] / 2 for b in sector.buildings]
    front = min(fronts) - 1.0 if fronts else 0.0
    x, _, z = sector.position
    return (x + VIEW_OFFSET[0], z + front, z + VIEW_OFFSET[2] + 4.0)


def scenery_object(level_name, index, sector, sector_ground, roads, views):
    """The sector's Scenery object. `roads` holds the world z of every sector's road, `views` the
    view corridor of every sector."""
    rng = random.Random("%s/sector%d" % (level_name, index))
    clearance = Clearance(sector, sector_ground)
    clearance.roads = [z - sector.position[2] for z in roads]
    clearance.views = list(views)
    children = [road(sector_ground, road_z(sector, sector_ground))]
    counts = {}
    for kind, count in COUNTS:
        for _ in range(count):
            for _ in range(ATTEMPTS):
                p = (round(rng.uniform(*AREA_X), 1), 0.0, round(rng.uniform(*AREA_Z), 1))
                if clearance.free(p, RADIUS[kind]):
                    clearance.placed.append((p, RADIUS[kind]))
                    counts[kind] = counts.get(kind, 0) + 1
                    name = "%s%d" % (kind[0].upper() + kind[1:], counts[kind])
                    children.append(MAKERS[kind](name, p, rng))
                    break
    for n in range(FAR_TREES):
        for _ in range(ATTEMPTS):
            p = (round(rng.uniform(*FAR_AREA_X), 1), 0.0, round(rng.uniform(*FAR_AREA_Z), 1))
            if clearance.far_free(p, FAR_RADIUS):
                clearance.placed.append((p, FAR_RADIUS))
                children.append(tree("FarTree%d" % (n + 1), p, rng, scale=rng.uniform(1.5, 2.2)))
                break
    return obj("Scenery", children=children)


def road(sector_ground, z):
    """A road across the sector and the fields, kerbs on both sides and a dashed line."""
    low_x, high_x = sector_ground[0], sector_ground[1]
    length = high_x - low_x + 2 * ROAD_RUN_ON
    cx = (low_x + high_x) / 2
    children = [
        part("Asphalt", "Box", (cx, 0.01, z), (length, 0.02, ROAD_WIDTH), "road"),
        part("KerbNear", "Box", (cx, 0.06, z + ROAD_WIDTH / 2 + 0.15), (length, 0.12, 0.3), "kerb"),
        part("KerbFar", "Box", (cx, 0.06, z - ROAD_WIDTH / 2 - 0.15), (length, 0.12, 0.3), "kerb"),
    ]
    dashes = int(length // (ROAD_DASH * 2))
    start = cx - (dashes - 1) * ROAD_DASH
    for n in range(dashes):
        children.append(part("Line%d" % (n + 1), "Box", (start + n * ROAD_DASH * 2, 0.025, z),
                             (ROAD_DASH, 0.01, 0.18), "roadLine"))
    return obj("Road", children=children)


def tree(name, p, rng, scale=1.0):
    height = rng.uniform(2.2, 3.2) * scale
    crown = rng.uniform(1.8, 2.6) * scale
    paint = "canopy" if rng.random() < 0.6 else "canopyDark"
    top = ("Crown", "Sphere", (0, height + crown * 0.35, 0), (crown, crown * 0.9, crown)) if rng.random() < 0.5 \
        else ("Crown", "Cone", (0, height + crown * 0.5, 0), (crown, crown * 1.6, crown))
    return obj(name, position=p, children=[
        part("Trunk", "Cylinder", (0, height / 2, 0), (0.35 * scale, height, 0.35 * scale), "trunk"),
        part(top[0], top[1], top[2], top[3], paint),
        part("Tuft", "Sphere", (crown * 0.3, height + 0.1, 0.2), (crown * 0.6, crown * 0.5, crown * 0.6), paint),
    ])


def fence(name, p, rng):
    yaw = rng.choice((0.0, 90.0)) + rng.uniform(-12.0, 12.0)
    length = 4.0
    children = [part("Post%d" % (k + 1), "Box", (-length / 2 + k * length / 2, 0.55, 0), (0.14, 1.1, 0.14), "fence")
                for k in range(3)]
    children += [part("Rail%d" % (k + 1), "Box", (0, 0.4 + k * 0.45, 0), (length, 0.1, 0.06), "fence") for k in range(2)]
    result = obj(name, position=p, children=children)
    result["rotation"] = [0.0, round(yaw, 1), 0.0]
    return result


def crates(name, p, rng):
    size = rng.uniform(0.8, 1.1)
    children = [part("Crate", "Box", (0, size / 2, 0), (size, size, size), "crate"),
                part("Band", "Box", (0, size / 2, 0), (size + 0.02, 0.12, size + 0.02), "crateBand")]
    if rng.random() < 0.5:
        small = size * 0.7
        children.append(part("Top", "Box", (0.05, size + small / 2, -0.05), (small, small, small), "crate"))
    result = obj(name, position=p, children=children)
    result["rotation"] = [0.0, round(rng.uniform(0.0, 90.0), 1), 0.0]
    return result


def rubble(name, p, rng):
    children = []
    for k in range(3):
        s = rng.uniform(0.3, 0.8)
        children.append(part("Chunk%d" % (k + 1), "Box",
                             (round(rng.uniform(-0.6, 0.6), 2), s * 0.35, round(rng.uniform(-0.6, 0.6), 2)),
                             (s, s * 0.7, s * 1.2), "rubble" if k % 2 == 0 else "rubbleDark",
                             (round(rng.uniform(-15, 15), 1), round(rng.uniform(0, 90), 1), round(rng.uniform(-15, 15), 1))))
    return obj(name, position=p, children=children)


MAKERS = {"tree": tree, "fence": fence, "crates": crates, "rubble": rubble}
