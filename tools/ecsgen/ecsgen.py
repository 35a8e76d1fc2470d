#!/usr/bin/env python3
"""Entity code generator.

Reads the component catalogue (src/game/Core/Entities/catalogue.json) and writes the C++ code
of src/game/Core/Entities/Generated/: component classes, lookups, entities, contexts, matchers,
listener interfaces and components, event systems and cleanup systems.

    ecsgen.py            write the generated files (and delete stale ones)
    ecsgen.py --check    exit 1, naming every file that differs from what the catalogue gives

The output is written already formatted the way clang-format formats the rest of the code,
so the result does not depend on which clang-format (if any) a machine has.
"""

import argparse
import json
import os
import re
import sys
import textwrap

REPO_ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DEFAULT_CATALOGUE = os.path.join(REPO_ROOT, "src", "game", "Core", "Entities", "catalogue.json")
DEFAULT_OUTPUT = os.path.join(REPO_ROOT, "src", "game", "Core", "Entities", "Generated")
INCLUDE_ROOT = "game/Core/Entities/Generated"
CATALOGUE_PATH_IN_REPO = "src/game/Core/Entities/catalogue.json"
HEADER_COMMENT = (
    "// Generated from " + CATALOGUE_PATH_IN_REPO + " by tools/ecsgen/ecsgen.py: do not edit by hand."
)

COLUMN_LIMIT = 110
BUILTIN_TYPES = {"bool", "int", "float", "double", "unsigned", "char", "long", "short", "void"}
PASS_MODES = ("value", "const-ref", "move")
EVENT_KINDS = ("Self+", "Self-", "Any+", "Any-")  # also the order of one component's event systems
CLEANUP_MODES = ("destroy", "remove")
# Names the framework's Entity already uses; a generated accessor must not hide them.
RESERVED_ENTITY_MEMBERS = {
    "creationIndex", "isEnabled", "totalComponents", "generation", "slot", "contextInfo",
    "AddComponent", "ReplaceComponent", "RemoveComponent", "GetComponent", "HasComponent",
    "componentCount", "CreateComponent", "SharedFlag", "Destroy", "Retain", "Release",
    "retainCount", "IsRetainedBy", "ToString", "Get",
}
IDENTIFIER = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
TYPE_TOKEN = re.compile(r"[A-Za-z_][A-Za-z0-9_]*(?:::[A-Za-z_][A-Za-z0-9_]*)*|[<>,*&()]|\S")


class CatalogueError(Exception):
    pass


# ----------------------------------------------------------------------------------------------
# Model


def lower_first(name):
    return name[:1].lower() + name[1:]


class Field:
    def __init__(self, name, cpp_type, pass_mode, includes, declares, primary_index):
        self.name = name
        self.type = cpp_type
        self.pass_mode = pass_mode
        self.includes = includes
        self.declares = declares
        self.primary_index = primary_index

    @property
    def param_name(self):
        return "new" + self.name[:1].upper() + self.name[1:]

    def param(self, name=None):
        name = name or self.param_name
        if self.pass_mode == "const-ref":
            return "const " + self.type + "& " + name
        return self.type + " " + name

    def assign_from(self, name):
        if self.pass_mode == "move":
            return "std::move(" + name + ")"
        return name

    def member(self):
        if self.pass_mode == "value":
            return self.type + " " + self.name + "{};"
        return self.type + " " + self.name + ";"


class EventMark:
    def __init__(self, context, component, kind):
        self.context = context
        self.component = component
        self.kind = kind
        c = component.name
        self.is_any = kind.startswith("Any")
        self.is_added = kind.endswith("+")
        stem = ("Any" if self.is_any else "") + c + ("" if self.is_added else "Removed")
        self.interface = "I" + stem + "Listener"
        self.callback = "On" + stem
        self.listener_component = stem + "Listener"
        self.system = stem + "EventSystem"
        self.fields = component.fields if self.is_added else []


class Component:
    def __init__(self, name):
        self.name = name
        self.fields = []
        self.flag = False
        self.unique = False
        self.flag_prefix = "is"
        self.events = []
        self.cleanup = None
        self.listener_for = None  # EventMark when this is a generated listener component
        self.contexts = []

    @property
    def class_name(self):
        return self.name + "Component"

    @property
    def accessor(self):
        return lower_first(self.name)

    @property
    def flag_accessor(self):
        return self.flag_prefix + self.name

    @property
    def interface(self):
        return "I" + self.name + "Entity"

    @property
    def is_shared(self):
        return len(self.contexts) > 1

    def shape(self):
        return (self.flag, [(f.name, f.type) for f in self.fields])


class CleanupSystem:
    def __init__(self, context, component):
        self.context = context
        self.component = component
        self.mode = component.cleanup
        self.name = ("Destroy" if self.mode == "destroy" else "Remove") + component.name + context.name + "System"


class Context:
    def __init__(self, name):
        self.name = name
        self.components = []  # slot order: catalogue components, then listener components
        self.events = []  # event systems, in delivery order
        self.cleanups = []  # cleanup systems, in cleanup order

    @property
    def entity(self):
        return self.name + "Entity"

    @property
    def context_class(self):
        return self.name + "Context"

    @property
    def lookup(self):
        return self.name + "ComponentsLookup"

    @property
    def matcher(self):
        return self.name + "Matcher"

    @property
    def member(self):
        return lower_first(self.name)

    def indices(self):
        for component in self.components:
            for field in component.fields:
                if field.primary_index:
                    yield component, field


class Catalogue:
    def __init__(self):
        self.namespace = "Quillon"
        self.contexts = []
        self.classes = {}  # component classes by name, shared across contexts

    def component_classes(self):
        return [self.classes[name] for name in sorted(self.classes)]

    def shared_components(self):
        return [c for c in self.component_classes() if c.is_shared]

    def events(self):
        return [event for context in self.contexts for event in context.events]


# ----------------------------------------------------------------------------------------------
# Reading and checking the catalogue


