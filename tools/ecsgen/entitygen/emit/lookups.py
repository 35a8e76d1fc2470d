"""<Context>/<Context>ComponentsLookup.*: slot constants, component names and types."""

from ..formatting import slot_list
from ..sources import SourceFile, context_file


def emit_lookup(catalogue, context):
    header = SourceFile(catalogue.namespace, {"<string>", "<vector>"}, pragma_once=True)
    body = header.body
    body.append("// The component slots of the %s context." % context.name)
    body.append("struct %s {" % context.lookup)
    for slot, component in enumerate(context.components):
        body.append("    static constexpr int %s = %d;" % (component.name, slot))
    body.append("")
    body.append("    static constexpr int TotalComponents = %d;" % len(context.components))
    body.append("")
    body.append('    // "GameState", in slot order.')
    body.append("    static const std::vector<std::string>& componentNames();")
    body.append('    // "%s.GameStateComponent", in slot order.' % catalogue.namespace)
    body.append("    static const std::vector<std::string>& componentTypes();")
    body.append("};")

    own = context_file(context, context.lookup, ".h")
    source = SourceFile(catalogue.namespace, (), own_header=own)
    body = source.body
    body.append("const std::vector<std::string>& %s::componentNames() {" % context.lookup)
    body.append("    static const std::vector<std::string> names = {")
    body += slot_list("        ", ['"%s",' % component.name for component in context.components])
    body.append("    };")
    body.append("    return names;")
    body.append("}")
    body.append("")
    body.append("const std::vector<std::string>& %s::componentTypes() {" % context.lookup)
    body.append("    static const std::vector<std::string> types = {")
    body += slot_list("        ", ['"%s.%s",' % (catalogue.namespace, c.class_name) for c in context.components])
    body.append("    };")
    body.append("    return types;")
    body.append("}")
    folder = context.name + "/" + context.lookup
    return {folder + ".h": header.render(), folder + ".cpp": source.render()}
