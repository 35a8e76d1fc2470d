"""Whether every stage of a level can be finished with the shipped enemy configuration."""

import json
import math
import struct

from .errors import LevelError


def f32(value):
    """The value as the game's single-precision float holds it."""
    return struct.unpack("f", struct.pack("f", value))[0]


class SpawnLimits:
    """The two enemy configuration values that decide how many enemies a stage can spawn."""

    def __init__(self, proportion, max_per_spawn_point):
        self.proportion = proportion
        self.max_per_spawn_point = max_per_spawn_point

    @staticmethod
    def read(path, shown=None):
        shown = shown or path
        try:
            with open(path, encoding="utf-8") as handle:
                data = json.load(handle)
        except OSError as error:
            raise LevelError(shown, "", "cannot be read: %s" % error.strerror)
        except json.JSONDecodeError as error:
            raise LevelError(shown, "line %d column %d" % (error.lineno, error.colno), "not valid JSON: %s" % error.msg)
        proportion = data.get("sectorEnemyCountProportion") if isinstance(data, dict) else None
        if isinstance(proportion, bool) or not isinstance(proportion, (int, float)) or not math.isfinite(proportion):
            raise LevelError(shown, "sectorEnemyCountProportion", "expected a number, got %r" % (proportion,))
        max_mode = data.get("isMaxSpawnCountPerSpawnPoint", False)
        if not isinstance(max_mode, bool):
            raise LevelError(shown, "isMaxSpawnCountPerSpawnPoint", "expected true or false, got %r" % (max_mode,))
        return SpawnLimits(float(proportion), max_mode)

    def kill_target(self, stage):
        """The target the game plays: the designer's, or in max mode the one its spawn points give."""
        if not self.max_per_spawn_point:
            return stage.kill_target
        total = sum(point.max_to_spawn for point in stage.spawn_points)
        return int(f32(f32(2.0 - self.proportion) * f32(total)))

    def spawnable(self, stage, kill_target):
        """The most enemies the stage deploys: its proportion cap and its spawn points' own caps."""
        total = sum(point.max_to_spawn for point in stage.spawn_points)
        cap = int(f32(f32(self.proportion) * f32(kill_target)))
        return min(max(cap, 0), total)


def check_winnable(level, limits, file):
    for i, sector in enumerate(level.sectors):
        for j, stage in enumerate(sector.stages):
            target = limits.kill_target(stage)
            spawnable = limits.spawnable(stage, target)
            if target > spawnable:
                total = sum(point.max_to_spawn for point in stage.spawn_points)
                raise LevelError(
                    file, "sectors[%d].stages[%d]" % (i, j),
                    "kill target %d cannot be reached: the stage spawns at most %d (sectorEnemyCountProportion %g x "
                    "%d, and its spawn points' maxToSpawn add up to %d)" % (
                        target, spawnable, limits.proportion, target, total))
