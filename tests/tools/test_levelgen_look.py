"""The look the level generator gives a scene: models of buildings and ground, scenery around the
sectors. Run with `python3 -m unittest discover -s tests/tools`."""

import copy
import math
import unittest

from test_levelgen import SMALL, Folder, component, find


def walk(obj):
    yield obj
    for child in obj.get("children", []):
        yield from walk(child)


def renderers(obj):
    return [c for o in walk(obj) for c in o.get("components", []) if c["type"] == "MeshRenderer"]


def distance_to_segment(p, a, b):
    (px, pz), (ax, az), (bx, bz) = (p[0], p[2]), (a[0], a[2]), (b[0], b[2])
    dx, dz = bx - ax, bz - az
    t = max(0.0, min(1.0, ((px - ax) * dx + (pz - az) * dz) / (dx * dx + dz * dz)))
    return math.hypot(px - (ax + t * dx), pz - (az + t * dz))


class LookTest(unittest.TestCase):
    def generate(self, level):
        folder = Folder([level])
        self.addCleanup(folder.close)
        self.assertEqual(folder.run(), (0, ""))
        return folder.scene(level["level"])

    def test_scenery_keeps_off_the_enemy_routes_the_buildings_and_the_spawn_and_stays_on_the_ground(self):
        scene = self.generate(SMALL)
        sector = find(scene, "GameBoard/Sectors/Sector1")
        scenery = find(sector, "Scenery")
        placed = [o for o in scenery["children"] if o["name"] != "Road" and not o["name"].startswith("Far")]
        far = [o for o in scenery["children"] if o["name"].startswith("Far")]
        self.assertGreaterEqual(len(placed), 8, "room enough round one small sector")
        # The walked legs of SMALL: spawn point, its point, the hideout; the hideout on to the wall.
        legs = [((-4, 0, -18), (-2, 0, -8)), ((-2, 0, -8), (0, 0, 6)), ((0, 0, 6), (6, 0, 6)), ((6, 0, 6), (8, 0, 6))]
        ground = find(scene, "Ground")
        size = component(ground, "BoxCollider")["size"]
        sx, _, sz = sector["position"]
        for thing in placed:
            p = thing["position"]
            for a, b in legs:
                self.assertGreater(distance_to_segment(p, a, b), 2.5, "%s stands on a route" % thing["name"])
            self.assertGreater(math.hypot(p[0] + 4, p[2] + 18), 2 + 1.0, "%s on the spawn point" % thing["name"])
            for centre, half in (((0, 6), (2, 2)), ((8, 6), (3, 0.5))):
                self.assertFalse(abs(p[0] - centre[0]) < half[0] + 1 and abs(p[2] - centre[1]) < half[1] + 1,
                                 "%s inside a building" % thing["name"])
            self.assertLess(abs(p[0] + sx - ground["position"][0]), size[0] / 2, thing["name"])
            self.assertLess(abs(p[2] + sz - ground["position"][2]), size[2] / 2, thing["name"])
        road = find(scenery, "Road/Asphalt")
        for thing in placed + far:
            self.assertGreater(abs(thing["position"][2] - road["position"][2]), road["scale"][2] / 2,
                               "%s stands on the road" % thing["name"])
        self.assertGreater(len(far), 0)
        for tree in far:
            p = tree["position"]
            self.assertTrue(abs(p[0] + sx - ground["position"][0]) > size[0] / 2
                            or abs(p[2] + sz - ground["position"][2]) > size[2] / 2, "%s off the ground" % tree["name"])

    def test_no_scenery_stands_between_any_sector_and_the_helicopters_stop_over_it(self):
        level = copy.deepcopy(SMALL)
        second = copy.deepcopy(level["sectors"][0])
        second["position"] = [0, 0, 70]
        level["sectors"].append(second)
        scene = self.generate(level)
        # Each sector's front building face is 4 m into it; the helicopter stops 20 m behind it.
        views = [(40 + 4, 40 + 20), (70 + 4, 70 + 20)]
        sectors = find(scene, "GameBoard/Sectors")["children"]
        self.assertEqual(len(sectors), 2)
        for sector in sectors:
            for thing in find(sector, "Scenery")["children"]:
                if thing["name"] == "Road":
                    continue
                x = thing["position"][0] + sector["position"][0]
                z = thing["position"][2] + sector["position"][2]
                for low, high in views:
                    self.assertFalse(abs(x) < 16 and low < z < high,
                                     "%s/%s at %s, %s blocks a view" % (sector["name"], thing["name"], x, z))

    def test_scenery_is_only_drawn_it_neither_blocks_shots_nor_shapes_the_navmesh(self):
        scenery = find(self.generate(SMALL), "GameBoard/Sectors/Sector1/Scenery")
        kinds = {c["type"] for o in walk(scenery) for c in o.get("components", [])}
        self.assertEqual(kinds, {"MeshRenderer"})
        self.assertGreater(len(renderers(scenery)), 20)

    def test_the_same_description_gives_the_same_scenery_and_another_level_other_scenery(self):
        first = find(self.generate(SMALL), "GameBoard/Sectors/Sector1/Scenery")
        again = find(self.generate(SMALL), "GameBoard/Sectors/Sector1/Scenery")
        self.assertEqual(first, again)
        other = copy.deepcopy(SMALL)
        other["level"] = "Other"
        self.assertNotEqual(find(self.generate(other), "GameBoard/Sectors/Sector1/Scenery"), first)

    def test_buildings_are_modelled_to_their_size_and_turn_sooty_on_every_renderer_when_dead(self):
        sector = find(self.generate(SMALL), "GameBoard/Sectors/Sector1")
        hideout = find(sector, "Hideouts/Hideout1")
        wall = find(sector, "DefensiveStructures/Wall")
        self.assertEqual(find(hideout, "View/Walls")["scale"][0::2], [4.0, 4.0], "the house fills its 4 x 4 plot")
        for building in (hideout, wall):
            parts = renderers(find(building, "View"))
            self.assertGreaterEqual(len(parts), 3, building["name"])
            self.assertLessEqual(len(parts), 8, building["name"])
            soot = component(building, "AddDegradableMaterialComponent")["degradableMaterial"]
            for part in parts:
                self.assertNotEqual(part["color"], soot)
                self.assertIn("ruinedColor", part)
            # Every renderer of the building is under the object that gathers them.
            self.assertEqual(len(renderers(building)), len(parts))

    def test_the_ground_is_drawn_over_its_whole_collider_with_its_top_at_the_floor(self):
        ground = find(self.generate(SMALL), "Ground")
        view = find(ground, "View")
        self.assertEqual(view["scale"], component(ground, "BoxCollider")["size"])
        self.assertEqual(view["position"], [0.0, 0.0, 0.0])


if __name__ == "__main__":
    unittest.main()
