"""Contexts.*: the contexts made together, sharedInstance(), allContexts(), the indices."""

from ..formatting import call, pack, statement_lines
from ..model import lower_first
from ..sources import SourceFile, component_header, context_file, path_of


def index_key_function(context, component, field):
    return "%s%sKey" % (context.name, field.primary_index)


def emit_contexts(catalogue):
    includes = {context_file(c, c.context_class, ".h") for c in catalogue.contexts}
    # Everything: code that includes Contexts.h reads any component's fields. Lighter: the
    # <Context>Fwd.h and <Context>Entity.h headers and the component headers one needs.
    includes |= {component_header(c) for c in catalogue.component_classes()}
    includes |= {"<array>", "<memory>"}
    header = SourceFile(catalogue.namespace, includes, pragma_once=True)
    body = header.body
    names = ", ".join(c.member for c in catalogue.contexts)
    body.append("// The contexts of the game (%s), made together, with their entity indices." % names)
    body.append("class Contexts {")
    body.append("public:")
    body.append("    Contexts();")
    body.append("    Contexts(const Contexts&) = delete;")
    body.append("    Contexts& operator=(const Contexts&) = delete;")
    body.append("")
    body.append("    // The one instance the game runs on, made on first use.")
    body.append("    static Contexts& sharedInstance();")
    body.append("")
    body.append("    // %s, in this order." % names)
    body.append("    std::array<IContext*, %d> allContexts() const;" % len(catalogue.contexts))
    body.append("")
    for context in catalogue.contexts:
        body.append("    std::unique_ptr<%s> %s;" % (context.context_class, context.member))
    body.append("")
    body.append("private:")
    body.append("    void InitializeEntityIndices();")
    body.append("};")

    source_includes = {"platform/ecs/EntityIndex.h", "<memory>", "<utility>"}
    for context in catalogue.contexts:
        if list(context.indices()):
            source_includes.add(context_file(context, context.matcher, ".h"))
    source = SourceFile(catalogue.namespace, source_includes, own_header=path_of("Contexts.h"))
    body = source.body
    key_functions = []
    for context in catalogue.contexts:
        for component, field in context.indices():
            key_functions += call(
                "",
                "%s %s" % (field.type, index_key_function(context, component, field)),
                ["%s& entity" % context.entity, "IComponent* component"],
                " {",
            )
            key_functions.append("    // Removals and replacements pass the component that is going away.")
            key_functions += [
                "    if (component != nullptr) {",
                "        return static_cast<%s*>(component)->%s;" % (component.class_name, field.name),
                "    }",
                "    return entity.%s().%s;" % (component.accessor, field.name),
                "}",
                "",
            ]
    if key_functions:
        body += ["namespace {"] + key_functions[:-1] + ["} // namespace", ""]
    members = [
        "%s(std::make_unique<%s>())" % (c.member, c.context_class) for c in catalogue.contexts
    ]
    start = "Contexts::Contexts()"
    body.append(start)
    init = pack("    : ", "      ", members, " {")
    body += init
    body.append("    InitializeEntityIndices();")
    body.append("}")
    body.append("")
    body.append("Contexts& Contexts::sharedInstance() {")
    body.append("    static Contexts instance;")
    body.append("    return instance;")
    body.append("}")
    body.append("")
    body.append("std::array<IContext*, %d> Contexts::allContexts() const {" % len(catalogue.contexts))
    body.append("    return {%s};" % ", ".join(c.member + ".get()" for c in catalogue.contexts))
    body.append("}")
    body.append("")
    body.append("void Contexts::InitializeEntityIndices() {")
    first = True
    for context in catalogue.contexts:
        for component, field in context.indices():
            if not first:
                body.append("")
            first = False
            index_type = "%s::%sEntityIndex" % (context.context_class, field.primary_index)
            group = "%sGroup" % lower_first(context.name + component.name)
            index = "%sIndex" % lower_first(context.name + field.primary_index)
            body.append(
                "    auto& %s = %s->GetGroup(%s::%s());" % (group, context.member, context.matcher, component.name)
            )
            body += statement_lines(
                "    ",
                "auto %s = std::make_unique<%s>(%s::k%sIndex, %s, &%s);"
                % (index, index_type, context.context_class, field.primary_index, group,
                   index_key_function(context, component, field)),
            )
            body.append("    %s->AddEntityIndex(std::move(%s));" % (context.member, index))
    body.append("}")
    return {"Contexts.h": header.render(), "Contexts.cpp": source.render()}