class Reader:
    def __init__(self, path):
        self.path = path

    def fail(self, where, message):
        raise CatalogueError(self.path + ": " + where + ": " + message)

    def expect(self, value, kind, where, what):
        if not isinstance(value, kind) or (kind is int and isinstance(value, bool)):
            names = {dict: "an object", list: "a list", str: "a string", bool: "true or false"}
            self.fail(where, what + " must be " + names[kind] + ", got " + json.dumps(value))
        return value

    def only_keys(self, obj, allowed, where):
        for key in obj:
            if key not in allowed:
                self.fail(where, 'unknown key "' + key + '" (known: ' + ", ".join(allowed) + ")")

    def read(self):
        try:
            with open(self.path, encoding="utf-8") as handle:
                text = handle.read()
        except OSError as error:
            raise CatalogueError(self.path + ": cannot read: " + error.strerror)
        try:
            data = json.loads(text)
        except json.JSONDecodeError as error:
            raise CatalogueError(
                "%s:%d:%d: malformed JSON: %s" % (self.path, error.lineno, error.colno, error.msg)
            )
        return self.build(data)

    def build(self, data):
        self.expect(data, dict, "top level", "the catalogue")
        self.only_keys(data, ("namespace", "types", "contexts"), "top level")
        catalogue = Catalogue()
        catalogue.namespace = self.expect(data.get("namespace", "Quillon"), str, "top level", '"namespace"')
        self.types = self.read_types(self.expect(data.get("types", {}), dict, "top level", '"types"'))
        contexts = self.expect(data.get("contexts"), list, "top level", '"contexts"')
        if not contexts:
            self.fail("top level", '"contexts" is empty')
        self.entity_types = set()
        for index, raw in enumerate(contexts):
            where = "contexts[%d]" % index
            self.expect(raw, dict, where, "a context")
            name = self.expect(raw.get("name"), str, where, '"name"')
            self.check_identifier(name, where, "context name")
            self.entity_types.add(name + "Entity")
        seen = set()
        for raw in contexts:
            context = self.read_context(raw, catalogue)
            if context.name in seen:
                self.fail('context "' + context.name + '"', "declared twice")
            seen.add(context.name)
            catalogue.contexts.append(context)
        self.check_generated_names(catalogue)
        return catalogue

    def check_identifier(self, name, where, what):
        if not IDENTIFIER.match(name):
            self.fail(where, what + ' "' + name + '" is not a C++ identifier')

    def read_types(self, raw_types):
        types = {}
        for name, description in raw_types.items():
            where = 'type "' + name + '"'
            self.expect(description, dict, where, "its description")
            self.only_keys(description, ("include", "declare", "pass"), where)
            if "include" in description and "declare" in description:
                self.fail(where, 'give either "include" or "declare", not both')
            if "declare" in description and description["declare"] not in ("class", "struct"):
                self.fail(where, '"declare" must be "class" or "struct"')
            if "include" in description:
                include = self.expect(description["include"], str, where, '"include"')
                if not (include.startswith("<") and include.endswith(">")) and "/" not in include:
                    self.fail(where, '"include" must be <system> or a path from src/, got "' + include + '"')
            pass_mode = description.get("pass", "value")
            if pass_mode not in PASS_MODES:
                self.fail(where, '"pass" must be one of ' + ", ".join(PASS_MODES) + ', got "%s"' % pass_mode)
            types[name] = description
        return types

    def read_context(self, raw, catalogue):
        name = raw["name"]
        where = 'context "' + name + '"'
        self.only_keys(raw, ("name", "components", "cleanupOrder"), where)
        context = Context(name)
        components = self.expect(raw.get("components"), list, where, '"components"')
        by_name = {}
        for index, raw_component in enumerate(components):
            component = self.read_component(raw_component, context, where + ": components[%d]" % index)
            if component.name in by_name:
                self.fail(where + ': component "' + component.name + '"', "declared twice")
            by_name[component.name] = component
            context.components.append(self.share(component, context, catalogue))

        for component in list(context.components):
            for kind in EVENT_KINDS:
                if kind in component.events:
                    context.events.append(EventMark(context, component, kind))
        for event in context.events:
            listener = Component(event.listener_component)
            if listener.name in by_name:
                self.fail(
                    where + ': component "' + event.component.name + '"',
                    'its %s listener component "%s" clashes with a declared component' % (event.kind, listener.name),
                )
            vector = Field("value", "std::vector<" + event.interface + "*>", "const-ref", {"<vector>"}, set(), None)
            listener.fields = [vector]
            listener.listener_for = event
            listener.contexts = [context.name]
            catalogue.classes[listener.name] = listener
            by_name[listener.name] = listener
            context.components.append(listener)

        order = self.expect(raw.get("cleanupOrder", []), list, where, '"cleanupOrder"')
        marked = [c.name for c in context.components if c.cleanup]
        for entry in order:
            self.expect(entry, str, where + ": cleanupOrder", "an entry")
            if entry not in by_name:
                self.fail(where + ": cleanupOrder", 'names unknown component "' + entry + '"')
            if not by_name[entry].cleanup:
                self.fail(where + ": cleanupOrder", 'component "' + entry + '" has no cleanup mark')
            if order.count(entry) > 1:
                self.fail(where + ": cleanupOrder", 'lists "' + entry + '" twice')
        for entry in marked:
            if entry not in order:
                self.fail(where + ': component "' + entry + '"', 'has a cleanup mark but is missing from "cleanupOrder"')
        context.cleanups = [CleanupSystem(context, by_name[entry]) for entry in order]
        return context

    def share(self, component, context, catalogue):
        """Components of the same name in several contexts are one class; marks stay per context."""
        existing = catalogue.classes.get(component.name)
        if existing is None:
            component.contexts = [context.name]
            catalogue.classes[component.name] = component
            return component
        if existing.listener_for is not None or existing.shape() != component.shape():
            self.fail(
                'context "' + context.name + '": component "' + component.name + '"',
                "is declared in " + " and ".join('"%s"' % c for c in existing.contexts)
                + " with other fields; a component shared by contexts must have the same fields everywhere",
            )
        existing.contexts.append(context.name)
        per_context = PerContext(existing, component)
        return per_context

    def read_component(self, raw, context, where):
        self.expect(raw, dict, where, "a component")
        name = self.expect(raw.get("name"), str, where, '"name"')
        self.check_identifier(name, where, "component name")
        if not name[0].isupper():
            self.fail(where, 'component name "' + name + '" must start with an upper-case letter')
        where = 'context "' + context.name + '": component "' + name + '"'
        self.only_keys(raw, ("name", "flag", "unique", "flagPrefix", "fields", "events", "cleanup"), where)
        component = Component(name)
        component.flag = self.expect(raw.get("flag", False), bool, where, '"flag"')
        component.unique = self.expect(raw.get("unique", False), bool, where, '"unique"')
        if "flagPrefix" in raw:
            if not component.flag:
                self.fail(where, '"flagPrefix" is only for flag components')
            prefix = self.expect(raw["flagPrefix"], str, where, '"flagPrefix"')
            if not re.match(r"^[a-z][A-Za-z0-9]*$", prefix):
                self.fail(where, '"flagPrefix" must be a lower-case word, got "' + prefix + '"')
            component.flag_prefix = prefix
        fields = self.expect(raw.get("fields", []), list, where, '"fields"')
        if component.flag and fields:
            self.fail(where, "a flag component has no fields")
        if not component.flag and not fields:
            self.fail(where, 'a component without fields must be marked "flag": true')
        for index, raw_field in enumerate(fields):
            field = self.read_field(raw_field, where + ": fields[%d]" % index, where)
            if any(f.name == field.name for f in component.fields):
                self.fail(where + ': field "' + field.name + '"', "declared twice")
            component.fields.append(field)
        events = self.expect(raw.get("events", []), list, where, '"events"')
        for event in events:
            if event not in EVENT_KINDS:
                self.fail(where, 'unknown event mark "%s" (known: %s)' % (event, ", ".join(EVENT_KINDS)))
            if events.count(event) > 1:
                self.fail(where, 'event mark "' + event + '" given twice')
        component.events = list(events)
        if "cleanup" in raw:
            cleanup = self.expect(raw["cleanup"], str, where, '"cleanup"')
            if cleanup not in CLEANUP_MODES:
                self.fail(where, 'unknown cleanup mode "%s" (known: %s)' % (cleanup, ", ".join(CLEANUP_MODES)))
            component.cleanup = cleanup
        indices = [f for f in component.fields if f.primary_index]
        if indices and len(component.fields) != 1:
            self.fail(where, "a primary index needs a component with exactly one field")
        return component

    def read_field(self, raw, where, component_where):
        self.expect(raw, dict, where, "a field")
        name = self.expect(raw.get("name"), str, where, '"name"')
        self.check_identifier(name, where, "field name")
        where = component_where + ': field "' + name + '"'
        self.only_keys(raw, ("name", "type", "primaryIndex"), where)
        if not name[0].islower():
            self.fail(where, "field names start with a lower-case letter")
        cpp_type = self.expect(raw.get("type"), str, where, '"type"').strip()
        if not cpp_type:
            self.fail(where, '"type" is empty')
        pass_mode, includes, declares = self.resolve_type(cpp_type, where)
        index = None
        if "primaryIndex" in raw:
            index = self.expect(raw["primaryIndex"], str, where, '"primaryIndex"')
            self.check_identifier(index, where, "primary index name")
        return Field(name, cpp_type, pass_mode, includes, declares, index)

    def resolve_type(self, cpp_type, where):
        tokens = TYPE_TOKEN.findall(cpp_type)
        includes, declares = set(), set()
        depth = 0
        for position, token in enumerate(tokens):
            following = tokens[position + 1] if position + 1 < len(tokens) else None
            if token == "<":
                depth += 1
            elif token == ">":
                depth -= 1
                if depth < 0:
                    self.fail(where, 'unbalanced "<>" in type "' + cpp_type + '"')
            elif token in (",", "*", "&", "(", ")"):
                pass
            elif token == "const" or token in BUILTIN_TYPES:
                pass
            elif token in self.entity_types:
                previous = tokens[position - 1] if position > 0 else None
                if following != "*" and not (previous == "<" and position >= 2 and tokens[position - 2] == "EntityRef"):
                    self.fail(where, 'type "%s": an entity is held as EntityRef<%s>, not by value' % (cpp_type, token))
                declares.add(("class", token))
            elif token in self.types:
                description = self.types[token]
                if "declare" in description:
                    if following != "*":
                        self.fail(
                            where,
                            'type "%s": "%s" is only declared, so it can be held by pointer only' % (cpp_type, token),
                        )
                    declares.add((description["declare"], token))
                elif "include" in description:
                    includes.add(description["include"])
            elif IDENTIFIER.match(token.replace("::", "_")):
                self.fail(where, 'unknown type name "%s" in "%s" (add it to "types")' % (token, cpp_type))
            else:
                self.fail(where, 'cannot read type "%s"' % cpp_type)
        if depth != 0:
            self.fail(where, 'unbalanced "<>" in type "' + cpp_type + '"')
        stripped = cpp_type[len("const "):] if cpp_type.startswith("const ") else cpp_type
        if cpp_type.endswith("*"):
            pass_mode = "value"
        elif stripped in BUILTIN_TYPES:
            pass_mode = "value"
        else:
            head = TYPE_TOKEN.findall(stripped)[0]
            pass_mode = self.types.get(head, {}).get("pass", "value")
        return pass_mode, includes, declares

    def check_generated_names(self, catalogue):
        classes = {}

        def claim(name, what):
            if name in classes:
                raise CatalogueError(self.path + ': generated name "%s" of %s clashes with %s' % (name, what, classes[name]))
            classes[name] = what

        for context in catalogue.contexts:
            for generated in (context.entity, context.context_class, context.lookup, context.matcher,
                              context.name + "EventSystems", context.name + "CleanupSystems"):
                claim(generated, 'context "' + context.name + '"')
            for event in context.events:
                claim(event.system, 'the %s event of "%s"' % (event.kind, event.component.name))
                claim(event.interface, 'the %s event of "%s"' % (event.kind, event.component.name))
            for cleanup in context.cleanups:
                claim(cleanup.name, 'the cleanup of "%s"' % cleanup.component.name)
            members = {}
            for component in context.components:
                for member in accessor_names(component):
                    if member in RESERVED_ENTITY_MEMBERS:
                        self.fail(
                            'context "' + context.name + '": component "' + component.name + '"',
                            'its accessor "%s" would hide Entity::%s' % (member, member),
                        )
                    if member in members and members[member] != component.name:
                        self.fail(
                            'context "' + context.name + '": component "' + component.name + '"',
                            'its accessor "%s" clashes with component "%s"' % (member, members[member]),
                        )
                    members[member] = component.name
        for component in catalogue.component_classes():
            claim(component.class_name, 'component "' + component.name + '"')
            if component.is_shared:
                claim(component.interface, 'shared component "' + component.name + '"')
        for name in self.types:
            if name in classes:
                raise CatalogueError(self.path + ': type "%s" clashes with the generated %s' % (name, classes[name]))


