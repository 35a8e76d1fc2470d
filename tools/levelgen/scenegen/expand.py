"""A level description as the full level scene: context, ground, game board, sectors, stages."""

import math

from .model import TEMPLATE_BUILDING_KINDS
from .look import backdrop_object
from .objects import binding, building_object, ground_object, obj, ref, route_objects
from .placed import prop_object, templated_building, wall_object
from .routes import player_objects
from .scenery import road_z, scenery_object, view_corridor

# Ground reaches this far past the outermost object of the level, so edge spawns stand on it.
GROUND_MARGIN = 12.0
# The fields round the ground reach this much further.
BACKDROP_MARGIN = 90.0


def expand(level, templates):
    big_types = ["Zombie", "BigZombie"]
    center, size = ground_bounds(level)
    grounds = [sector_ground(sector, center, size) for sector in level.sectors]
    roads = [sector.position[2] + road_z(sector, ground) for sector, ground in zip(level.sectors, grounds)]
    views = [view_corridor(sector) for sector in level.sectors]
    sectors = [sector_object(level, i, sector, big_types, templates, grounds[i - 1], roads, views)
               for i, sector in enumerate(level.sectors, start=1)]
    return {"objects": [
        obj("LevelContext", components=[{"type": "SceneContext", "parentScene": "Core"}, {"type": "LevelNavMesh"}]),
        ground_object(center, size),
        backdrop_object(center, size, BACKDROP_MARGIN),
        obj("GameBoard", components=[
            binding("AddGameBoardComponent"),
            {"type": "AddSectorsOrderComponent", "sectorsRoot": ref("sectors")},
        ], children=[obj("Sectors", id="sectors", children=sectors)]),
    ] + player_objects(level, templates)}


def sector_ground(sector, center, size):
    """The ground's extent (low x, high x, low z, high z) in the sector's space."""
    x, _, z = sector.position
    return (center[0] - size[0] / 2 - x, center[0] + size[0] / 2 - x,
            center[1] - size[1] / 2 - z, center[1] + size[1] / 2 - z)


def sector_object(level, i, sector, big_types, templates, ground, roads, views):
    s = "sector%d" % i
    # Apart from the sector's own ids ("sector1hideouts"), whatever the building is called.
    building_ids = {b.name: "%s_building_%s" % (s, b.name.lower()) for b in sector.buildings}

    def building(b):
        if b.kind in TEMPLATE_BUILDING_KINDS:
            return templated_building(b, building_ids[b.name], building_ids, templates)
        return building_object(b, building_ids[b.name], building_ids)

    hideouts = [building(b) for b in sector.hideouts()]
    structures = [building(b) for b in sector.structures()]
    counts = {}
    props = []
    for n, prop in enumerate(sector.props, start=1):
        counts[prop.kind] = counts.get(prop.kind, 0) + 1
        name = "%s%d" % (prop.kind[0].upper() + prop.kind[1:], counts[prop.kind])
        props.append(prop_object(prop, name, "%s_prop%d" % (s, n), building_ids, templates))
    walls = [wall_object(wall, "Wall%d" % n) for n, wall in enumerate(sector.walls, start=1)]
    stages = [stage_object(level, s, i, j, stage, building_ids, big_types)
              for j, stage in enumerate(sector.stages, start=1)]
    return obj("Sector%d" % i, position=sector.position, components=[
        binding("AddSectorComponent"),
        {"type": "AddStagesComponent", "stagesRoot": ref(s + "stages")},
        {"type": "AddSectorHideoutsComponent", "hideoutsParent": ref(s + "hideouts")},
        {"type": "AddSectorDefensiveStructuresComponent", "structuresParent": ref(s + "structures")},
        {"type": "AddSectorLookAtComponent", "lookAt": ref(s + "lookat")},
    ], children=[
        obj("LookAt", id=s + "lookat", position=sector.look_at),
        obj("Hideouts", id=s + "hideouts", children=hideouts),
        obj("DefensiveStructures", id=s + "structures", children=structures),
        obj("Stages", id=s + "stages", children=stages),
    ] + ([obj("Props", children=props)] if props else []) + ([obj("Walls", children=walls)] if walls else [])
      + [scenery_object(level.name, i, sector, ground, roads, views)])


