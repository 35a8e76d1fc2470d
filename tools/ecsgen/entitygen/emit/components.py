"""Components/<Name>Component.h: one component class each, listener components too."""

from ..formatting import declarations
from ..sources import INCLUDE_ROOT, SourceFile, component_header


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