class PerContext:
    """A shared component as one context declares it: the class is shared, the marks are not."""

    def __init__(self, shared, declared):
        self._shared = shared
        self.unique = declared.unique
        self.events = declared.events
        self.cleanup = declared.cleanup
        self.fields = declared.fields

    def __getattr__(self, name):
        return getattr(self._shared, name)


def accessor_names(component):
    if component.flag:
        return [component.flag_accessor]
    names = [component.accessor, "has" + component.name, "Add" + component.name,
             "Replace" + component.name, "Remove" + component.name]
    return names


# ----------------------------------------------------------------------------------------------
# Formatting: the shapes clang-format gives the code below, so output needs no formatter.


def fits(line):
    return len(line) <= COLUMN_LIMIT


def comment(indent, text):
    return textwrap.wrap(text, COLUMN_LIMIT, initial_indent=indent + "// ", subsequent_indent=indent + "// ")


def call(indent, head, args, tail):
    """`head(args)tail`, broken the way clang-format breaks a call or declaration: arguments
    packed and aligned after the parenthesis, or packed on new lines after it when that takes
    fewer lines."""
    single = indent + head + "(" + ", ".join(args) + ")" + tail
    if fits(single) or not args:
        return [single]
    aligned = pack(indent + head + "(", " " * len(indent + head + "("), args, ")" + tail)
    continuation = indent + "    "
    packed = pack(continuation, continuation, args, ")" + tail)
    broken = [indent + head + "("] + packed if packed is not None else None
    if aligned is not None and (broken is None or len(aligned) <= len(broken)):
        return aligned
    if broken is None:
        raise CatalogueError("generated line too long to format: " + single.strip())
    return broken


def pack(first_prefix, prefix, args, tail):
    lines = []
    current = first_prefix
    fresh = True
    for position, arg in enumerate(args):
        last = position == len(args) - 1
        piece = arg + (tail if last else ",")
        candidate = current + ("" if fresh else " ") + piece
        if fits(candidate):
            current = candidate
            fresh = False
            continue
        if fresh:
            return None
        lines.append(current)
        current = prefix + piece
        fresh = False
        if not fits(current):
            return None
    lines.append(current)
    return lines


def inline_function(indent, signature, statement):
    """A member function defined in its class: on one line when it fits."""
    single = indent + signature + " { " + statement + " }"
    if fits(single):
        return [single]
    return [indent + signature + " {"] + statement_lines(indent + "    ", statement) + [indent + "}"]


def statement_lines(indent, statement):
    if fits(indent + statement):
        return [indent + statement]
    assignment = re.match(r"^([A-Za-z_][A-Za-z0-9_:<>*& ]*?) = (.*;)$", statement)
    if assignment and fits(indent + "    " + assignment.group(2)):
        return [indent + assignment.group(1) + " =", indent + "    " + assignment.group(2)]
    match = re.match(r"^(.*?[A-Za-z0-9_>])\((.*)\)(;)$", statement)
    if not match:
        raise CatalogueError("generated line too long to format: " + statement)
    head, args, tail = match.group(1), split_args(match.group(2)), match.group(3)
    return call(indent, head, args, tail)


def split_args(text):
    args, depth, current = [], 0, ""
    for char in text:
        if char in "(<{[":
            depth += 1
        elif char in ")>}]":
            depth -= 1
        if char == "," and depth == 0:
            args.append(current.strip())
            current = ""
        else:
            current += char
    if current.strip():
        args.append(current.strip())
    return args


