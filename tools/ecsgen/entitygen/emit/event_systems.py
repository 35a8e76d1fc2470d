"""<Context>/<Context>EventSystems.*: the event systems and their feature.

Each event system is the framework's EventSystem template (platform/ecs/EventSystem.h) under its
own name: a class of one declaration, so a failing system is still reported by that name.
"""

from ..formatting import comment, pack
from ..model import CatalogueError
from ..sources import SourceFile, component_header, context_file, listener_header, path_of

MARKS = {"Self+": "SelfAdded", "Self-": "SelfRemoved", "Any+": "AnyAdded", "Any-": "AnyRemoved"}


def event_system_class(event):
    context = event.context
    component = event.component
    lines = []
    what = {
        "Any+": "each %s entity that gained or replaced %s" % (context.name, component.name),
        "Any-": "each %s entity that lost %s" % (context.name, component.name),
        "Self+": "each %s entity that gained or replaced %s" % (context.name, component.name),
        "Self-": "each %s entity that lost %s" % (context.name, component.name),
    }[event.kind]
    whose = "every registered" if event.is_any else "the entity's own"
    lines += comment("", "Calls %s %s for %s since the last pass." % (whose, event.interface, what))
    args = [
        "&Contexts::" + context.member,
        "EventMark::" + MARKS[event.kind],
        "%s::%s" % (context.lookup, component.name),
        "%s::%s" % (context.lookup, event.listener_component),
        "&%s::%s" % (event.interface, event.callback),
    ] + ["&%s::%s" % (component.class_name, field.name) for field in event.fields]
    head = "class %s final" % event.system
    single = head + " : public EventSystem<" + ", ".join(args) + "> {"
    packed = pack(head + " : public EventSystem<", " " * len(head + " : public EventSystem<"), args, "> {")
    if packed is not None and len(packed) == 1:
        lines += packed
    else:
        # clang-format breaks before the colon, then aligns the template arguments.
        base = "    : public EventSystem<"
        packed = pack(base, " " * len(base), args, "> {")
        if packed is None:
            raise CatalogueError("event system declaration too long: " + single)
        lines.append(head)
        lines += packed
    lines.append("    using EventSystem::EventSystem;")
    lines.append("};")
    lines.append("")
    return lines


def emit_event_systems(catalogue, context):
    name = context.name + "EventSystems"
    header = SourceFile(catalogue.namespace, {"platform/ecs/Feature.h"}, pragma_once=True)
    header.body += ["class Contexts;", ""]
    header.body.append(
        "// The %d event systems of the %s context, in delivery order: each calls the listeners of one"
        % (len(context.events), context.name)
    )
    header.body.append("// event mark once per pass. Run once per rendered frame.")
    header.body.append("class %s final : public Feature {" % name)
    header.body.append("public:")
    header.body.append("    explicit %s(Contexts& contexts);" % name)
    header.body.append("};")

    own = context_file(context, name, ".h")
    includes = {path_of("Contexts.h"), "platform/ecs/EventSystem.h"}
    for event in context.events:
        includes.add(listener_header(event))
        if event.fields:
            includes.add(component_header(event.component))
    source = SourceFile(catalogue.namespace, includes, own_header=own)
    for event in context.events:
        source.body += event_system_class(event)
    source.body.append('%s::%s(Contexts& contexts) : Feature("%s") {' % (name, name, name))
    for event in context.events:
        source.body.append("    Add<%s>(contexts);" % event.system)
    source.body.append("}")
    folder = context.name + "/" + name
    return {folder + ".h": header.render(), folder + ".cpp": source.render()}
