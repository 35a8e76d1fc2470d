"""Loads a level description and checks every value, naming the file and the place of a fault."""

import json
import math

from .errors import LevelError
from .model import (BUILDING_KINDS, PROP_KINDS, TEMPLATE_BUILDING_KINDS, BigZombieWaves, Building, Level, Prop,
                    Route, Sector, SpawnPoint, Stage, Wall)

_MISSING = object()


class Reader:
    def __init__(self, path, shown=None):
        self.path = path
        self.file = shown or path

    def fail(self, where, problem):
        raise LevelError(self.file, where, problem)

    def read(self):
        try:
            with open(self.path, encoding="utf-8") as handle:
                data = json.load(handle)
        except OSError as error:
            raise LevelError(self.file, "", "cannot be read: %s" % error.strerror)
        except json.JSONDecodeError as error:
            raise LevelError(self.file, "line %d column %d" % (error.lineno, error.colno),
                             "not valid JSON: %s" % error.msg)
        return self.level(data)

    # --- plain values ---

    def obj(self, value, where, keys):
        if not isinstance(value, dict):
            self.fail(where, "expected an object, got %s" % describe(value))
        unknown = sorted(set(value) - set(keys))
        if unknown:
            self.fail(where, "unknown field \"%s\" (known: %s)" % (unknown[0], ", ".join(keys)))
        return value

    def get(self, data, key, where, default=_MISSING):
        if key in data:
            return data[key]
        if default is _MISSING:
            self.fail(where, "field \"%s\" is missing" % key)
        return default

    def integer(self, value, where, least=0):
        if isinstance(value, bool) or not isinstance(value, int):
            self.fail(where, "expected an integer, got %s" % describe(value))
        if value < least:
            self.fail(where, "expected an integer of at least %d, got %d" % (least, value))
        if value > 2**31 - 1:
            self.fail(where, "expected a 32-bit integer, got %d" % value)
        return value

    def number(self, value, where, positive=False):
        if isinstance(value, bool) or not isinstance(value, (int, float)) or not math.isfinite(value):
            self.fail(where, "expected a number, got %s" % describe(value))
        if positive and value <= 0:
            self.fail(where, "expected a number above 0, got %s" % value)
        if not positive and value < 0:
            self.fail(where, "expected a number of at least 0, got %s" % value)
        return float(value)

    def boolean(self, value, where):
        if not isinstance(value, bool):
            self.fail(where, "expected true or false, got %s" % describe(value))
        return value

    def vec3(self, value, where, positive=False):
        if not isinstance(value, list) or len(value) != 3:
            self.fail(where, "expected three numbers [x, y, z], got %s" % describe(value))
        result = []
        for i, part in enumerate(value):
            if isinstance(part, bool) or not isinstance(part, (int, float)) or not math.isfinite(part):
                self.fail("%s[%d]" % (where, i), "expected a number, got %s" % describe(part))
            if positive and part <= 0:
                self.fail("%s[%d]" % (where, i), "expected a number above 0, got %s" % part)
            result.append(float(part))
        return tuple(result)

    def pair(self, value, where, convert):
        if not isinstance(value, list) or len(value) != 2:
            self.fail(where, "expected two numbers [least, most], got %s" % describe(value))
        least = convert(value[0], where + "[0]")
        most = convert(value[1], where + "[1]")
        if least > most:
            self.fail(where, "the least (%s) is above the most (%s)" % (value[0], value[1]))
        return (least, most)

    def items(self, value, where, allow_empty=False):
        if not isinstance(value, list):
            self.fail(where, "expected a list, got %s" % describe(value))
        if not value and not allow_empty:
            self.fail(where, "expected at least one entry")
        return [("%s[%d]" % (where, i), item) for i, item in enumerate(value)]

    def name(self, value, where):
        if not isinstance(value, str) or not value or not value.replace("_", "").isalnum():
            self.fail(where, "expected a name of letters, digits and _, got %s" % describe(value))
        return value

    # --- the level ---

    def level(self, data):
        data = self.obj(data, "", ("level", "bigZombie", "sectors", "props"))
        name = self.name(self.get(data, "level", ""), "level")
        big_zombie = None
        if "bigZombie" in data:
            big_zombie = self.waves(data["bigZombie"], "bigZombie")
        if "props" in data:
            self.fail("props", "props belong to a sector: move them into that sector's \"props\"")
        sectors = [self.sector(item, where) for where, item in self.items(self.get(data, "sectors", ""), "sectors")]
        level = Level(name, sectors, big_zombie)
        self.check_waves(level)
        return level

    def waves(self, data, where):
        data = self.obj(data, where, ("initialSpawnDelay", "countRange", "intervalRange"))
        return BigZombieWaves(
            self.number(self.get(data, "initialSpawnDelay", where), where + ".initialSpawnDelay"),
            self.pair(self.get(data, "countRange", where), where + ".countRange",
                      lambda v, w: self.integer(v, w, least=1)),
            self.pair(self.get(data, "intervalRange", where), where + ".intervalRange",
                      lambda v, w: self.number(v, w, positive=True)))

    def sector(self, data, where):
        data = self.obj(data, where, ("position", "lookAt", "buildings", "stages", "walls", "props"))
        position = self.vec3(self.get(data, "position", where), where + ".position")
        look_at = self.vec3(self.get(data, "lookAt", where), where + ".lookAt")
        buildings = [self.building(item, w) for w, item in self.items(self.get(data, "buildings", where),
                                                                      where + ".buildings")]
        names = set()
        for i, building in enumerate(buildings):
            if building.name in names:
                self.fail("%s.buildings[%d].name" % (where, i), "a second building named \"%s\"" % building.name)
            names.add(building.name)
        if not any(b.kind == "hideout" for b in buildings):
            self.fail(where + ".buildings", "a sector needs at least one hideout, or it is lost at once")
        stages = [self.stage(item, w) for w, item in self.items(self.get(data, "stages", where), where + ".stages")]
        walls = [self.wall(item, w) for w, item in self.items(data.get("walls", []), where + ".walls",
                                                              allow_empty=True)]
        props = [self.prop(item, w, names) for w, item in self.items(data.get("props", []), where + ".props",
                                                                     allow_empty=True)]
        sector = Sector(position, look_at, buildings, stages, walls, props)
        self.check_targets(sector, where)
        return sector

    def wall(self, data, where):
        data = self.obj(data, where, ("position", "size"))
        return Wall(self.vec3(self.get(data, "position", where), where + ".position"),
                    self.vec3(self.get(data, "size", where), where + ".size", positive=True))

    def prop(self, data, where, building_names):
        if not isinstance(data, dict):
            self.fail(where, "expected an object, got %s" % describe(data))
        kind = self.get(data, "kind", where)
        if not isinstance(kind, str) or kind not in PROP_KINDS:
            self.fail(where + ".kind", "unknown prop kind %s (known: %s)" % (describe(kind), ", ".join(PROP_KINDS)))
        if kind == "degradable":
            data = self.obj(data, where, ("kind", "position", "size", "buildings", "vanishes"))
            listed = [self.name(item, w) for w, item in self.items(self.get(data, "buildings", where),
                                                                   where + ".buildings")]
            for i, name in enumerate(listed):
                if name not in building_names:
                    self.fail("%s.buildings[%d]" % (where, i), "no building of this sector is named \"%s\" "
                              "(buildings: %s)" % (name, ", ".join(sorted(building_names))))
            return Prop(kind, self.vec3(self.get(data, "position", where), where + ".position"),
                        size=self.vec3(self.get(data, "size", where), where + ".size", positive=True),
                        buildings=listed, vanishes=self.boolean(data.get("vanishes", False), where + ".vanishes"))
        data = self.obj(data, where, ("kind", "position", "yaw"))
        return Prop(kind, self.vec3(self.get(data, "position", where), where + ".position"),
                    yaw=self.angle(data.get("yaw", 0), where + ".yaw"))

    def angle(self, value, where):
        if isinstance(value, bool) or not isinstance(value, (int, float)) or not math.isfinite(value):
            self.fail(where, "expected a number of degrees, got %s" % describe(value))
        return float(value)

    def building(self, data, where):
        templated = isinstance(data, dict) and isinstance(data.get("kind"), str) and \
            data["kind"] in TEMPLATE_BUILDING_KINDS
        shape = ("yaw",) if templated else ("size",)
        if templated and "size" in data:
            self.fail(where + ".size", "a %s takes its size from its template (%s.json)" % (
                data["kind"], TEMPLATE_BUILDING_KINDS[data["kind"]]))
        data = self.obj(data, where, ("name", "kind", "position") + shape + ("health", "routes"))
        kind = self.get(data, "kind", where)
        if kind == "civilian":
            self.fail(where + ".kind", "a civilian is not a building: list it in the sector's \"props\"")
        if not isinstance(kind, str) or (kind not in BUILDING_KINDS and not templated):
            self.fail(where + ".kind", "unknown building kind %s (known: %s)" % (describe(kind), ", ".join(
                list(BUILDING_KINDS) + list(TEMPLATE_BUILDING_KINDS))))
        routes = [self.route(item, w) for w, item in self.items(data.get("routes", []), where + ".routes",
                                                                 allow_empty=True)]
        size = None if templated else self.vec3(self.get(data, "size", where), where + ".size", positive=True)
        return Building(self.name(self.get(data, "name", where), where + ".name"), kind,
                        self.vec3(self.get(data, "position", where), where + ".position"), size,
                        self.number(self.get(data, "health", where), where + ".health", positive=True), routes,
                        yaw=self.angle(data.get("yaw", 0), where + ".yaw"))

    def stage(self, data, where):
        data = self.obj(data, where, ("killTarget", "enemiesPerSec", "spawnPoints"))
        return Stage(
            self.integer(self.get(data, "killTarget", where), where + ".killTarget"),
            self.integer(self.get(data, "enemiesPerSec", where), where + ".enemiesPerSec", least=1),
            [self.spawn_point(item, w) for w, item in self.items(self.get(data, "spawnPoints", where),
                                                                 where + ".spawnPoints")])

    def spawn_point(self, data, where):
        data = self.obj(data, where, ("position", "radius", "maxToSpawn", "underground", "bigZombies", "routes"))
        return SpawnPoint(
            self.vec3(self.get(data, "position", where), where + ".position"),
            self.number(self.get(data, "radius", where), where + ".radius", positive=True),
            self.integer(self.get(data, "maxToSpawn", where), where + ".maxToSpawn"),
            self.boolean(data.get("underground", False), where + ".underground"),
            self.boolean(data.get("bigZombies", False), where + ".bigZombies"),
            [self.route(item, w) for w, item in self.items(self.get(data, "routes", where), where + ".routes")])

    def route(self, data, where):
        data = self.obj(data, where, ("points", "target"))
        points = [self.vec3(item, w) for w, item in self.items(self.get(data, "points", where), where + ".points",
                                                               allow_empty=True)]
        return Route(points, self.name(self.get(data, "target", where), where + ".target"))

    # --- across the level ---

    def check_targets(self, sector, where):
        names = {b.name for b in sector.buildings}
        places = [("%s.stages[%d].spawnPoints[%d].routes[%d]" % (where, i, j, k), route, None)
                  for i, stage in enumerate(sector.stages)
                  for j, point in enumerate(stage.spawn_points)
                  for k, route in enumerate(point.routes)]
        places += [("%s.buildings[%d].routes[%d]" % (where, i, k), route, building.name)
                   for i, building in enumerate(sector.buildings)
                   for k, route in enumerate(building.routes)]
        for place, route, owner in places:
            if route.target not in names:
                self.fail(place + ".target", "no building of this sector is named \"%s\" (buildings: %s)" % (
                    route.target, ", ".join(sorted(names))))
            if route.target == owner:
                self.fail(place + ".target", "an onward route cannot lead back to its own building")

    def check_waves(self, level):
        wave_points = any(point.big_zombies for sector in level.sectors for stage in sector.stages
                          for point in stage.spawn_points)
        if level.big_zombie is not None and not wave_points:
            self.fail("bigZombie", "the level has big zombie waves but no spawn point with \"bigZombies\": true")
        if level.big_zombie is None and wave_points:
            self.fail("sectors", "spawn points allow big zombies but the level has no \"bigZombie\" waves")


def describe(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if value is None:
        return "null"
    if isinstance(value, (dict, list)):
        return "an object" if isinstance(value, dict) else "a list of %d" % len(value)
    return json.dumps(value)