def slot_list(indent, items):
    """One entry per line with its slot number, comments aligned as clang-format aligns them."""
    width = max(len(item) for item in items)
    return [indent + item.ljust(width) + " // %d" % slot for slot, item in enumerate(items)]


def include_block(includes):
    """Includes in clang-format's order: quoted before angled, each sorted."""
    quoted = sorted('#include "%s"' % i for i in includes if not i.startswith("<"))
    angled = sorted("#include %s" % i for i in includes if i.startswith("<"))
    lines = []
    if quoted:
        lines += quoted
    if angled:
        if lines:
            lines.append("")
        lines += angled
    return lines


def declarations(declares):
    return ["%s %s;" % (kind, name) for kind, name in sorted(declares, key=lambda d: d[1])]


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


# ----------------------------------------------------------------------------------------------
# Emitters. Each returns {path under Generated/: text}.


def emit_component(catalogue, component):
    includes = {"platform/ecs/IComponent.h"}
    declares = set()
    for field in component.fields:
        includes |= field.includes
        declares |= field.declares
    if component.listener_for:
        declares.add(("class", component.listener_for.interface))
    source = SourceFile(catalogue.namespace, includes, pragma_once=True)
    body = source.body
    body += declarations(declares)
    if declares:
        body.append("")
    if component.listener_for:
        event = component.listener_for
        body.append("// The %s listeners registered on an entity, in registration order." % event.interface)
    if not component.fields:
        body.append("struct %s final : IComponent {};" % component.class_name)
    else:
        body.append("struct %s final : IComponent {" % component.class_name)
        for field in component.fields:
            body.append("    " + field.member())
        body.append("};")
    return {component_header(component)[len(INCLUDE_ROOT) + 1:]: source.render()}


def callback_params(event):
    params = [event.context.entity + "& entity"]
    params += [field.param(field.name) if field.pass_mode != "move" else "const %s& %s" % (field.type, field.name)
               for field in event.fields]
    return params


def emit_listener(catalogue, event):
    includes = set()
    declares = {("class", event.context.entity)}
    for field in event.fields:
        includes |= field.includes
        declares |= field.declares
    source = SourceFile(catalogue.namespace, includes, pragma_once=True)
    body = source.body
    body += declarations(declares) + [""]
    heard = {
        "Any+": "any %s entity gains or replaces %s" % (event.context.name, event.component.name),
        "Any-": "any %s entity loses %s" % (event.context.name, event.component.name),
        "Self+": "the entity it is registered on gains or replaces %s" % event.component.name,
        "Self-": "the entity it is registered on loses %s" % event.component.name,
    }[event.kind]
    body.append("// Called once per rendered frame when " + heard + ".")
    body.append("class %s {" % event.interface)
    body.append("public:")
    body += call("    ", "virtual void " + event.callback, callback_params(event), " = 0;")
    body.append("")
    body.append("protected:")
    body.append("    ~%s() = default;" % event.interface)
    body.append("};")
    return {listener_header(event)[len(INCLUDE_ROOT) + 1:]: source.render()}


def data_params(component):
    return [field.param() for field in component.fields]


def emit_interface(catalogue, component):
    source = SourceFile(catalogue.namespace, {component_header(component)}, pragma_once=True)
    body = source.body
    contexts = ", ".join(component.contexts)
    body.append("// What every entity type carrying %s offers (%s)." % (component.name, contexts))
    body.append("class %s {" % component.interface)
    body.append("public:")
    if component.flag:
        body.append("    virtual bool %s() const = 0;" % component.flag_accessor)
        body.append("    virtual void %s(bool value) = 0;" % component.flag_accessor)
    else:
        body.append("    virtual %s& %s() const = 0;" % (component.class_name, component.accessor))
        body.append("    virtual bool has%s() const = 0;" % component.name)
        body += call("    ", "virtual void Add" + component.name, data_params(component), " = 0;")
        body += call("    ", "virtual void Replace" + component.name, data_params(component), " = 0;")
        body.append("    virtual void Remove%s() = 0;" % component.name)
    body.append("")
    body.append("protected:")
    body.append("    ~%s() = default;" % component.interface)
    body.append("};")
    return {interface_header(component)[len(INCLUDE_ROOT) + 1:]: source.render()}


def emit_lookup(catalogue, context):
    header = SourceFile(catalogue.namespace, {"<string>", "<vector>"}, pragma_once=True)
    body = header.body
    body.append("// The component slots of the %s context." % context.name)
    body.append("struct %s {" % context.lookup)
    for slot, component in enumerate(context.components):
        body.append("    static constexpr int %s = %d;" % (component.name, slot))
    body.append("")
    body.append("    static constexpr int TotalComponents = %d;" % len(context.components))
    body.append("")
    body.append('    // "GameState", in slot order.')
    body.append("    static const std::vector<std::string>& componentNames();")
    body.append('    // "%s.GameStateComponent", in slot order.' % catalogue.namespace)
    body.append("    static const std::vector<std::string>& componentTypes();")
    body.append("};")

    own = context_file(context, context.lookup, ".h")
    source = SourceFile(catalogue.namespace, (), own_header=own)
    body = source.body
    body.append("const std::vector<std::string>& %s::componentNames() {" % context.lookup)
    body.append("    static const std::vector<std::string> names = {")
    body += slot_list("        ", ['"%s",' % component.name for component in context.components])
    body.append("    };")
    body.append("    return names;")
    body.append("}")
    body.append("")
    body.append("const std::vector<std::string>& %s::componentTypes() {" % context.lookup)
    body.append("    static const std::vector<std::string> types = {")
    body += slot_list("        ", ['"%s.%s",' % (catalogue.namespace, c.class_name) for c in context.components])
    body.append("    };")
    body.append("    return types;")
    body.append("}")
    folder = context.name + "/" + context.lookup
    return {folder + ".h": header.render(), folder + ".cpp": source.render()}


