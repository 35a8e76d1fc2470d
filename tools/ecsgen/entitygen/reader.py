"""Reading and checking the catalogue."""

import json
import re

from . import layout
from .model import CLEANUP_MODES, EVENT_KINDS, PASS_MODES, Catalogue, CatalogueError, Component, Context, Field, PerContext
from .names import check_generated_names

BUILTIN_TYPES = {"bool", "int", "float", "double", "unsigned", "char", "long", "short", "void"}
IDENTIFIER = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
TYPE_TOKEN = re.compile(r"[A-Za-z_][A-Za-z0-9_]*(?:::[A-Za-z_][A-Za-z0-9_]*)*|[<>,*&()]|\S")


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
        check_generated_names(self.path, catalogue, self.types)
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

        layout.add_event_systems(context)
        layout.add_listener_components(context, catalogue, by_name, self.fail)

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
        layout.add_cleanup_systems(context, order, by_name)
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
            if cleanup == "destroyHeard" and not any(event.endswith("+") for event in events):
                self.fail(where, 'cleanup "destroyHeard" needs an event mark "Any+" or "Self+"')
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
