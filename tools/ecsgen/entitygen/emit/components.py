"""Components/<Name>Component.h: one component class each, listener components too."""

from ..formatting import call, declarations, fits
from ..sources import INCLUDE_ROOT, SourceFile, component_header, data_params


def assign_function(component):
    """Assign: the one place that sets every field, for the entity's add and replace alike."""
    params = data_params(component)
    statements = ["%s = %s;" % (field.name, field.assign_from(field.param_name)) for field in component.fields]
    single = "    void Assign(" + ", ".join(params) + ") { " + statements[0] + " }"
    if len(statements) == 1 and fits(single):
        return [single]
    return call("    ", "void Assign", params, " {") + ["        " + s for s in statements] + ["    }"]


def emit_component(catalogue, component):
    declares = set()
    if component.listener_for:
        includes = {"platform/ecs/ListenersComponent.h"}
        declares.add(("class", component.listener_for.interface))
    else:
        includes = {"platform/ecs/IComponent.h"}
        for field in component.fields:
            includes |= field.includes
            declares |= field.declares
    source = SourceFile(catalogue.namespace, includes, pragma_once=True)
    body = source.body
    body += declarations(declares)
    if declares:
        body.append("")
    if component.listener_for:
        event = component.listener_for
        body.append("// The %s listeners registered on an entity, in registration order." % event.interface)
        body.append(
            "struct %s final : ListenersComponent<%s> {};" % (component.class_name, event.interface)
        )
    elif not component.fields:
        body.append("struct %s final : IComponent {};" % component.class_name)
    else:
        body.append("struct %s final : IComponent {" % component.class_name)
        for field in component.fields:
            body.append("    " + field.member())
        body.append("")
        body += assign_function(component)
        body.append("};")
    return {component_header(component)[len(INCLUDE_ROOT) + 1:]: source.render()}
