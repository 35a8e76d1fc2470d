"""The emitters: each returns {path under Generated/: text}."""

from .all_contexts import emit_contexts
from .cleanup_systems import emit_cleanup_systems
from .components import emit_component
from .contexts import emit_context
from .entities import emit_entity, emit_forward_declarations
from .event_systems import emit_event_systems
from .interfaces import emit_interface
from .listeners import emit_listener
from .lookups import emit_lookup
from .matchers import emit_matcher
from .support import emit_errors, emit_icontext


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
        files.update(emit_forward_declarations(catalogue, context))
        files.update(emit_entity(catalogue, context))
        files.update(emit_matcher(catalogue, context))
        files.update(emit_context(catalogue, context))
        files.update(emit_event_systems(catalogue, context))
        files.update(emit_cleanup_systems(catalogue, context))
    files.update(emit_icontext(catalogue))
    files.update(emit_errors(catalogue))
    files.update(emit_contexts(catalogue))
    return files
