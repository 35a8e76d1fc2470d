"""The catalogue as the emitters see it: contexts, components, fields, event marks, cleanups."""

EVENT_KINDS = ("Self+", "Self-", "Any+", "Any-")  # also the order of one component's event systems
PASS_MODES = ("value", "const-ref", "move")
# "destroyHeard": destroy once the added-event listeners have heard it (kept for the next pass
# when made after its event system ran).
CLEANUP_MODES = ("destroy", "destroyHeard", "remove")


class CatalogueError(Exception):
    pass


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
        self.name = ("Remove" if self.mode == "remove" else "Destroy") + component.name + context.name + "System"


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
