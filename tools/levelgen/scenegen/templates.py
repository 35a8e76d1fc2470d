"""The game's templates copied into a level: ids made unique per copy, references following them."""

import copy
import json
import os

from .errors import LevelError


class Templates:
    def __init__(self, folder, shown=lambda path: path):
        self.folder = folder
        self.shown = shown
        self.loaded = {}

    def load(self, name):
        if name not in self.loaded:
            path = os.path.join(self.folder, name + ".json")
            try:
                with open(path, encoding="utf-8") as handle:
                    data = json.load(handle)
            except OSError as error:
                raise LevelError(self.shown(path), "", "cannot be read: %s" % error.strerror)
            except json.JSONDecodeError as error:
                raise LevelError(self.shown(path), "line %d column %d" % (error.lineno, error.colno),
                                 "not valid JSON: %s" % error.msg)
            if not isinstance(data, dict) or not isinstance(data.get("components", []), list):
                raise LevelError(self.shown(path), "", "expected a scene object with a list of \"components\"")
            self.loaded[name] = data
        return self.loaded[name]

    def place(self, template, name, id, position, yaw=0.0):
        """A copy of the template named `name` with root id `id`; its other ids start with `id`."""
        root = copy.deepcopy(self.load(template))
        ids = {}
        _collect_ids(root, id, ids)
        if "id" in root:
            ids[root["id"]] = id
        _rename(root, ids)
        placed = {"name": name, "id": id}
        if "layer" in root:
            placed["layer"] = root["layer"]
        placed["position"] = [float(v) for v in position]
        if yaw:
            placed["rotation"] = [0.0, float(yaw), 0.0]
        for key, value in root.items():
            if key not in ("name", "id", "layer", "position", "rotation"):
                placed[key] = value
        placed.setdefault("components", [])
        return placed

    def file(self, template):
        return self.shown(os.path.join(self.folder, template + ".json"))


def _collect_ids(node, prefix, ids):
    if isinstance(node, dict):
        if isinstance(node.get("id"), str):
            ids[node["id"]] = prefix + "_" + node["id"]
        for child in node.get("children", []):
            _collect_ids(child, prefix, ids)


def _rename(node, ids):
    if isinstance(node, dict):
        for key, value in node.items():
            if key in ("id", "ref") and isinstance(value, str) and value in ids:
                node[key] = ids[value]
            else:
                _rename(value, ids)
    elif isinstance(node, list):
        for item in node:
            _rename(item, ids)


def component(obj, type_name):
    """The first component of that type, or None."""
    return next((c for c in obj.get("components", []) if c.get("type") == type_name), None)
