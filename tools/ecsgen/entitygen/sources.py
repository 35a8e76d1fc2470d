"""One generated C++ file, and the include paths and signatures the emitters share."""

from .formatting import fits, include_block
from .model import CatalogueError

INCLUDE_ROOT = "game/Core/Entities/Generated"
CATALOGUE_PATH_IN_REPO = "src/game/Core/Entities/catalogue.json"
HEADER_COMMENT = (
    "// Generated from " + CATALOGUE_PATH_IN_REPO + " by tools/ecsgen/ecsgen.py: do not edit by hand."
)


class SourceFile:
    def __init__(self, namespace, includes=(), own_header=None, pragma_once=False):
        self.namespace = namespace
        self.own_header = own_header
        self.includes = set(includes)
        self.pragma_once = pragma_once
        self.prelude = []  # lines between the includes and the namespace
        self.body = []

    def render(self):
        lines = [HEADER_COMMENT]
        if self.pragma_once:
            lines.append("#pragma once")
        lines.append("")
        if self.own_header:
            lines += ['#include "%s"' % self.own_header, ""]
        includes = include_block(self.includes - {self.own_header})
        if includes:
            lines += includes + [""]
        lines += self.prelude
        lines.append("namespace %s {" % self.namespace)
        lines.append("")
        body = list(self.body)
        while body and body[-1] == "":
            body.pop()
        lines += body
        lines += ["", "} // namespace %s" % self.namespace]
        for line in lines:
            if not fits(line):
                raise CatalogueError("generated line too long: " + line)
        return "\n".join(lines) + "\n"


def path_of(*parts):
    return INCLUDE_ROOT + "/" + "/".join(parts)


def component_header(component):
    return path_of("Components", component.class_name + ".h")


def listener_header(event):
    return path_of("Listeners", event.interface + ".h")


def interface_header(component):
    return path_of("Interfaces", component.interface + ".h")


def context_file(context, name, extension):
    return path_of(context.name, name + extension)


def data_params(component):
    return [field.param() for field in component.fields]
