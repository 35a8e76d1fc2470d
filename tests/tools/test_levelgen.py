"""Tests of the level scene generator: run with `python3 -m unittest discover -s tests/tools`."""

import contextlib
import copy
import io
import json
import os
import shutil
import sys
import tempfile
import unittest

REPO_ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(REPO_ROOT, "tools", "levelgen"))

from scenegen.main import main  # noqa: E402

# One sector, one stage, one spawn point with a route over one point to a hideout.
SMALL = {
    "level": "Small",
    "sectors": [{
        "position": [0, 0, 40],
        "lookAt": [0, 1.5, -10],
        "buildings": [
            {"name": "Hideout1", "kind": "hideout", "position": [0, 0, 6], "size": [4, 3, 4], "health": 100,
             "routes": [{"points": [[6, 0, 6]], "target": "Wall"}]},
            {"name": "Wall", "kind": "defensiveStructure", "position": [8, 0, 6], "size": [6, 2, 1], "health": 50},
        ],
        "stages": [{
            "killTarget": 4, "enemiesPerSec": 1,
            "spawnPoints": [{"position": [-4, 0, -18], "radius": 2, "maxToSpawn": 4, "underground": True,
                             "routes": [{"points": [[-2, 0, -8]], "target": "Hideout1"}]}],
        }],
    }],
}
CONFIG = {"type": "EnemyConfig", "isMaxSpawnCountPerSpawnPoint": False, "sectorEnemyCountProportion": 1.0}


def find(obj, path):
    """The object at a slash-separated path of names below `obj`."""
    for name in path.split("/"):
        obj = next(child for child in obj.get("children", obj.get("objects", [])) if child["name"] == name)
    return obj


def component(obj, type_name):
    return next(c for c in obj["components"] if c["type"] == type_name)


class Folder:
    """A level folder, a scene folder and an enemy configuration in a temporary directory."""

    def __init__(self, levels, config=CONFIG):
        self.root = tempfile.mkdtemp()
        self.levels = os.path.join(self.root, "levels")
        self.scenes = os.path.join(self.root, "scenes")
        self.config = os.path.join(self.root, "EnemyConfig.json")
        os.makedirs(self.levels)
        for level in levels:
            self.write_level(level)
        with open(self.config, "w") as handle:
            json.dump(config, handle)

    def write_level(self, level, text=None):
        with open(os.path.join(self.levels, level["level"] + ".json"), "w") as handle:
            handle.write(text if text is not None else json.dumps(level))

    def run(self, *extra):
        errors = io.StringIO()
        with contextlib.redirect_stderr(errors), contextlib.redirect_stdout(io.StringIO()):
            code = main(["--levels", self.levels, "--scenes", self.scenes, "--config", self.config] + list(extra))
        return code, errors.getvalue()

    def scene(self, name):
        with open(os.path.join(self.scenes, name + ".json")) as handle:
            return json.load(handle)

    def close(self):
        shutil.rmtree(self.root)


