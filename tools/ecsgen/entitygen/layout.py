"""Slots and system orders of a context.

Slots: the context's components in catalogue order, then one listener component per event mark,
in event-system order. Event systems: components in catalogue order; for one component, Self+,
Self-, Any+, Any-. Cleanup systems: in the context's "cleanupOrder".
"""

from .model import EVENT_KINDS, CleanupSystem, Component, EventMark, Field


def add_event_systems(context):
    """One event mark per declared mark, in delivery order."""
    for component in list(context.components):
        for kind in EVENT_KINDS:
            if kind in component.events:
                context.events.append(EventMark(context, component, kind))


def add_listener_components(context, catalogue, by_name, fail):
    """Gives every event mark its listener component, in the slots after the declared components."""
    where = 'context "' + context.name + '"'
    for event in context.events:
        listener = Component(event.listener_component)
        if listener.name in by_name:
            fail(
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


def add_cleanup_systems(context, order, by_name):
    """The cleanup systems in the (checked) order the catalogue gives."""
    context.cleanups = [CleanupSystem(context, by_name[entry]) for entry in order]
