"""The scene text: two-space indents, lists of plain values on one line, a newline at the end."""

import json


def scene_text(scene):
    return _dump(scene, 0) + "\n"


def _scalar(value):
    return not isinstance(value, (dict, list))


def _dump(value, depth):
    pad = "  " * (depth + 1)
    end = "  " * depth
    if isinstance(value, dict):
        if not value:
            return "{}"
        parts = ["%s%s: %s" % (pad, json.dumps(key), _dump(item, depth + 1)) for key, item in value.items()]
        return "{\n" + ",\n".join(parts) + "\n" + end + "}"
    if isinstance(value, list):
        if all(_scalar(item) for item in value):
            return "[" + ", ".join(_dump(item, depth) for item in value) + "]"
        return "[\n" + ",\n".join(pad + _dump(item, depth + 1) for item in value) + "\n" + end + "]"
    if isinstance(value, float):
        value = round(value, 4)
        return repr(float(value))
    return json.dumps(value)