class ExpansionTest(unittest.TestCase):
    def setUp(self):
        self.folder = Folder([SMALL])
        code, errors = self.folder.run()
        self.assertEqual((code, errors), (0, ""))
        self.scene = self.folder.scene("Small")
        self.sector = find(self.scene, "GameBoard/Sectors/Sector1")

    def tearDown(self):
        self.folder.close()

    def test_the_level_bakes_its_navmesh_on_ground_that_is_walkable_and_solid_on_the_ground_layer(self):
        context = find(self.scene, "LevelContext")
        self.assertEqual([c["type"] for c in context["components"]], ["SceneContext", "LevelNavMesh"])
        ground = find(self.scene, "Ground")
        self.assertEqual(ground["layer"], 8)
        self.assertEqual(component(ground, "NavMeshSource")["kind"], "Walkable")
        size = component(ground, "BoxCollider")["size"]
        self.assertEqual(component(ground, "NavMeshSource")["size"], size)
        # The spawn point stands at world z 22, the hideout's far wall at 48: both on the ground.
        centre_z, half_z = ground["position"][2], size[2] / 2
        self.assertLess(centre_z - half_z, 22 - 2)
        self.assertGreater(centre_z + half_z, 48)
        self.assertEqual(ground["position"][1] + size[1] / 2, 0.0, "its top face is the floor")

    def test_a_spawn_point_carries_every_extender_the_spawn_reads_and_routes_relative_to_it(self):
        point = find(self.sector, "Stages/Stage1/SpawnPoints/SpawnPoint1")
        self.assertEqual(component(point, "SceneObjectEntity")["componentProcessors"],
                         ["AddEnemySpawnPointComponent", "AddUndergroundComponent"])
        self.assertEqual(component(point, "AddSpawnCountComponent")["maxToSpawn"], 4)
        self.assertEqual(component(point, "AddSpawnPointRadiusComponent")["sphereCollider"],
                         {"ref": point["id"], "component": "SphereCollider"})
        self.assertEqual(component(point, "SphereCollider")["radius"], 2.0)
        self.assertNotIn("AddEnemySpawnPointSpawnableTypesComponent", [c["type"] for c in point["components"]],
                         "no waves in this level")
        paths_root = component(point, "AddEnemyPathsComponent")["pathsRoot"]["ref"]
        self.assertEqual(find(point, "Paths")["id"], paths_root)

        path = find(point, "Paths/Path1")
        self.assertEqual(component(path, "AddEnemyPathComponent")["targetBuilding"],
                         {"ref": find(self.sector, "Hideouts/Hideout1")["id"], "component": "SceneObjectEntity"})
        waypoint = find(path, "Point1")
        self.assertEqual(waypoint["position"], [2.0, 0.0, 10.0], "(-2, 0, -8) seen from the spawn point")
        self.assertEqual(waypoint["layer"], 12)
        self.assertTrue(component(waypoint, "SphereCollider")["isTrigger"])
        self.assertIn("CollisionEventsDetector", [c["type"] for c in waypoint["components"]])
        self.assertEqual(component(waypoint, "SceneObjectEntity")["componentProcessors"],
                         ["AddEnemyPathPointComponent"])
        agents = component(waypoint, "AddNavPathGeneratorComponent")["agentsRoot"]["ref"]
        self.assertEqual(find(waypoint, "Agents")["id"], agents)

    def test_buildings_sit_under_their_kind_with_damage_box_arrival_trigger_and_onward_routes(self):
        hideout = find(self.sector, "Hideouts/Hideout1")
        wall = find(self.sector, "DefensiveStructures/Wall")
        self.assertEqual(component(hideout, "SceneObjectEntity")["componentProcessors"],
                         ["AddBuildingComponent", "AddHideoutComponent", "AddShootableComponent"])
        self.assertEqual(component(wall, "SceneObjectEntity")["componentProcessors"],
                         ["AddBuildingComponent", "AddDefensiveStructureComponent", "AddShootableComponent"])
        for building in (hideout, wall):
            self.assertEqual(building["layer"], 10)
            self.assertFalse(component(building, "BoxCollider").get("isTrigger", False), "solid")
            self.assertEqual(component(building, "AddBuildingDamageBoxComponent")["boxCollider"]["ref"],
                             find(building, "DamageBox")["id"])
            arrival = find(building, "Arrival")
            self.assertEqual(arrival["layer"], 12)
            self.assertTrue(component(arrival, "BoxCollider")["isTrigger"])
            self.assertIn("CollisionEventsDetector", [c["type"] for c in arrival["components"]])
            for needed in ("AddHealthComponent", "AddSectorIdComponent", "AddNavPathGeneratorComponent"):
                component(building, needed)
        self.assertEqual(component(hideout, "AddHealthComponent")["health"], 100.0)
        onward = find(hideout, "Paths/Path1")
        self.assertEqual(component(onward, "AddEnemyPathComponent")["targetBuilding"]["ref"], wall["id"])
        self.assertEqual(find(onward, "Point1")["position"], [6.0, 0.0, 0.0])
        self.assertNotIn("AddEnemyPathsComponent", [c["type"] for c in wall["components"]], "no onward route")

    def test_check_passes_on_what_it_wrote_and_names_a_scene_that_differs(self):
        self.assertEqual(self.folder.run("--check"), (0, ""))
        with open(os.path.join(self.folder.scenes, "Small.json"), "a") as handle:
            handle.write(" ")
        code, errors = self.folder.run("--check")
        self.assertEqual(code, 1)
        self.assertIn("differs from its description", errors)
        self.assertIn("Small.json", errors)
        os.remove(os.path.join(self.folder.scenes, "Small.json"))
        self.assertEqual(self.folder.run("--check")[0], 1, "a missing scene differs too")