def emit_entity(catalogue, context):
    entity = context.entity
    lookup = context.lookup
    includes = {"platform/ecs/Entity.h", context_file(context, lookup, ".h")}
    shared = [c for c in context.components if c.is_shared]
    for component in context.components:
        includes.add(component_header(component))
    for component in shared:
        includes.add(interface_header(component))
    header = SourceFile(catalogue.namespace, includes, pragma_once=True)
    body = header.body
    bases = ["public Entity"] + ["public " + c.interface for c in shared]
    body.append("// An entity of the %s context, with the accessors of every component it can carry." % context.name)
    opening = "class %s final : %s {" % (entity, ", ".join(bases))
    if fits(opening):
        body.append(opening)
    else:
        first = "class %s final : " % entity
        body.append(first + bases[0] + ",")
        for position, base in enumerate(bases[1:]):
            last = position == len(bases) - 2
            body.append(" " * len(first) + base + (" {" if last else ","))
    body.append("public:")

    definitions = []
    for component in context.components:
        index = "%s::%s" % (lookup, component.name)
        override = " override" if component.is_shared else ""
        body.append("    // " + component.name)
        if component.flag:
            accessor = component.flag_accessor
            body += inline_function(
                "    ", "bool %s() const%s" % (accessor, override), "return HasComponent(%s);" % index
            )
            body.append("    void %s(bool value)%s;" % (accessor, override))
            definitions += [
                "void %s::%s(bool value) {" % (entity, accessor),
                "    if (value != %s()) {" % accessor,
                "        if (value) {",
            ]
            definitions += statement_lines("            ", "AddComponent(%s, SharedFlag(%s));" % (index, index))
            definitions += [
                "        } else {",
                "            RemoveComponent(%s);" % index,
                "        }",
                "    }",
                "}",
                "",
            ]
        else:
            body += inline_function(
                "    ",
                "%s& %s() const%s" % (component.class_name, component.accessor, override),
                "return Get<%s>(%s);" % (component.class_name, index),
            )
            body += inline_function(
                "    ", "bool has%s() const%s" % (component.name, override), "return HasComponent(%s);" % index
            )
            params = data_params(component)
            body += call("    ", "void Add" + component.name, params, override + ";")
            body += call("    ", "void Replace" + component.name, params, override + ";")
            body.append("    void Remove%s()%s;" % (component.name, override))
            for verb, framework_call in (("Add", "AddComponent"), ("Replace", "ReplaceComponent")):
                definitions += call("", "void %s::%s%s" % (entity, verb, component.name), params, " {")
                definitions += statement_lines(
                    "    ", "auto* component = CreateComponent<%s>(%s);" % (component.class_name, index)
                )
                for field in component.fields:
                    definitions.append(
                        "    component->%s = %s;" % (field.name, field.assign_from(field.param_name))
                    )
                definitions.append("    %s(%s, component);" % (framework_call, index))
                definitions += ["}", ""]
            definitions += [
                "void %s::Remove%s() {" % (entity, component.name),
                "    RemoveComponent(%s);" % index,
                "}",
                "",
            ]
        if component.listener_for:
            event = component.listener_for
            listener_type = event.interface + "*"
            vector = "std::vector<%s>" % listener_type
            body.append("    void Add%s(%s value);" % (component.name, listener_type))
            body += call(
                "    ", "void Remove" + component.name, [listener_type + " value", "bool removeComponentWhenEmpty"], ";"
            )
            definitions += [
                "void %s::Add%s(%s value) {" % (entity, component.name, listener_type),
                "    %s listeners;" % vector,
                "    if (has%s()) {" % component.name,
                "        listeners = %s().value;" % component.accessor,
                "    }",
                "    listeners.push_back(value);",
                "    Replace%s(listeners);" % component.name,
                "}",
                "",
            ]
            definitions += call(
                "",
                "void %s::Remove%s" % (entity, component.name),
                [listener_type + " value", "bool removeComponentWhenEmpty"],
                " {",
            )
            definitions += [
                "    %s listeners = %s().value;" % (vector, component.accessor),
                "    auto found = std::find(listeners.begin(), listeners.end(), value);",
                "    if (found != listeners.end()) {",
                "        listeners.erase(found);",
                "    }",
                "    if (removeComponentWhenEmpty && listeners.empty()) {",
                "        Remove%s();" % component.name,
                "    } else {",
                "        Replace%s(listeners);" % component.name,
                "    }",
                "}",
                "",
            ]
        body.append("")
    body += [
        "private:",
        "    template <class TComponent>",
        "    TComponent& Get(int index) const {",
        "        return *static_cast<TComponent*>(GetComponent(index));",
        "    }",
        "};",
    ]

    own = context_file(context, entity, ".h")
    source = SourceFile(catalogue.namespace, {"<algorithm>", "<utility>"}, own_header=own)
    source.body = definitions
    folder = context.name + "/" + entity
    return {folder + ".h": header.render(), folder + ".cpp": source.render()}


def emit_matcher(catalogue, context):
    header = SourceFile(catalogue.namespace, {"platform/ecs/Matcher.h", "<initializer_list>"}, pragma_once=True)
    body = header.body
    body.append("// One cached all-of matcher per component of the %s context, named after it." % context.name)
    body.append("class %s {" % context.matcher)
    body.append("public:")
    for component in context.components:
        body.append("    static const Matcher& %s();" % component.name)
    body.append("")
    for verb in ("AllOf", "AnyOf"):
        body.append("    static Matcher %s(std::initializer_list<int> indices);" % verb)
        body.append("    static Matcher %s(std::initializer_list<Matcher> matchers);" % verb)
    body.append("};")

    own = context_file(context, context.matcher, ".h")
    source = SourceFile(catalogue.namespace, {context_file(context, context.lookup, ".h")}, own_header=own)
    body = source.body
    body += [
        "namespace {",
        "Matcher Named(Matcher matcher) {",
        "    matcher.SetComponentNames(&%s::componentNames());" % context.lookup,
        "    return matcher;",
        "}",
        "} // namespace",
        "",
    ]
    for component in context.components:
        body.append("const Matcher& %s::%s() {" % (context.matcher, component.name))
        body += statement_lines(
            "    ", "static const Matcher matcher = Named(Matcher::AllOf({%s::%s}));" % (context.lookup, component.name)
        )
        body.append("    return matcher;")
        body.append("}")
        body.append("")
    for verb in ("AllOf", "AnyOf"):
        for kind, name in (("int", "indices"), ("Matcher", "matchers")):
            body.append("Matcher %s::%s(std::initializer_list<%s> %s) {" % (context.matcher, verb, kind, name))
            body.append("    return Named(Matcher::%s(%s));" % (verb, name))
            body.append("}")
            body.append("")
    folder = context.name + "/" + context.matcher
    return {folder + ".h": header.render(), folder + ".cpp": source.render()}


def unique_components(context):
    return [c for c in context.components if c.unique]


