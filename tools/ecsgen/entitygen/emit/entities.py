"""<Context>/<Context>Entity.*: the accessors of every component an entity can carry.

The header only declares: component types are forward declarations (<Context>Fwd.h), so code that
passes entities around does not see every component. Reads, flags and removals are inline there;
adds and replaces, which need the component's definition, live in the .cpp and go through the
component's Assign.
"""

from ..formatting import call, declarations, fits, inline_function, statement_lines
from ..sources import SourceFile, component_header, context_file, data_params, interface_header


def entity_header_needs(context):
    """The includes and forward declarations the accessor signatures need."""
    includes = {"platform/ecs/Entity.h", context_file(context, context.lookup, ".h"),
                context_file(context, context.name + "Fwd", ".h")}
    declares = set()
    for component in context.components:
        if component.is_shared:
            includes.add(interface_header(component))
        for field in component.fields:
            includes |= field.includes
            declares |= field.declares
        if component.listener_for:
            declares.add(("class", component.listener_for.interface))
    declares.discard(("class", context.entity))
    return includes, declares


def emit_entity(catalogue, context):
    entity = context.entity
    lookup = context.lookup
    includes, declares = entity_header_needs(context)
    shared = [c for c in context.components if c.is_shared]
    header = SourceFile(catalogue.namespace, includes, pragma_once=True)
    body = header.body
    body += declarations(declares)
    if declares:
        body.append("")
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
    cpp_includes = {"<algorithm>"}
    for component in context.components:
        index = "%s::%s" % (lookup, component.name)
        override = " override" if component.is_shared else ""
        body.append("    // " + component.name)
        if component.flag:
            accessor = component.flag_accessor
            body += inline_function(
                "    ", "bool %s() const%s" % (accessor, override), "return HasComponent(%s);" % index
            )
            body += inline_function(
                "    ", "void %s(bool value)%s" % (accessor, override), "SetFlag(%s, value);" % index
            )
        else:
            cpp_includes.add(component_header(component))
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
            body += inline_function(
                "    ", "void Remove%s()%s" % (component.name, override), "RemoveComponent(%s);" % index
            )
            args = [field.assign_from(field.param_name) for field in component.fields]
            if any(field.pass_mode == "move" for field in component.fields):
                cpp_includes.add("<utility>")
            for verb in ("Add", "Replace"):
                definitions += call("", "void %s::%s%s" % (entity, verb, component.name), params, " {")
                put = "PutFields<%s>(%s, ComponentChange::%s, %s);" % (
                    component.class_name, index, verb, ", ".join(args))
                definitions += statement_lines("    ", put)
                definitions += ["}", ""]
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
    while body[-1] == "":
        body.pop()
    body.append("};")

    own = context_file(context, entity, ".h")
    source = SourceFile(catalogue.namespace, cpp_includes, own_header=own)
    source.body = definitions
    folder = context.name + "/" + entity
    return {folder + ".h": header.render(), folder + ".cpp": source.render()}


def emit_forward_declarations(catalogue, context):
    """<Context>/<Context>Fwd.h: the context's types by name, for headers that only pass them on."""
    source = SourceFile(catalogue.namespace, (), pragma_once=True)
    body = source.body
    body.append("// The types of the %s context, declared only." % context.name)
    body.append("class %s;" % context.context_class)
    body.append("class %s;" % context.entity)
    body.append("")
    body += ["struct %s;" % c.class_name for c in sorted(context.components, key=lambda c: c.class_name)]
    return {context.name + "/" + context.name + "Fwd.h": source.render()}