class WavesTest(unittest.TestCase):
    def test_waves_come_from_the_first_stage_and_every_spawn_point_names_its_kinds(self):
        level = copy.deepcopy(SMALL)
        level["bigZombie"] = {"initialSpawnDelay": 10, "countRange": [1, 2], "intervalRange": [8, 12]}
        stage = level["sectors"][0]["stages"][0]
        stage["spawnPoints"][0]["bigZombies"] = True
        stage["spawnPoints"].append({"position": [4, 0, -18], "radius": 2, "maxToSpawn": 3,
                                     "routes": [{"points": [], "target": "Hideout1"}]})
        level["sectors"][0]["stages"].append(copy.deepcopy(stage))
        folder = Folder([level])
        try:
            self.assertEqual(folder.run(), (0, ""))
            stages = find(folder.scene("Small"), "GameBoard/Sectors/Sector1/Stages")
            first, second = find(stages, "Stage1"), find(stages, "Stage2")
            self.assertEqual(component(first, "AddSpawnableEnemiesComponent")["bigZombie"], {
                "isSpawnable": True, "initialSpawnDelay": 10.0, "countRange": [1, 2], "intervalRange": [8.0, 12.0]})
            self.assertNotIn("AddSpawnableEnemiesComponent", [c["type"] for c in second["components"]],
                             "one chain of waves per level")
            kinds = [component(find(first, "SpawnPoints/SpawnPoint%d" % k),
                               "AddEnemySpawnPointSpawnableTypesComponent")["spawnableTypes"] for k in (1, 2)]
            self.assertEqual(kinds, [["Zombie", "BigZombie"], ["Zombie"]])
            direct = find(first, "SpawnPoints/SpawnPoint2/Paths/Path1")
            self.assertEqual(direct["children"], [], "a route straight to its building has no points")
        finally:
            folder.close()


# SMALL with a gate turned to close the way along z, a turret, walls beside the gate and props.
COMBAT = copy.deepcopy(SMALL)
COMBAT["sectors"][0]["buildings"] += [
    {"name": "Gate1", "kind": "gate", "position": [0, 0, -4], "yaw": 90, "health": 120,
     "routes": [{"points": [[2, 0, 0]], "target": "Hideout1"}]},
    {"name": "Turret1", "kind": "turret", "position": [-6, 0, 0], "health": 90},
]
COMBAT["sectors"][0]["walls"] = [{"position": [-5, 0, -4], "size": [6, 3, 1]}]
COMBAT["sectors"][0]["props"] = [
    {"kind": "explosiveBarrel", "position": [-3, 0, -12]},
    {"kind": "explosiveBarrel", "position": [-1, 0, -12]},
    {"kind": "civilian", "position": [1, 0, 4], "yaw": 180},
    {"kind": "degradable", "position": [3, 0, 8], "size": [2, 1, 1], "buildings": ["Hideout1", "Wall"],
     "vanishes": True},
]


def all_objects(node):
    yield node
    for child in node.get("children", node.get("objects", [])):
        yield from all_objects(child)


def all_refs(node):
    if isinstance(node, dict):
        if isinstance(node.get("ref"), str):
            yield node["ref"]
        for value in node.values():
            yield from all_refs(value)
    elif isinstance(node, list):
        for item in node:
            yield from all_refs(item)


def template(name):
    with open(os.path.join(REPO_ROOT, "assets", "templates", name + ".json")) as handle:
        return json.load(handle)


def turned(local, yaw_degrees):
    """A local position as the game places it under an owner turned about the vertical."""
    import math
    a = math.radians(yaw_degrees)
    x, y, z = local
    return [x * math.cos(a) + z * math.sin(a), y, -x * math.sin(a) + z * math.cos(a)]


