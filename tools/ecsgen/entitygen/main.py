"""Command line: write the generated files, or --check them against the catalogue."""

import argparse
import os
import sys

from .emit import generate
from .model import CatalogueError
from .reader import Reader

REPO_ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
DEFAULT_CATALOGUE = os.path.join(REPO_ROOT, "src", "game", "Core", "Entities", "catalogue.json")
DEFAULT_OUTPUT = os.path.join(REPO_ROOT, "src", "game", "Core", "Entities", "Generated")


def existing_files(output):
    found = set()
    if not os.path.isdir(output):
        return found
    for folder, _, names in os.walk(output):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), output).replace(os.sep, "/"))
    return found


def read_text(path):
    with open(path, encoding="utf-8", newline="") as handle:
        return handle.read()


def differences(files, output):
    present = existing_files(output)
    changed = sorted(p for p in files if p in present and read_text(os.path.join(output, p)) != files[p])
    missing = sorted(p for p in files if p not in present)
    extra = sorted(p for p in present if p not in files)
    return changed, missing, extra


def main(argv=None):
    parser = argparse.ArgumentParser(description="Generates the entity code from the component catalogue.")
    parser.add_argument("--catalogue", default=DEFAULT_CATALOGUE, help="the catalogue (default: %(default)s)")
    parser.add_argument("--output", default=DEFAULT_OUTPUT, help="the generated folder (default: %(default)s)")
    parser.add_argument("--check", action="store_true", help="only compare; exit 1 when anything differs")
    args = parser.parse_args(argv)
    try:
        files = generate(Reader(args.catalogue).read())
    except CatalogueError as error:
        print("ecsgen: error: " + str(error), file=sys.stderr)
        return 2
    changed, missing, extra = differences(files, args.output)
    shown = os.path.relpath(args.output, REPO_ROOT) if args.output.startswith(REPO_ROOT) else args.output
    if args.check:
        if not (changed or missing or extra):
            return 0
        for path in changed:
            print("ecsgen: differs from the catalogue: %s/%s" % (shown, path), file=sys.stderr)
        for path in missing:
            print("ecsgen: missing: %s/%s" % (shown, path), file=sys.stderr)
        for path in extra:
            print("ecsgen: not generated from the catalogue: %s/%s" % (shown, path), file=sys.stderr)
        print("ecsgen: run tools/ecsgen/ecsgen.py to regenerate", file=sys.stderr)
        return 1
    for path in changed + missing:
        target = os.path.join(args.output, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8", newline="") as handle:
            handle.write(files[path])
    for path in extra:
        os.remove(os.path.join(args.output, path))
    for folder, subfolders, names in sorted(os.walk(args.output, topdown=False)):
        if folder != args.output and not os.listdir(folder):
            os.rmdir(folder)
    print("ecsgen: %d files, %d written, %d removed" % (len(files), len(changed) + len(missing), len(extra)))
    return 0
