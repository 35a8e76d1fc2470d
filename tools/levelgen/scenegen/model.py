"""What a level description holds once read and checked. Positions are in the sector's space."""

from dataclasses import dataclass, field
from typing import List, Optional, Tuple

Vec3 = Tuple[float, float, float]

# Building kinds the generator can write, and the flag extender each one adds.
BUILDING_KINDS = {
    "hideout": "AddHideoutComponent",
    "defensiveStructure": "AddDefensiveStructureComponent",
}
# Kinds that have a place in the format but no template to write yet.
PLANNED_BUILDING_KINDS = ("turret", "gate", "civilian")
# Props (not buildings) that have a place in the format but no template to write yet.
PLANNED_PROP_KINDS = ("explosiveBarrel",)


@dataclass
class Route:
    points: List[Vec3]
    target: str  # a building of the same sector, by name


@dataclass
class SpawnPoint:
    position: Vec3
    radius: float
    max_to_spawn: int
    underground: bool
    big_zombies: bool  # big zombie waves may come out here
    routes: List[Route]


@dataclass
class Stage:
    kill_target: int
    enemies_per_sec: int
    spawn_points: List[SpawnPoint]


@dataclass
class Building:
    name: str
    kind: str
    position: Vec3
    size: Vec3
    health: float
    routes: List[Route]  # onward routes once this building is safe or dead


@dataclass
class BigZombieWaves:
    initial_spawn_delay: float
    count_range: Tuple[int, int]
    interval_range: Tuple[float, float]


@dataclass
class Sector:
    position: Vec3
    look_at: Vec3
    buildings: List[Building]
    stages: List[Stage]

    def hideouts(self):
        return [b for b in self.buildings if b.kind == "hideout"]

    def structures(self):
        return [b for b in self.buildings if b.kind == "defensiveStructure"]


@dataclass
class Level:
    name: str
    sectors: List[Sector]
    big_zombie: Optional[BigZombieWaves] = None
    props: list = field(default_factory=list)
