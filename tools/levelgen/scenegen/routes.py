"""The player's side of a level: the helicopter route with the player riding it, the look-at
marker's route, their checkpoints, and the pickups laid along the flight."""

from .objects import binding, obj, ref

# Where the helicopter waits over a sector, from the sector's origin: behind its buildings and
# above them, looking toward where the zombies come from.
VIEW_OFFSET = (0.0, 11.0, 20.0)
# The flight starts off to the side of the first stop.
START_OFFSET = (-30.0, 6.0, 0.0)
# The marker starts short of its first stop, so it is seen arriving there once play starts.
MARKER_START_OFFSET = (-4.0, 0.0, 0.0)
HELICOPTER_SPEED = 6.0  # metres per second
MARKER_SPEED = 8.0
# A stop glides to rest over one second from the checkpoint's near face, about two metres on: a
# checkpoint centred on the place (half its depth short of it) lets the helicopter rest there.
STOP_LEAD = 0.0
# Deep enough along the route that even a frame of a third of a second cannot jump over it.
CHECKPOINT_SIZE = (4.0, 4.0, 4.0)
# A sector's first stage starts this far before the helicopter's stop there.
STAGE_START_LEAD = 8.0
DETECTOR_SIZE = (1.0, 1.0, 1.0)
# The routes run on a little past their last stop, so the last checkpoint lies wholly on them.
RUN_ON = 4.0
# Coins along each leg of the flight, as shares of the leg.
COIN_SHARES = (0.25, 0.5, 0.75)


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def toward(a, b, distance):
    """The point `distance` before `b` on the line from `a`."""
    d = tuple(y - x for x, y in zip(a, b))
    length = sum(v * v for v in d) ** 0.5
    if length <= 1e-6:
        return b
    return tuple(y - v / length * distance for y, v in zip(b, d))


def run_on(before, last):
    """A point RUN_ON past `last`, going on from `before`."""
    return toward(before, last, -RUN_ON) if before != last else add(last, (RUN_ON, 0.0, 0.0))


def view_points(level):
    return [add(sector.position, VIEW_OFFSET) for sector in level.sectors]


def look_points(level):
    return [add(sector.position, sector.look_at) for sector in level.sectors]


def path(waypoints, speed, **extra):
    result = {"type": "PathAnimation", "waypoints": [[float(v) for v in p] for p in waypoints],
              "duration": speed, "isSpeedBased": True, "autoPlay": False}
    result.update(extra)
    return result


def detector():
    return [{"type": "BoxCollider", "isTrigger": True, "size": list(DETECTOR_SIZE)},
            {"type": "CollisionEventsDetector"}]


def checkpoint(name, processor, position):
    return obj(name, position=position, components=[
        binding(processor),
        {"type": "BoxCollider", "isTrigger": True, "size": list(CHECKPOINT_SIZE)},
    ])


def player_objects(level, templates):
    views = view_points(level)
    looks = look_points(level)
    start = add(views[0], START_OFFSET)
    legs = [start] + views

    # The player rides the helicopter; its own path (in the template) sways it while it stands.
    player = templates.place("Player", "Player", "player", (0.0, 0.0, 0.0))
    helicopter = obj("Helicopter", id="helicopter", position=start, components=[
        binding("AddHelicopterPathComponent"),
        {"type": "AddAutoPathComponent"},
        path(views + [run_on(legs[-2], views[-1])], HELICOPTER_SPEED),
    ] + detector(), children=[player])

    marker_start = add(looks[0], MARKER_START_OFFSET)
    marker = obj("LookAtMarker", id="lookAtMarker", position=marker_start, components=[
        binding("AddPlayerLookAtComponent"),
        {"type": "AddAutoPathComponent"},
        path(looks + [run_on(looks[-2] if len(looks) > 1 else marker_start, looks[-1])], MARKER_SPEED),
    ] + detector())

    helicopter_points = []
    for i, view in enumerate(views, start=1):
        before = legs[i - 1]
        helicopter_points.append(checkpoint("Stop%d" % i, "AddStopHelicopterCPComponent", toward(before, view, STOP_LEAD)))
        if i > 1:
            helicopter_points.append(checkpoint("StageStart%d" % i, "AddStartStageHelicopterCPComponent",
                                                toward(before, view, STOP_LEAD + STAGE_START_LEAD)))
    marker_points = [checkpoint("Stop%d" % i, "AddStopLookAtCPComponent", look) for i, look in enumerate(looks, start=1)]

    pickups = []
    for i in range(1, len(legs)):
        for share in COIN_SHARES:
            n = len(pickups) + 1
            pickups.append(templates.place("CoinPickup", "Coin%d" % n, "pickup%d" % n, lerp(legs[i - 1], legs[i], share)))
    if len(legs) > 2:
        n = len(pickups) + 1
        pickups.append(templates.place("GemPickup", "Gem1", "pickup%d" % n, lerp(legs[-2], legs[-1], 0.4)))
    n = len(pickups) + 1
    pickups.append(templates.place("KeyPickup", "Key1", "pickup%d" % n, lerp(legs[-2], legs[-1], 0.6)))

    return [
        helicopter,
        marker,
        obj("HelicopterCheckpoints", children=helicopter_points),
        obj("LookAtCheckpoints", children=marker_points),
        obj("Pickups", children=pickups),
    ]
