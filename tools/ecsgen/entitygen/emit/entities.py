"""<Context>/<Context>Entity.*: the accessors of every component an entity can carry."""

from ..formatting import call, fits, inline_function, statement_lines
from ..sources import SourceFile, component_header, context_file, data_params, interface_header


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
