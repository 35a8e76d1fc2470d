"""<Context>/<Context>Matcher.*: one cached matcher per component, AllOf and AnyOf."""

from ..formatting import statement_lines
from ..sources import SourceFile, context_file


def emit_matcher(catalogue, context):
    header = SourceFile(catalogue.namespace, {"platform/ecs/Matcher.h", "<initializer_list>"}, pragma_once=True)
    body = header.body
    body.append("// One cached all-of matcher per component of the %s context, named after it." % context.name)
    body.append("class %s {" % context.matcher)
    body.append("public:")
    for component in context.components:
        body.append("    static const Matcher& %s();" % component.name)
    body.append("")
    for verb in ("AllOf", "AnyOf"):
        body.append("    static Matcher %s(std::initializer_list<int> indices);" % verb)
        body.append("    static Matcher %s(std::initializer_list<Matcher> matchers);" % verb)
    body.append("};")

    own = context_file(context, context.matcher, ".h")
    source = SourceFile(catalogue.namespace, {context_file(context, context.lookup, ".h")}, own_header=own)
    body = source.body
    # Named after the context: the three matcher files may be compiled as one unit.
    named = "With%sNames" % context.name
    body += [
        "namespace {",
        "Matcher %s(Matcher matcher) {" % named,
        "    matcher.SetComponentNames(&%s::componentNames());" % context.lookup,
        "    return matcher;",
        "}",
        "} // namespace",
        "",
    ]
    for component in context.components:
        body.append("const Matcher& %s::%s() {" % (context.matcher, component.name))
        body += statement_lines(
            "    ",
            "static const Matcher matcher = %s(Matcher::AllOf({%s::%s}));" % (named, context.lookup, component.name),
        )
        body.append("    return matcher;")
        body.append("}")
        body.append("")
    for verb in ("AllOf", "AnyOf"):
        for kind, name in (("int", "indices"), ("Matcher", "matchers")):
            body.append("Matcher %s::%s(std::initializer_list<%s> %s) {" % (context.matcher, verb, kind, name))
            body.append("    return %s(Matcher::%s(%s));" % (named, verb, name))
            body.append("}")
            body.append("")
    folder = context.name + "/" + context.matcher
    return {folder + ".h": header.render(), folder + ".cpp": source.render()}
