"""Listeners/I<Event>Listener.h: one listener interface per event mark."""

from ..formatting import call, declarations
from ..sources import INCLUDE_ROOT, SourceFile, listener_header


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