def emit_context(catalogue, context):
    entity = context.entity
    includes = {
        "platform/ecs/Context.h",
        context_file(context, entity, ".h"),
        context_file(context, context.matcher, ".h"),
        path_of("IContext.h"),
    }
    indices = list(context.indices())
    if indices:
        includes.add("platform/ecs/EntityIndex.h")
    header = SourceFile(catalogue.namespace, includes, pragma_once=True)
    body = header.body
    body.append("// The %s context, with the accessors of its unique components and its index lookups." % context.name)
    body.append("class %s final : public Context<%s>, public IContext {" % (context.context_class, entity))
    body.append("public:")
    for component, field in indices:
        body.append('    static constexpr const char* k%sIndex = "%s";' % (field.primary_index, field.primary_index))
    if indices:
        body.append("")
    body.append("    %s();" % context.context_class)
    body.append("")
    body.append("    const ContextInfo& contextInfo() const override { return Context::contextInfo(); }")
    body.append("    int count() const override { return Context::count(); }")
    body.append("    int creationIndex() const override { return Context::creationIndex(); }")
    body.append("    void DestroyAllEntities() override { Context::DestroyAllEntities(); }")
    body.append("    void Reset() override { Context::Reset(); }")
    body.append("")

    definitions = []
    for component in unique_components(context):
        index = "%s::%s" % (context.lookup, component.name)
        holder = lower_first(component.name) + "Entity"
        matcher = "%s::%s()" % (context.matcher, component.name)
        body.append("    // " + component.name)
        body.append("    %s* %s();" % (entity, holder))
        definitions += [
            "%s* %s::%s() {" % (entity, context.context_class, holder),
            "    return GetGroup(%s).GetSingleEntity();" % matcher,
            "}",
            "",
        ]
        if component.flag:
            accessor = component.flag_accessor
            body.append("    bool %s();" % accessor)
            body.append("    void %s(bool value);" % accessor)
            definitions += [
                "bool %s::%s() {" % (context.context_class, accessor),
                "    return %s() != nullptr;" % holder,
                "}",
                "",
                "void %s::%s(bool value) {" % (context.context_class, accessor),
                "    %s* entity = %s();" % (entity, holder),
                "    if (value && entity == nullptr) {",
                "        CreateEntity()->%s(true);" % accessor,
                "    } else if (!value && entity != nullptr) {",
                "        entity->Destroy();",
                "    }",
                "}",
                "",
            ]
        else:
            params = data_params(component)
            args = [field.assign_from(field.param_name) for field in component.fields]
            body.append("    %s& %s();" % (component.class_name, component.accessor))
            body.append("    bool has%s();" % component.name)
            body += call("    ", "%s* Set%s" % (entity, component.name), params, ";")
            body += call("    ", "void Replace" + component.name, params, ";")
            body.append("    void Remove%s();" % component.name)
            definitions += [
                "%s& %s::%s() {" % (component.class_name, context.context_class, component.accessor),
                "    %s* entity = %s();" % (entity, holder),
                "    if (entity == nullptr) {",
            ]
            definitions += statement_lines(
                "        ", 'throw UniqueComponentMissingError(contextInfo(), %s, "get");' % index
            )
            definitions += [
                "    }",
                "    return entity->%s();" % component.accessor,
                "}",
                "",
                "bool %s::has%s() {" % (context.context_class, component.name),
                "    return %s() != nullptr;" % holder,
                "}",
                "",
            ]
            definitions += call("", "%s* %s::Set%s" % (entity, context.context_class, component.name), params, " {")
            definitions.append("    if (has%s()) {" % component.name)
            definitions += statement_lines("        ", "throw UniqueComponentAlreadySetError(contextInfo(), %s);" % index)
            definitions += ["    }", "    %s* entity = CreateEntity();" % entity]
            definitions += statement_lines("    ", "entity->Add%s(%s);" % (component.name, ", ".join(args)))
            definitions += ["    return entity;", "}", ""]
            definitions += call("", "void %s::Replace%s" % (context.context_class, component.name), params, " {")
            definitions += [
                "    %s* entity = %s();" % (entity, holder),
                "    if (entity == nullptr) {",
            ]
            definitions += statement_lines("        ", "Set%s(%s);" % (component.name, ", ".join(args)))
            definitions += ["    } else {"]
            definitions += statement_lines("        ", "entity->Replace%s(%s);" % (component.name, ", ".join(args)))
            definitions += ["    }", "}", ""]
            definitions += [
                "void %s::Remove%s() {" % (context.context_class, component.name),
                "    %s* entity = %s();" % (entity, holder),
                "    if (entity == nullptr) {",
            ]
            definitions += statement_lines(
                "        ", 'throw UniqueComponentMissingError(contextInfo(), %s, "remove");' % index
            )
            definitions += ["    }", "    entity->Destroy();", "}", ""]
        body.append("")

    for component, field in indices:
        body.append("    // The entity whose %s.%s is the key, or nullptr." % (component.name, field.name))
        body.append("    %s* GetEntityWith%s(%s);" % (entity, component.name, field.param(field.name)))
    if indices:
        body.append("")
    for component, field in indices:
        alias = "%sEntityIndex" % field.primary_index
        body.append("    using %s = PrimaryEntityIndex<%s, %s>;" % (alias, entity, field.type))
    if indices:
        body.append("")
    body.append("private:")
    if indices:
        for component, field in indices:
            alias = "%sEntityIndex" % field.primary_index
            body.append("    %s* _%sIndex = nullptr;" % (alias, lower_first(field.primary_index)))
        body.append("")
    body.append("    static ContextInfo MakeContextInfo();")
    body.append("};")

    for component, field in indices:
        alias = "%sEntityIndex" % field.primary_index
        member = "_%sIndex" % lower_first(field.primary_index)
        definitions += [
            "%s* %s::GetEntityWith%s(%s) {" % (entity, context.context_class, component.name, field.param(field.name)),
            "    if (%s == nullptr) {" % member,
        ]
        definitions += statement_lines(
            "        ", "%s = &static_cast<%s&>(GetEntityIndex(k%sIndex));" % (member, alias, field.primary_index)
        )
        definitions += [
            "    }",
            "    return %s->GetEntity(%s);" % (member, field.name),
            "}",
            "",
        ]

    own = context_file(context, context.context_class, ".h")
    cpp_includes = {
        context_file(context, context.matcher, ".h"),
        path_of("UniqueComponentErrors.h"),
        "<memory>",
    }
    source = SourceFile(catalogue.namespace, cpp_includes, own_header=own)
    ctor = [
        "ContextInfo %s::MakeContextInfo() {" % context.context_class,
        '    return {"%s", %s::componentNames(), %s::componentTypes()};' % (context.name, context.lookup, context.lookup),
        "}",
        "",
    ]
    start = "%s::%s() : Context(%s::TotalComponents, 0, MakeContextInfo()) {" % (
        context.context_class, context.context_class, context.lookup)
    if not fits(start):
        raise CatalogueError("constructor line too long for context " + context.name)
    ctor.append(start)
    ctor.append("    // Flags share one instance per context.")
    for component in context.components:
        if component.flag:
            ctor += statement_lines(
                "    ",
                "RegisterSharedFlag(%s::%s, std::make_unique<%s>());"
                % (context.lookup, component.name, component.class_name),
            )
    ctor += ["}", ""]
    source.body = ctor + definitions
    folder = context.name + "/" + context.context_class
    return {folder + ".h": header.render(), folder + ".cpp": source.render()}


def emit_icontext(catalogue):
    source = SourceFile(catalogue.namespace, {"platform/ecs/ContextInfo.h"}, pragma_once=True)
    source.body += [
        "// What every context offers without its entity type, for code that walks all contexts.",
        "class IContext {",
        "public:",
        "    virtual const ContextInfo& contextInfo() const = 0;",
        "    virtual int count() const = 0;",
        "    virtual int creationIndex() const = 0;",
        "    virtual void DestroyAllEntities() = 0;",
        "    // Destroys every entity and starts creation indices again.",
        "    virtual void Reset() = 0;",
        "",
        "protected:",
        "    ~IContext() = default;",
        "};",
    ]
    return {"IContext.h": source.render()}


def emit_errors(catalogue):
    header = SourceFile(catalogue.namespace, {"platform/ecs/ContextInfo.h", "platform/ecs/EcsException.h"},
                        pragma_once=True)
    header.body += [
        "// A unique component set through the context while an entity already holds it.",
        "EcsException UniqueComponentAlreadySetError(const ContextInfo& context, int index);",
        "// A unique component read or removed through the context while no entity holds it.",
        "EcsException UniqueComponentMissingError(const ContextInfo& context, int index, const char* action);",
    ]
    source = SourceFile(catalogue.namespace, {"<string>"}, own_header=path_of("UniqueComponentErrors.h"))
    source.body += [
        "namespace {",
        "std::string HolderName(const std::string& component) {",
        "    std::string holder = component + \"Entity\";",
        "    holder[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(holder[0])));",
        "    return holder;",
        "}",
        "} // namespace",
        "",
        "EcsException UniqueComponentAlreadySetError(const ContextInfo& context, int index) {",
        "    const std::string& name = context.componentNames[index];",
        "    const std::string& type = context.componentTypes[index];",
        '    return EcsException("Could not set " + name + "!\\n" + context.name + " already has an entity with " +',
        '                            type + "!",',
        '                        "You should check if the context already has a " + HolderName(name) +',
        '                            " before setting it or use context.Replace" + name + "().");',
        "}",
        "",
        "EcsException UniqueComponentMissingError(const ContextInfo& context, int index, const char* action) {",
        "    const std::string& name = context.componentNames[index];",
        '    return EcsException(std::string("Could not ") + action + " " + name + "!\\n" + context.name +',
        '                            " has no entity with " + context.componentTypes[index] + "!",',
        '                        "You should check context.has" + name + "() before you " + action + " it.");',
        "}",
    ]
    source.includes.add("<cctype>")
    return {"UniqueComponentErrors.h": header.render(), "UniqueComponentErrors.cpp": source.render()}