def stage_object(level, s, i, j, stage, building_ids, big_types):
    t = "%sst%d" % (s, j)
    components = [
        binding("AddStageComponent", "AddStageKillCountComponent", "AddStageEnemyCountComponent"),
        {"type": "AddStageKillTargetComponent", "killTarget": stage.kill_target},
        {"type": "AddEnemiesPerSecComponent", "enemiesPerSec": stage.enemies_per_sec},
        {"type": "AddEnemySpawnPointsComponent", "spawnPointsRoot": ref(t + "points")},
    ]
    # One wave chain for the whole level: it follows whichever stage is current.
    if level.big_zombie is not None and i == 1 and j == 1:
        waves = level.big_zombie
        components.append({"type": "AddSpawnableEnemiesComponent", "bigZombie": {
            "isSpawnable": True,
            "initialSpawnDelay": waves.initial_spawn_delay,
            "countRange": list(waves.count_range),
            "intervalRange": list(waves.interval_range),
        }})
    points = [spawn_point_object(level, t, k, point, building_ids, big_types)
              for k, point in enumerate(stage.spawn_points, start=1)]
    return obj("Stage%d" % j, components=components, children=[obj("SpawnPoints", id=t + "points", children=points)])


def spawn_point_object(level, t, k, point, building_ids, big_types):
    p = "%sp%d" % (t, k)
    processors = ["AddEnemySpawnPointComponent"] + (["AddUndergroundComponent"] if point.underground else [])
    components = [
        binding(*processors),
        {"type": "SphereCollider", "isTrigger": True, "radius": point.radius},
        {"type": "AddSpawnCountComponent", "maxToSpawn": point.max_to_spawn},
        {"type": "AddSpawnPointRadiusComponent", "sphereCollider": ref(p, "SphereCollider")},
        {"type": "AddStageIdComponent"},
        {"type": "AddEnemyPathsComponent", "pathsRoot": ref(p + "paths")},
    ]
    if level.big_zombie is not None:
        types = big_types if point.big_zombies else ["Zombie"]
        components.append({"type": "AddEnemySpawnPointSpawnableTypesComponent", "spawnableTypes": list(types)})
    return obj("SpawnPoint%d" % k, id=p, position=point.position, components=components, children=[
        obj("Paths", id=p + "paths", children=route_objects(point.routes, point.position, building_ids, p)),
    ])


def ground_bounds(level):
    """Centre (x, z) and size (x, z) in whole metres of ground under every object of the level."""
    xs, zs = [], []

    def add(sector, position, half=(0.0, 0.0)):
        x = sector.position[0] + position[0]
        z = sector.position[2] + position[2]
        xs.extend((x - half[0], x + half[0]))
        zs.extend((z - half[1], z + half[1]))

    for sector in level.sectors:
        add(sector, sector.look_at)
        for building in sector.buildings:
            size = building.size or (0.0, 0.0, 0.0)
            add(sector, building.position, (size[0] / 2, size[2] / 2))
            for route in building.routes:
                for point in route.points:
                    add(sector, point)
        for wall in sector.walls:
            add(sector, wall.position, (wall.size[0] / 2, wall.size[2] / 2))
        for prop in sector.props:
            add(sector, prop.position)
        for stage in sector.stages:
            for point in stage.spawn_points:
                add(sector, point.position, (point.radius, point.radius))
                for route in point.routes:
                    for waypoint in route.points:
                        add(sector, waypoint)
    low_x = math.floor(min(xs) - GROUND_MARGIN)
    high_x = math.ceil(max(xs) + GROUND_MARGIN)
    low_z = math.floor(min(zs) - GROUND_MARGIN)
    high_z = math.ceil(max(zs) + GROUND_MARGIN)
    return ((low_x + high_x) / 2, (low_z + high_z) / 2), (float(high_x - low_x), float(high_z - low_z))