class CombatKindsTest(unittest.TestCase):
    def setUp(self):
        self.folder = Folder([COMBAT])
        code, errors = self.folder.run()
        self.assertEqual((code, errors), (0, ""))
        self.scene = self.folder.scene("Small")
        self.sector = find(self.scene, "GameBoard/Sectors/Sector1")

    def tearDown(self):
        self.folder.close()

    def test_every_id_is_unique_and_every_reference_names_one_of_them(self):
        ids = [o["id"] for o in all_objects(self.scene) if "id" in o]
        self.assertEqual(len(ids), len(set(ids)))
        missing = sorted(set(all_refs(self.scene)) - set(ids))
        self.assertEqual(missing, [])

    def test_a_turret_is_a_copy_of_its_template_with_its_detection_sphere_and_the_health_given(self):
        turret = find(self.sector, "DefensiveStructures/Turret1")
        shipped = template("Turret")
        self.assertEqual(component(turret, "SceneObjectEntity"), component(shipped, "SceneObjectEntity"))
        self.assertEqual(turret["layer"], shipped["layer"])
        self.assertEqual(turret["position"], [-6.0, 0.0, 0.0])
        self.assertEqual(component(turret, "AddHealthComponent")["health"], 90.0)
        sphere = component(turret, "AddDetectionSphereComponent")["sphereCollider"]
        self.assertEqual(sphere["ref"], find(turret, "Detection")["id"])
        self.assertEqual(component(find(turret, "Detection"), "SphereCollider"),
                         component(find(shipped, "Detection"), "SphereCollider"))
        for needed in ("AddSectorIdComponent", "AddBuildingEnemyCapacityComponent", "AddTurretCannonComponent",
                       "TurretBehaviour", "AddBuildingDamageBoxComponent"):
            self.assertIsNotNone(next((c for c in turret["components"] if c["type"] == needed), None), needed)

    def test_a_gate_closes_with_its_obstacles_and_its_onward_route_points_stay_where_they_were_put(self):
        gate = find(self.sector, "DefensiveStructures/Gate1")
        self.assertEqual(gate["rotation"], [0.0, 90.0, 0.0])
        self.assertEqual(component(gate, "AddHealthComponent")["health"], 120.0)
        self.assertEqual(component(gate, "GateBehaviour")["toDisable"], [{"ref": find(gate, "Solid")["id"]}])
        self.assertIn("NavMeshObstacle", [c["type"] for c in find(gate, "Bars")["components"]])
        self.assertEqual(component(gate, "AddNavPathGeneratorComponent")["agentsRoot"]["ref"],
                         find(gate, "Agents")["id"])
        point = find(gate, "Paths/Path1/Point1")
        world = [a + b for a, b in zip(gate["position"], turned(point["position"], 90))]
        for got, want in zip(world, [2.0, 0.0, 0.0]):
            self.assertAlmostEqual(got, want, places=3)
        spawn_path = find(self.sector, "Stages/Stage1/SpawnPoints/SpawnPoint1/Paths/Path1")
        self.assertEqual(component(spawn_path, "AddEnemyPathComponent")["targetBuilding"]["ref"],
                         find(self.sector, "Hideouts/Hideout1")["id"])

    def test_props_and_walls_sit_in_the_sector_each_barrel_with_ids_of_its_own(self):
        props = find(self.sector, "Props")
        self.assertEqual([p["name"] for p in props["children"]],
                         ["ExplosiveBarrel1", "ExplosiveBarrel2", "Civilian1", "Degradable1"])
        first, second = find(props, "ExplosiveBarrel1"), find(props, "ExplosiveBarrel2")
        self.assertNotEqual(component(first, "ExplosiveBehaviour")["explosionParticles"]["ref"],
                            component(second, "ExplosiveBehaviour")["explosionParticles"]["ref"])
        self.assertEqual(component(first, "SceneObjectEntity"), component(template("ExplosiveBarrel"),
                                                                         "SceneObjectEntity"))
        civilian = find(props, "Civilian1")
        self.assertEqual(civilian["rotation"], [0.0, 180.0, 0.0])
        self.assertIn("CivilianBehaviour", [c["type"] for c in civilian["components"]])

        prop = find(props, "Degradable1")
        self.assertEqual(component(prop, "SceneObjectEntity")["componentProcessors"],
                         ["AddDegradableComponent", "AddDegradableObjectComponent"])
        self.assertEqual([r["ref"] for r in component(prop, "AddBuildingIdComponent")["buildingGoes"]],
                         [find(self.sector, "Hideouts/Hideout1")["id"],
                          find(self.sector, "DefensiveStructures/Wall")["id"]])

        wall = find(self.sector, "Walls/Wall1")
        source = component(wall, "NavMeshSource")
        self.assertEqual((source["kind"], source["size"]), ("Solid", [6.0, 3.0, 1.0]))
        self.assertEqual(component(wall, "BoxCollider")["size"], [6.0, 3.0, 1.0])
        self.assertEqual(wall["position"], [-5.0, 1.5, -4.0], "standing on the floor")