def event_system_class(event):
    context = event.context
    entity = context.entity
    component = event.component
    matcher = "%s::%s()" % (context.matcher, component.name)
    trigger = "Added" if event.is_added else "Removed"
    listener = event.listener_component
    lines = []
    what = {
        "Any+": "each %s entity that gained or replaced %s" % (context.name, component.name),
        "Any-": "each %s entity that lost %s" % (context.name, component.name),
        "Self+": "each %s entity that gained or replaced %s" % (context.name, component.name),
        "Self-": "each %s entity that lost %s" % (context.name, component.name),
    }[event.kind]
    whose = "every registered" if event.is_any else "the entity's own"
    lines += comment("", "Calls %s %s for %s since the last pass." % (whose, event.interface, what))
    lines.append("class %s final : public ReactiveSystem<%s> {" % (event.system, entity))
    lines.append("public:")
    lines.append("    explicit %s(Contexts& contexts)" % event.system)
    collector = "ReactiveSystem(contexts.%s->CreateCollector(%s.%s()))" % (context.member, matcher, trigger)
    initializers = [collector]
    if event.fields:
        initializers.append("_context(*contexts.%s)" % context.member)
    if event.is_any:
        initializers.append("_carriers(contexts.%s->GetGroup(%s::%s()))" % (context.member, context.matcher, listener))
    # clang-format lays out the initializers up to the "{", then adds the "}" if it still fits.
    packed = pack("        : ", "          ", initializers, " {")
    if packed is None:
        raise CatalogueError("event system line too long: " + collector)
    if fits(packed[-1] + "}"):
        packed[-1] += "}"
    else:
        packed.append("    }")
    lines += packed
    lines.append("")
    lines.append("protected:")
    has = "entity.%s()" % (component.flag_accessor if component.flag else "has" + component.name)
    if event.kind == "Any+":
        condition = has
    elif event.kind == "Any-":
        condition = "!" + has
    elif event.kind == "Self+":
        condition = "%s && entity.has%s()" % (has, listener)
    else:
        condition = "!%s && entity.has%s()" % (has, listener)
    lines += inline_function("    ", "bool Filter(%s& entity) override" % entity, "return %s;" % condition)
    lines.append("")
    lines.append("    void Execute(std::span<%s* const> entities) override {" % entity)
    lines.append("        for (%s* entity : entities) {" % entity)
    # A listener of an earlier entity may have changed this one since the filter ran.
    lines.append("            if (!Filter(*entity)) {")
    lines.append("                continue;")
    lines.append("            }")
    args = ["*entity"] + ["component." + field.name for field in event.fields]
    if event.fields:
        lines.append("            const %s& component = entity->%s();" % (component.class_name, component.accessor))
        lines.append("            // A listener may replace the component; held, its instance keeps the values every")
        lines.append("            // listener of this change hears.")
        lines.append("            ComponentHold<%s> hold(_context, &component);" % entity)
    if event.is_any:
        lines.append("            CopyCarriers(_carriers, _carrierBuffer);")
        lines.append("            for (const ListenerCarrier<%s>& carrier : _carrierBuffer) {" % entity)
        lines.append("                if (!carrier.IsLive() || !carrier.entity->has%s()) {" % listener)
        lines.append("                    continue;")
        lines.append("                }")
        lines.append("                const auto& listeners = carrier.entity->%s().value;" % lower_first(listener))
        lines.append("                _listenerBuffer.assign(listeners.begin(), listeners.end());")
        lines.append("                for (%s* listener : _listenerBuffer) {" % event.interface)
        lines += call("                    ", "listener->" + event.callback, args, ";")
        lines.append("                }")
        lines.append("            }")
    else:
        lines.append("            const auto& listeners = entity->%s().value;" % lower_first(listener))
        lines.append("            _listenerBuffer.assign(listeners.begin(), listeners.end());")
        lines.append("            for (%s* listener : _listenerBuffer) {" % event.interface)
        lines += call("                ", "listener->" + event.callback, args, ";")
        lines.append("            }")
    lines.append("        }")
    lines.append("    }")
    lines.append("")
    lines.append("private:")
    if event.fields:
        lines.append("    Context<%s>& _context;" % entity)
    if event.is_any:
        lines.append("    Group<%s>& _carriers;" % entity)
        lines.append("    std::vector<ListenerCarrier<%s>> _carrierBuffer;" % entity)
    lines.append("    std::vector<%s*> _listenerBuffer;" % event.interface)
    lines.append("};")
    lines.append("")
    return lines


def emit_event_systems(catalogue, context):
    name = context.name + "EventSystems"
    header = SourceFile(catalogue.namespace, {"platform/ecs/Feature.h"}, pragma_once=True)
    header.body += ["class Contexts;", ""]
    header.body.append(
        "// The %d event systems of the %s context, in delivery order: each calls the listeners of one"
        % (len(context.events), context.name)
    )
    header.body.append("// event mark once per pass. Run once per rendered frame.")
    header.body.append("class %s final : public Feature {" % name)
    header.body.append("public:")
    header.body.append("    explicit %s(Contexts& contexts);" % name)
    header.body.append("};")

    own = context_file(context, name, ".h")
    includes = {path_of("Contexts.h"), path_of("EventSystemSupport.h"), "platform/ecs/ReactiveSystem.h",
                "<span>", "<vector>"}
    if any(event.fields for event in context.events):
        includes.add("platform/ecs/Context.h")
    for event in context.events:
        includes.add(listener_header(event))
    source = SourceFile(catalogue.namespace, includes, own_header=own)
    for event in context.events:
        source.body += event_system_class(event)
    source.body.append('%s::%s(Contexts& contexts) : Feature("%s") {' % (name, name, name))
    for event in context.events:
        source.body.append("    Add<%s>(contexts);" % event.system)
    source.body.append("}")
    folder = context.name + "/" + name
    return {folder + ".h": header.render(), folder + ".cpp": source.render()}


def emit_event_support(catalogue):
    source = SourceFile(catalogue.namespace, {"platform/ecs/Group.h", "<vector>"}, pragma_once=True)
    source.body += [
        "// An entity that carries listeners, as it was when a change started to be delivered. A listener",
        "// may destroy another carrier (or let its entity be reused) before that carrier's turn comes.",
        "template <class TEntity>",
        "struct ListenerCarrier {",
        "    TEntity* entity;",
        "    unsigned generation;",
        "",
        "    bool IsLive() const { return entity->isEnabled() && entity->generation() == generation; }",
        "};",
        "",
        "template <class TEntity>",
        "void CopyCarriers(Group<TEntity>& group, std::vector<ListenerCarrier<TEntity>>& buffer) {",
        "    buffer.clear();",
        "    for (TEntity* entity : group.GetEntities()) {",
        "        buffer.push_back({entity, entity->generation()});",
        "    }",
        "}",
    ]
    return {"EventSystemSupport.h": source.render()}


