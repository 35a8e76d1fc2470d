"""Command line: write the level scenes, or --check them against their descriptions."""

import argparse
import os
import sys

from .balance import SpawnLimits, check_winnable
from .errors import LevelError
from .expand import expand
from .reader import Reader
from .templates import Templates
from .writer import scene_text

REPO_ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
DEFAULT_LEVELS = os.path.join(REPO_ROOT, "assets", "levels")
DEFAULT_SCENES = os.path.join(REPO_ROOT, "assets", "scenes")
DEFAULT_CONFIG = os.path.join(REPO_ROOT, "assets", "config", "EnemyConfig.json")
DEFAULT_TEMPLATES = os.path.join(REPO_ROOT, "assets", "templates")


def shown(path):
    return os.path.relpath(path, REPO_ROOT) if os.path.abspath(path).startswith(REPO_ROOT + os.sep) else path


def read_text(path):
    try:
        with open(path, encoding="utf-8", newline="") as handle:
            return handle.read()
    except FileNotFoundError:
        return None


def generate(levels_dir, config_path, templates_dir=DEFAULT_TEMPLATES):
    """{scene file name: text} for every description of the folder; raises LevelError."""
    limits = SpawnLimits.read(config_path, shown(config_path))
    templates = Templates(templates_dir, shown)
    if not os.path.isdir(levels_dir):
        raise LevelError(shown(levels_dir), "", "is not a folder")
    files = {}
    for entry in sorted(os.listdir(levels_dir)):
        if not entry.endswith(".json"):
            continue
        path = os.path.join(levels_dir, entry)
        level = Reader(path, shown(path)).read()
        if level.name + ".json" != entry:
            raise LevelError(shown(path), "level", "names level \"%s\" but the file is %s" % (level.name, entry))
        check_winnable(level, limits, shown(path))
        files[entry] = scene_text(expand(level, templates))
    if not files:
        raise LevelError(shown(levels_dir), "", "holds no level description")
    return files


def main(argv=None):
    parser = argparse.ArgumentParser(description="Writes the level scenes from their compact descriptions.")
    parser.add_argument("--levels", default=DEFAULT_LEVELS, help="the descriptions (default: %(default)s)")
    parser.add_argument("--scenes", default=DEFAULT_SCENES, help="where the scenes go (default: %(default)s)")
    parser.add_argument("--config", default=DEFAULT_CONFIG, help="the enemy configuration (default: %(default)s)")
    parser.add_argument("--templates", default=DEFAULT_TEMPLATES,
                        help="the templates turrets, gates and props copy (default: %(default)s)")
    parser.add_argument("--check", action="store_true", help="only compare; exit 1 when a scene differs")
    args = parser.parse_args(argv)
    try:
        files = generate(args.levels, args.config, args.templates)
    except LevelError as error:
        print("levelgen: error: " + str(error), file=sys.stderr)
        return 2
    differing = [name for name, text in sorted(files.items())
                 if read_text(os.path.join(args.scenes, name)) != text]
    if args.check:
        for name in differing:
            print("levelgen: differs from its description: %s" % shown(os.path.join(args.scenes, name)),
                  file=sys.stderr)
        return 1 if differing else 0
    os.makedirs(args.scenes, exist_ok=True)
    for name in differing:
        with open(os.path.join(args.scenes, name), "w", encoding="utf-8", newline="") as handle:
            handle.write(files[name])
        print("levelgen: wrote %s" % shown(os.path.join(args.scenes, name)))
    return 0