def changed(edit):
    level = copy.deepcopy(SMALL)
    edit(level)
    return level


def stage0(level):
    return level["sectors"][0]["stages"][0]


class ErrorTest(unittest.TestCase):
    CASES = [
        ("a stage that cannot spawn its kill target",
         lambda l: stage0(l).update(killTarget=5),
         "Small.json: sectors[0].stages[0]: kill target 5 cannot be reached: the stage spawns at most 4"),
        ("a missing field",
         lambda l: stage0(l).pop("enemiesPerSec"),
         "Small.json: sectors[0].stages[0]: field \"enemiesPerSec\" is missing"),
        ("a misspelt field",
         lambda l: stage0(l).update(killTarge=3),
         "Small.json: sectors[0].stages[0]: unknown field \"killTarge\""),
        ("a negative spawn limit",
         lambda l: stage0(l)["spawnPoints"][0].update(maxToSpawn=-1),
         "sectors[0].stages[0].spawnPoints[0].maxToSpawn: expected an integer of at least 0, got -1"),
        ("a rate of zero",
         lambda l: stage0(l).update(enemiesPerSec=0),
         "sectors[0].stages[0].enemiesPerSec: expected an integer of at least 1, got 0"),
        ("a position of two numbers",
         lambda l: stage0(l)["spawnPoints"][0].update(position=[1, 2]),
         "sectors[0].stages[0].spawnPoints[0].position: expected three numbers [x, y, z], got a list of 2"),
        ("a route to a building of no sector",
         lambda l: stage0(l)["spawnPoints"][0]["routes"][0].update(target="Hideout9"),
         "sectors[0].stages[0].spawnPoints[0].routes[0].target: no building of this sector is named \"Hideout9\""),
        ("a spawn point without routes",
         lambda l: stage0(l)["spawnPoints"][0].update(routes=[]),
         "sectors[0].stages[0].spawnPoints[0].routes: expected at least one entry"),
        ("a sector without a hideout",
         lambda l: l["sectors"][0]["buildings"].pop(0),
         "sectors[0].buildings: a sector needs at least one hideout"),
        ("a turret given a size its template decides",
         lambda l: l["sectors"][0]["buildings"][1].update(kind="turret"),
         "sectors[0].buildings[1].size: a turret takes its size from its template (Turret.json)"),
        ("a civilian among the buildings",
         lambda l: l["sectors"][0]["buildings"][1].update(kind="civilian"),
         "sectors[0].buildings[1].kind: a civilian is not a building: list it in the sector's \"props\""),
        ("an unknown kind",
         lambda l: l["sectors"][0]["buildings"][1].update(kind="castle"),
         "sectors[0].buildings[1].kind: unknown building kind \"castle\""),
        ("a gate turned by a word",
         lambda l: l["sectors"][0]["buildings"].append(
             {"name": "G", "kind": "gate", "position": [0, 0, 0], "health": 5, "yaw": "east"}),
         "sectors[0].buildings[2].yaw: expected a number of degrees, got \"east\""),
        ("props outside a sector",
         lambda l: l.update(props=[{"kind": "explosiveBarrel", "position": [0, 0, 0]}]),
         "Small.json: props: props belong to a sector"),
        ("an unknown prop kind",
         lambda l: l["sectors"][0].update(props=[{"kind": "crate", "position": [0, 0, 0]}]),
         "sectors[0].props[0].kind: unknown prop kind \"crate\" (known: explosiveBarrel, civilian, degradable)"),
        ("kinds that are not names",
         lambda l: (l["sectors"][0]["buildings"][1].update(kind=["gate"]),
                    l["sectors"][0].update(props=[{"kind": {"barrel": 1}, "position": [0, 0, 0]}])),
         "sectors[0].buildings[1].kind: unknown building kind a list of 1"),
        ("a prop kind that is not a name",
         lambda l: l["sectors"][0].update(props=[{"kind": ["civilian"], "position": [0, 0, 0]}]),
         "sectors[0].props[0].kind: unknown prop kind a list of 1"),
        ("a prop without a kind",
         lambda l: l["sectors"][0].update(props=[{"position": [0, 0, 0]}]),
         "sectors[0].props[0]: field \"kind\" is missing"),
        ("a barrel with a field of another kind",
         lambda l: l["sectors"][0].update(props=[{"kind": "explosiveBarrel", "position": [0, 0, 0],
                                                  "size": [1, 1, 1]}]),
         "sectors[0].props[0]: unknown field \"size\" (known: kind, position, yaw)"),
        ("a degradable prop tied to no building of the sector",
         lambda l: l["sectors"][0].update(props=[{"kind": "degradable", "position": [0, 0, 0], "size": [1, 1, 1],
                                                  "buildings": ["Wall", "Tower"]}]),
         "sectors[0].props[0].buildings[1]: no building of this sector is named \"Tower\""),
        ("a wall of no height",
         lambda l: l["sectors"][0].update(walls=[{"position": [0, 0, 0], "size": [1, 0, 1]}]),
         "sectors[0].walls[0].size[1]: expected a number above 0, got 0"),
        ("two buildings of one name",
         lambda l: l["sectors"][0]["buildings"][1].update(name="Hideout1"),
         "sectors[0].buildings[1].name: a second building named \"Hideout1\""),
        ("an onward route back to its own building",
         lambda l: l["sectors"][0]["buildings"][0]["routes"][0].update(target="Hideout1"),
         "sectors[0].buildings[0].routes[0].target: an onward route cannot lead back to its own building"),
        ("waves without a spawn point for them",
         lambda l: l.update(bigZombie={"initialSpawnDelay": 1, "countRange": [1, 1], "intervalRange": [5, 5]}),
         "Small.json: bigZombie: the level has big zombie waves but no spawn point"),
        ("a wave count range the wrong way round",
         lambda l: l.update(bigZombie={"initialSpawnDelay": 1, "countRange": [3, 1], "intervalRange": [5, 5]}),
         "bigZombie.countRange: the least (3) is above the most (1)"),
        ("a file named after another level",
         lambda l: l.update(level="Other"),
         "Small.json: level: names level \"Other\" but the file is Small.json"),
    ]

    def test_bad_descriptions_are_refused_naming_file_and_place_and_no_scene_is_written(self):
        for name, edit, expected in self.CASES:
            with self.subTest(name):
                folder = Folder([])
                try:
                    folder.write_level(SMALL, json.dumps(changed(edit)))
                    code, errors = folder.run()
                    self.assertEqual(code, 2)
                    self.assertIn("levelgen: error: ", errors)
                    self.assertIn(expected, errors)
                    self.assertFalse(os.path.exists(os.path.join(folder.scenes, "Small.json")))
                finally:
                    folder.close()

    def test_a_description_that_is_not_json_names_its_line(self):
        folder = Folder([])
        try:
            folder.write_level(SMALL, '{"level": "Small",\n "sectors": [}')
            code, errors = folder.run()
            self.assertEqual(code, 2)
            self.assertIn("Small.json: line 2 column 14: not valid JSON", errors)
        finally:
            folder.close()

    def test_an_unreadable_enemy_configuration_is_named(self):
        folder = Folder([SMALL], config={"type": "EnemyConfig"})
        try:
            code, errors = folder.run()
            self.assertEqual(code, 2)
            self.assertIn("EnemyConfig.json: sectorEnemyCountProportion: expected a number", errors)
        finally:
            folder.close()

    def test_a_missing_template_is_named_and_no_scene_is_written(self):
        folder = Folder([COMBAT])
        try:
            code, errors = folder.run("--templates", folder.levels)
            self.assertEqual(code, 2)
            self.assertIn("Gate.json: cannot be read", errors)
            self.assertFalse(os.path.exists(os.path.join(folder.scenes, "Small.json")))
        finally:
            folder.close()

    def test_in_max_mode_the_target_the_spawn_points_give_is_checked(self):
        # Max mode plays (2 - 0.5) x 4 = 6 kills; the proportion lets only 0.5 x 6 = 3 come.
        folder = Folder([SMALL], config={"isMaxSpawnCountPerSpawnPoint": True, "sectorEnemyCountProportion": 0.5})
        try:
            code, errors = folder.run()
            self.assertEqual(code, 2)
            self.assertIn("kill target 6 cannot be reached: the stage spawns at most 3", errors)
        finally:
            folder.close()


if __name__ == "__main__":
    unittest.main()
