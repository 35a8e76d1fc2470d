"""Checks that the names the generator makes clash neither with each other nor with the framework."""

from .model import CatalogueError

# Names the framework's Entity already uses; a generated accessor must not hide them.
RESERVED_ENTITY_MEMBERS = {
    "creationIndex", "isEnabled", "totalComponents", "generation", "slot", "contextInfo",
    "AddComponent", "ReplaceComponent", "RemoveComponent", "GetComponent", "HasComponent",
    "componentCount", "CreateComponent", "SharedFlag", "Destroy", "Retain", "Release",
    "retainCount", "IsRetainedBy", "ToString", "Get", "PutComponent", "PutFields", "SetFlag", "HandOver",
}

# Types of the framework the generated code names next to its own.
FRAMEWORK_TYPES = {
    "ComponentChange", "ComponentHold", "Context", "Entity", "EntityRef", "EventMark", "EventSystem",
    "Group", "IComponent", "ListenerCarrier", "ListenersComponent", "Matcher", "ReactiveSystem",
}


def check_generated_names(path, catalogue, types):
    """Raises CatalogueError at the first generated name that clashes or hides a framework member."""
    classes = {}

    def fail(where, message):
        raise CatalogueError(path + ": " + where + ": " + message)

    def claim(name, what):
        if name in FRAMEWORK_TYPES:
            raise CatalogueError(path + ': generated name "%s" of %s clashes with the entity framework' % (name, what))
        if name in classes:
            raise CatalogueError(path + ': generated name "%s" of %s clashes with %s' % (name, what, classes[name]))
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
                    fail(
                        'context "' + context.name + '": component "' + component.name + '"',
                        'its accessor "%s" would hide Entity::%s' % (member, member),
                    )
                if member in members and members[member] != component.name:
                    fail(
                        'context "' + context.name + '": component "' + component.name + '"',
                        'its accessor "%s" clashes with component "%s"' % (member, members[member]),
                    )
                members[member] = component.name
    for component in catalogue.component_classes():
        claim(component.class_name, 'component "' + component.name + '"')
        if component.is_shared:
            claim(component.interface, 'shared component "' + component.name + '"')
    for name in types:
        if name in classes:
            raise CatalogueError(path + ': type "%s" clashes with the generated %s' % (name, classes[name]))


def accessor_names(component):
    if component.flag:
        return [component.flag_accessor]
    names = [component.accessor, "has" + component.name, "Add" + component.name,
             "Replace" + component.name, "Remove" + component.name]
    return names
