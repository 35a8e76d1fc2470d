"""<Context>/<Context>EventSystems.* and EventSystemSupport.h: the event systems and their feature."""

from ..formatting import call, comment, fits, inline_function, pack
from ..model import CatalogueError, lower_first
from ..sources import SourceFile, context_file, listener_header, path_of


def event_system_class(event):
    context = event.context
    entity = context.entity
    component = event.component
    matcher = "%s::%s()" % (context.matcher, component.name)
    trigger = "Added" if event.is_added else "Removed"
    listener = event.listener_component
    lines = []
    what = {
        "Any+": "each %s entity that gained or replaced %s" % (context.name, component.name),
        "Any-": "each %s entity that lost %s" % (context.name, component.name),
        "Self+": "each %s entity that gained or replaced %s" % (context.name, component.name),
        "Self-": "each %s entity that lost %s" % (context.name, component.name),
    }[event.kind]
    whose = "every registered" if event.is_any else "the entity's own"
    lines += comment("", "Calls %s %s for %s since the last pass." % (whose, event.interface, what))
    lines.append("class %s final : public ReactiveSystem<%s> {" % (event.system, entity))
    lines.append("public:")
    lines.append("    explicit %s(Contexts& contexts)" % event.system)
    collector = "ReactiveSystem(contexts.%s->CreateCollector(%s.%s()))" % (context.member, matcher, trigger)
    initializers = [collector]
    if event.fields:
        initializers.append("_context(*contexts.%s)" % context.member)
    if event.is_any:
        initializers.append("_carriers(contexts.%s->GetGroup(%s::%s()))" % (context.member, context.matcher, listener))
    # clang-format lays out the initializers up to the "{", then adds the "}" if it still fits.
    packed = pack("        : ", "          ", initializers, " {")
    if packed is None:
        raise CatalogueError("event system line too long: " + collector)
    if fits(packed[-1] + "}"):
        packed[-1] += "}"
    else:
        packed.append("    }")
    lines += packed
    lines.append("")
    lines.append("protected:")
    has = "entity.%s()" % (component.flag_accessor if component.flag else "has" + component.name)
    if event.kind == "Any+":
        condition = has
    elif event.kind == "Any-":
        condition = "!" + has
    elif event.kind == "Self+":
        condition = "%s && entity.has%s()" % (has, listener)
    else:
        condition = "!%s && entity.has%s()" % (has, listener)
    lines += inline_function("    ", "bool Filter(%s& entity) override" % entity, "return %s;" % condition)
    lines.append("")
    lines.append("    void Execute(std::span<%s* const> entities) override {" % entity)
    lines.append("        for (%s* entity : entities) {" % entity)
    # A listener of an earlier entity may have changed this one since the filter ran.
    lines.append("            if (!Filter(*entity)) {")
    lines.append("                continue;")
    lines.append("            }")
    args = ["*entity"] + ["component." + field.name for field in event.fields]
    if event.fields:
        lines.append("            const %s& component = entity->%s();" % (component.class_name, component.accessor))
        lines.append("            // A listener may replace the component; held, its instance keeps the values every")
        lines.append("            // listener of this change hears.")
        lines.append("            ComponentHold<%s> hold(_context, &component);" % entity)
    if event.is_any:
        lines.append("            CopyCarriers(_carriers, _carrierBuffer);")
        lines.append("            for (const ListenerCarrier<%s>& carrier : _carrierBuffer) {" % entity)
        lines.append("                if (!carrier.IsLive() || !carrier.entity->has%s()) {" % listener)
        lines.append("                    continue;")
        lines.append("                }")
        lines.append("                const auto& listeners = carrier.entity->%s().value;" % lower_first(listener))
        lines.append("                _listenerBuffer.assign(listeners.begin(), listeners.end());")
        lines.append("                for (%s* listener : _listenerBuffer) {" % event.interface)
        lines += call("                    ", "listener->" + event.callback, args, ";")
        lines.append("                }")
        lines.append("            }")
    else:
        lines.append("            const auto& listeners = entity->%s().value;" % lower_first(listener))
        lines.append("            _listenerBuffer.assign(listeners.begin(), listeners.end());")
        lines.append("            for (%s* listener : _listenerBuffer) {" % event.interface)
        lines += call("                ", "listener->" + event.callback, args, ";")
        lines.append("            }")
    lines.append("        }")
    lines.append("    }")
    lines.append("")
    lines.append("private:")
    if event.fields:
        lines.append("    Context<%s>& _context;" % entity)
    if event.is_any:
        lines.append("    Group<%s>& _carriers;" % entity)
        lines.append("    std::vector<ListenerCarrier<%s>> _carrierBuffer;" % entity)
    lines.append("    std::vector<%s*> _listenerBuffer;" % event.interface)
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
    includes = {path_of("Contexts.h"), path_of("EventSystemSupport.h"), "platform/ecs/ReactiveSystem.h",
                "<span>", "<vector>"}
    if any(event.fields for event in context.events):
        includes.add("platform/ecs/Context.h")
    for event in context.events:
        includes.add(listener_header(event))
    source = SourceFile(catalogue.namespace, includes, own_header=own)
    for event in context.events:
        source.body += event_system_class(event)
    source.body.append('%s::%s(Contexts& contexts) : Feature("%s") {' % (name, name, name))
    for event in context.events:
        source.body.append("    Add<%s>(contexts);" % event.system)
    source.body.append("}")
    folder = context.name + "/" + name
    return {folder + ".h": header.render(), folder + ".cpp": source.render()}


def emit_event_support(catalogue):
    source = SourceFile(catalogue.namespace, {"platform/ecs/Group.h", "<vector>"}, pragma_once=True)
    source.body += [
        "// An entity that carries listeners, as it was when a change started to be delivered. A listener",
        "// may destroy another carrier (or let its entity be reused) before that carrier's turn comes.",
        "template <class TEntity>",
        "struct ListenerCarrier {",
        "    TEntity* entity;",
        "    unsigned generation;",
        "",
        "    bool IsLive() const { return entity->isEnabled() && entity->generation() == generation; }",
        "};",
        "",
        "template <class TEntity>",
        "void CopyCarriers(Group<TEntity>& group, std::vector<ListenerCarrier<TEntity>>& buffer) {",
        "    buffer.clear();",
        "    for (TEntity* entity : group.GetEntities()) {",
        "        buffer.push_back({entity, entity->generation()});",
        "    }",
        "}",
    ]
    return {"EventSystemSupport.h": source.render()}