def emit_cleanup_systems(catalogue, context):
    name = context.name + "CleanupSystems"
    header = SourceFile(catalogue.namespace, {"platform/ecs/Feature.h"}, pragma_once=True)
    header.body += ["class Contexts;", ""]
    header.body.append(
        "// Destroys the %s context's one-pass entities and removes its one-pass components, in the" % context.name
    )
    header.body.append("// cleanup phase of the pass it runs in.")
    header.body.append("class %s final : public Feature {" % name)
    header.body.append("public:")
    header.body.append("    explicit %s(Contexts& contexts);" % name)
    header.body.append("};")

    own = context_file(context, name, ".h")
    source = SourceFile(catalogue.namespace, {path_of("Contexts.h"), "platform/ecs/CleanupSystems.h"},
                        own_header=own)
    entity = context.entity
    for cleanup in context.cleanups:
        component = cleanup.component
        group = "contexts.%s->GetGroup(%s::%s())" % (context.member, context.matcher, component.name)
        if cleanup.mode == "destroy":
            comment = "// Destroys every %s entity holding %s." % (context.name, component.name)
            base = "DestroyEntitiesCleanupSystem<%s>" % entity
            init = "DestroyEntitiesCleanupSystem(%s)" % group
        else:
            comment = "// Removes %s from every %s entity holding it." % (component.name, context.name)
            base = "RemoveComponentCleanupSystem<%s>" % entity
            init = "RemoveComponentCleanupSystem(%s, %s::%s)" % (group, context.lookup, component.name)
            if len("        : " + init + " {}") > 110:
                opening = "RemoveComponentCleanupSystem("
                init = [opening + group + ",",
                        " " * (10 + len(opening)) + "%s::%s)" % (context.lookup, component.name)]
        body = source.body
        body.append(comment)
        body.append("class %s final : public %s {" % (cleanup.name, base))
        body.append("public:")
        body.append("    explicit %s(Contexts& contexts)" % cleanup.name)
        if isinstance(init, list):
            body.append("        : " + init[0])
            body.append(init[1] + " {}")
        else:
            body.append("        : " + init + " {}")
        body.append("};")
        body.append("")
    if context.cleanups:
        source.body.append('%s::%s(Contexts& contexts) : Feature("%s") {' % (name, name, name))
        for cleanup in context.cleanups:
            source.body.append("    Add<%s>(contexts);" % cleanup.name)
        source.body.append("}")
    else:
        source.body.append('%s::%s(Contexts&) : Feature("%s") {}' % (name, name, name))
    folder = context.name + "/" + name
    return {folder + ".h": header.render(), folder + ".cpp": source.render()}


def index_key_function(context, component, field):
    return "%s%sKey" % (context.name, field.primary_index)


def emit_contexts(catalogue):
    includes = {context_file(c, c.context_class, ".h") for c in catalogue.contexts}
    includes |= {"<array>", "<memory>"}
    header = SourceFile(catalogue.namespace, includes, pragma_once=True)
    body = header.body
    names = ", ".join(c.member for c in catalogue.contexts)
    body.append("// The contexts of the game (%s), made together, with their entity indices." % names)
    body.append("class Contexts {")
    body.append("public:")
    body.append("    Contexts();")
    body.append("    Contexts(const Contexts&) = delete;")
    body.append("    Contexts& operator=(const Contexts&) = delete;")
    body.append("")
    body.append("    // The one instance the game runs on, made on first use.")
    body.append("    static Contexts& sharedInstance();")
    body.append("")
    body.append("    // %s, in this order." % names)
    body.append("    std::array<IContext*, %d> allContexts() const;" % len(catalogue.contexts))
    body.append("")
    for context in catalogue.contexts:
        body.append("    std::unique_ptr<%s> %s;" % (context.context_class, context.member))
    body.append("")
    body.append("private:")
    body.append("    void InitializeEntityIndices();")
    body.append("};")

    source_includes = {"platform/ecs/EntityIndex.h", "<memory>", "<utility>"}
    for context in catalogue.contexts:
        if list(context.indices()):
            source_includes.add(context_file(context, context.matcher, ".h"))
    source = SourceFile(catalogue.namespace, source_includes, own_header=path_of("Contexts.h"))
    body = source.body
    key_functions = []
    for context in catalogue.contexts:
        for component, field in context.indices():
            key_functions += call(
                "",
                "%s %s" % (field.type, index_key_function(context, component, field)),
                ["%s& entity" % context.entity, "IComponent* component"],
                " {",
            )
            key_functions.append("    // Removals and replacements pass the component that is going away.")
            key_functions += [
                "    if (component != nullptr) {",
                "        return static_cast<%s*>(component)->%s;" % (component.class_name, field.name),
                "    }",
                "    return entity.%s().%s;" % (component.accessor, field.name),
                "}",
                "",
            ]
    if key_functions:
        body += ["namespace {"] + key_functions[:-1] + ["} // namespace", ""]
    members = [
        "%s(std::make_unique<%s>())" % (c.member, c.context_class) for c in catalogue.contexts
    ]
    start = "Contexts::Contexts()"
    body.append(start)
    init = pack("    : ", "      ", members, " {")
    body += init
    body.append("    InitializeEntityIndices();")
    body.append("}")
    body.append("")
    body.append("Contexts& Contexts::sharedInstance() {")
    body.append("    static Contexts instance;")
    body.append("    return instance;")
    body.append("}")
    body.append("")
    body.append("std::array<IContext*, %d> Contexts::allContexts() const {" % len(catalogue.contexts))
    body.append("    return {%s};" % ", ".join(c.member + ".get()" for c in catalogue.contexts))
    body.append("}")
    body.append("")
    body.append("void Contexts::InitializeEntityIndices() {")
    first = True
    for context in catalogue.contexts:
        for component, field in context.indices():
            if not first:
                body.append("")
            first = False
            index_type = "%s::%sEntityIndex" % (context.context_class, field.primary_index)
            group = "%sGroup" % lower_first(context.name + component.name)
            index = "%sIndex" % lower_first(context.name + field.primary_index)
            body.append(
                "    auto& %s = %s->GetGroup(%s::%s());" % (group, context.member, context.matcher, component.name)
            )
            body += statement_lines(
                "    ",
                "auto %s = std::make_unique<%s>(%s::k%sIndex, %s, &%s);"
                % (index, index_type, context.context_class, field.primary_index, group,
                   index_key_function(context, component, field)),
            )
            body.append("    %s->AddEntityIndex(std::move(%s));" % (context.member, index))
    body.append("}")
    return {"Contexts.h": header.render(), "Contexts.cpp": source.render()}


def generate(catalogue):
    files = {}
    for component in catalogue.component_classes():
        files.update(emit_component(catalogue, component))
        if component.is_shared:
            files.update(emit_interface(catalogue, component))
    for event in catalogue.events():
        files.update(emit_listener(catalogue, event))
    for context in catalogue.contexts:
        files.update(emit_lookup(catalogue, context))
        files.update(emit_entity(catalogue, context))
        files.update(emit_matcher(catalogue, context))
        files.update(emit_context(catalogue, context))
        files.update(emit_event_systems(catalogue, context))
        files.update(emit_cleanup_systems(catalogue, context))
    files.update(emit_icontext(catalogue))
    files.update(emit_errors(catalogue))
    files.update(emit_event_support(catalogue))
    files.update(emit_contexts(catalogue))
    return files


# ----------------------------------------------------------------------------------------------
# Command line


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


if __name__ == "__main__":
    sys.exit(main())
