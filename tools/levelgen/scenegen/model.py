"""What a level description holds once read and checked. Positions are in the sector's space."""

from dataclasses import dataclass, field
from typing import List, Optional, Tuple

Vec3 = Tuple[float, float, float]

# Building kinds the generator shapes itself, and the flag extender each one adds.
BUILDING_KINDS = {
    "hideout": "AddHideoutComponent",
    "defensiveStructure": "AddDefensiveStructureComponent",
}
# Building kinds copied from their template in assets/templates; they sit with the defensive
# structures, so a cleared sector makes them safe as well.
TEMPLATE_BUILDING_KINDS = {
    "turret": "Turret",
    "gate": "Gate",
}
# Props, placed in a sector's Props: the template each copies, or None for a prop shaped here.
PROP_KINDS = {
    "explosiveBarrel": "ExplosiveBarrel",
    "civilian": "Civilian",
    "degradable": None,
}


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
    size: Optional[Vec3]  # None for template kinds: the template decides
    health: float
    routes: List[Route]  # onward routes once this building is safe or dead
    yaw: float = 0.0  # degrees about the vertical, template kinds only


@dataclass
class Wall:
    """A solid box standing on the floor: it blocks shots and the navmesh."""
    position: Vec3
    size: Vec3


@dataclass
class Prop:
    kind: str
    position: Vec3
    yaw: float = 0.0
    size: Optional[Vec3] = None  # degradable props only
    buildings: List[str] = field(default_factory=list)  # degradable: degrades once all of these died
    vanishes: bool = False  # degradable: hidden, not only ruined, once degraded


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
    walls: List[Wall] = field(default_factory=list)
    props: List[Prop] = field(default_factory=list)

    def hideouts(self):
        return [b for b in self.buildings if b.kind == "hideout"]

    def structures(self):
        return [b for b in self.buildings if b.kind != "hideout"]


@dataclass
class Level:
    name: str
    sectors: List[Sector]
    big_zombie: Optional[BigZombieWaves] = None
