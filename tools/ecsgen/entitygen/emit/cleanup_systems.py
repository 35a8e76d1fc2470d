"""<Context>/<Context>CleanupSystems.*: the cleanup systems and their feature."""

from ..sources import SourceFile, context_file, path_of


def emit_cleanup_systems(catalogue, context):
    name = context.name + "CleanupSystems"
    header = SourceFile(catalogue.namespace, {"platform/ecs/Feature.h"}, pragma_once=True)
    header.body += ["class Contexts;", ""]
    header.body.append(
        "// Destroys the %s context's one-pass entities and removes its one-pass components, in the" % context.name
    )
    header.body.append("// cleanup phase of the pass it runs in.")
    header.body.append("class %s final : public Feature {" % name)
    header.body.append("public:")
    header.body.append("    explicit %s(Contexts& contexts);" % name)
    header.body.append("};")

    own = context_file(context, name, ".h")
    source = SourceFile(catalogue.namespace, {path_of("Contexts.h"), "platform/ecs/CleanupSystems.h"},
                        own_header=own)
    entity = context.entity
    for cleanup in context.cleanups:
        component = cleanup.component
        group = "contexts.%s->GetGroup(%s::%s())" % (context.member, context.matcher, component.name)
        if cleanup.mode == "destroyHeard":
            # Listeners hear it: an entity made after its event system ran waits for the next pass.
            comment = ("// Destroys every %s entity holding %s once its listeners have heard it."
                       % (context.name, component.name))
            base = "DestroyDeliveredEntitiesCleanupSystem<%s>" % entity
            init = "DestroyDeliveredEntitiesCleanupSystem(*contexts.%s, %s::%s)" % (
                context.member, context.lookup, component.name)
        elif cleanup.mode == "destroy":
            comment = "// Destroys every %s entity holding %s." % (context.name, component.name)
            base = "DestroyEntitiesCleanupSystem<%s>" % entity
            init = "DestroyEntitiesCleanupSystem(%s)" % group
        else:
            comment = "// Removes %s from every %s entity holding it." % (component.name, context.name)
            base = "RemoveComponentCleanupSystem<%s>" % entity
            init = "RemoveComponentCleanupSystem(%s, %s::%s)" % (group, context.lookup, component.name)
            if len("        : " + init + " {}") > 110:
                opening = "RemoveComponentCleanupSystem("
                init = [opening + group + ",",
                        " " * (10 + len(opening)) + "%s::%s)" % (context.lookup, component.name)]
        body = source.body
        body.append(comment)
        body.append("class %s final : public %s {" % (cleanup.name, base))
        body.append("public:")
        body.append("    explicit %s(Contexts& contexts)" % cleanup.name)
        if isinstance(init, list):
            body.append("        : " + init[0])
            body.append(init[1] + " {}")
        else:
            body.append("        : " + init + " {}")
        body.append("};")
        body.append("")
    if context.cleanups:
        source.body.append('%s::%s(Contexts& contexts) : Feature("%s") {' % (name, name, name))
        for cleanup in context.cleanups:
            source.body.append("    Add<%s>(contexts);" % cleanup.name)
        source.body.append("}")
    else:
        source.body.append('%s::%s(Contexts&) : Feature("%s") {}' % (name, name, name))
    folder = context.name + "/" + name
    return {folder + ".h": header.render(), folder + ".cpp": source.render()}
