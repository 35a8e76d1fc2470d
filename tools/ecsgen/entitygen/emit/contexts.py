"""<Context>/<Context>Context.*: unique-component accessors and primary-index lookups of one context."""

from ..formatting import call, fits, statement_lines
from ..model import CatalogueError, lower_first
from ..sources import SourceFile, component_header, context_file, data_params, path_of


def unique_components(context):
    return [c for c in context.components if c.unique]


def emit_context(catalogue, context):
    entity = context.entity
    includes = {
        "platform/ecs/Context.h",
        context_file(context, entity, ".h"),
        context_file(context, context.matcher, ".h"),
        path_of("IContext.h"),
    }
    indices = list(context.indices())
    if indices:
        includes.add("platform/ecs/EntityIndex.h")
    header = SourceFile(catalogue.namespace, includes, pragma_once=True)
    body = header.body
    body.append("// The %s context, with the accessors of its unique components and its index lookups." % context.name)
    body.append("class %s final : public Context<%s>, public IContext {" % (context.context_class, entity))
    body.append("public:")
    for component, field in indices:
        body.append('    static constexpr const char* k%sIndex = "%s";' % (field.primary_index, field.primary_index))
    if indices:
        body.append("")
    body.append("    %s();" % context.context_class)
    body.append("")
    body.append("    const ContextInfo& contextInfo() const override { return Context::contextInfo(); }")
    body.append("    int count() const override { return Context::count(); }")
    body.append("    std::int64_t creationIndex() const override { return Context::creationIndex(); }")
    body.append("    void DestroyAllEntities() override { Context::DestroyAllEntities(); }")
    body.append("    void Reset() override { Context::Reset(); }")
    body.append("")

    definitions = []
    for component in unique_components(context):
        index = "%s::%s" % (context.lookup, component.name)
        holder = lower_first(component.name) + "Entity"
        matcher = "%s::%s()" % (context.matcher, component.name)
        body.append("    // " + component.name)
        body.append("    %s* %s();" % (entity, holder))
        definitions += [
            "%s* %s::%s() {" % (entity, context.context_class, holder),
            "    return GetGroup(%s).GetSingleEntity();" % matcher,
            "}",
            "",
        ]
        if component.flag:
            accessor = component.flag_accessor
            body.append("    bool %s();" % accessor)
            body.append("    void %s(bool value);" % accessor)
            definitions += [
                "bool %s::%s() {" % (context.context_class, accessor),
                "    return %s() != nullptr;" % holder,
                "}",
                "",
                "void %s::%s(bool value) {" % (context.context_class, accessor),
                "    %s* entity = %s();" % (entity, holder),
                "    if (value && entity == nullptr) {",
                "        CreateEntity()->%s(true);" % accessor,
                "    } else if (!value && entity != nullptr) {",
                "        entity->Destroy();",
                "    }",
                "}",
                "",
            ]
        else:
            params = data_params(component)
            args = [field.assign_from(field.param_name) for field in component.fields]
            body.append("    %s& %s();" % (component.class_name, component.accessor))
            body.append("    bool has%s();" % component.name)
            body += call("    ", "%s* Set%s" % (entity, component.name), params, ";")
            body += call("    ", "void Replace" + component.name, params, ";")
            body.append("    void Remove%s();" % component.name)
            definitions += [
                "%s& %s::%s() {" % (component.class_name, context.context_class, component.accessor),
                "    %s* entity = %s();" % (entity, holder),
                "    if (entity == nullptr) {",
            ]
            definitions += statement_lines(
                "        ", 'throw UniqueComponentMissingError(contextInfo(), %s, "get");' % index
            )
            definitions += [
                "    }",
                "    return entity->%s();" % component.accessor,
                "}",
                "",
                "bool %s::has%s() {" % (context.context_class, component.name),
                "    return %s() != nullptr;" % holder,
                "}",
                "",
            ]
            definitions += call("", "%s* %s::Set%s" % (entity, context.context_class, component.name), params, " {")
            definitions.append("    if (has%s()) {" % component.name)
            definitions += statement_lines("        ", "throw UniqueComponentAlreadySetError(contextInfo(), %s);" % index)
            definitions += ["    }", "    %s* entity = CreateEntity();" % entity]
            definitions += statement_lines("    ", "entity->Add%s(%s);" % (component.name, ", ".join(args)))
            definitions += ["    return entity;", "}", ""]
            definitions += call("", "void %s::Replace%s" % (context.context_class, component.name), params, " {")
            definitions += [
                "    %s* entity = %s();" % (entity, holder),
                "    if (entity == nullptr) {",
            ]
            definitions += statement_lines("        ", "Set%s(%s);" % (component.name, ", ".join(args)))
            definitions += ["    } else {"]
            definitions += statement_lines("        ", "entity->Replace%s(%s);" % (component.name, ", ".join(args)))
            definitions += ["    }", "}", ""]
            definitions += [
                "void %s::Remove%s() {" % (context.context_class, component.name),
                "    %s* entity = %s();" % (entity, holder),
                "    if (entity == nullptr) {",
            ]
            definitions += statement_lines(
                "        ", 'throw UniqueComponentMissingError(contextInfo(), %s, "remove");' % index
            )
            definitions += ["    }", "    entity->Destroy();", "}", ""]
        body.append("")

    for component, field in indices:
        body.append("    // The entity whose %s.%s is the key, or nullptr." % (component.name, field.name))
        body.append("    %s* GetEntityWith%s(%s);" % (entity, component.name, field.param(field.name)))
    if indices:
        body.append("")
    for component, field in indices:
        alias = "%sEntityIndex" % field.primary_index
        body.append("    using %s = PrimaryEntityIndex<%s, %s>;" % (alias, entity, field.type))
    if indices:
        body.append("")
    body.append("private:")
    if indices:
        for component, field in indices:
            alias = "%sEntityIndex" % field.primary_index
            body.append("    %s* _%sIndex = nullptr;" % (alias, lower_first(field.primary_index)))
        body.append("")
    body.append("    static ContextInfo MakeContextInfo();")
    body.append("};")

    for component, field in indices:
        alias = "%sEntityIndex" % field.primary_index
        member = "_%sIndex" % lower_first(field.primary_index)
        definitions += [
            "%s* %s::GetEntityWith%s(%s) {" % (entity, context.context_class, component.name, field.param(field.name)),
            "    if (%s == nullptr) {" % member,
        ]
        definitions += statement_lines(
            "        ", "%s = &static_cast<%s&>(GetEntityIndex(k%sIndex));" % (member, alias, field.primary_index)
        )
        definitions += [
            "    }",
            "    return %s->GetEntity(%s);" % (member, field.name),
            "}",
            "",
        ]

    own = context_file(context, context.context_class, ".h")
    cpp_includes = {
        context_file(context, context.matcher, ".h"),
        path_of("UniqueComponentErrors.h"),
        "<memory>",
    }
    # The shared flag instances are made here.
    cpp_includes |= {component_header(c) for c in context.components if c.flag}
    source = SourceFile(catalogue.namespace, cpp_includes, own_header=own)
    ctor = [
        "ContextInfo %s::MakeContextInfo() {" % context.context_class,
        '    return {"%s", %s::componentNames(), %s::componentTypes()};' % (context.name, context.lookup, context.lookup),
        "}",
        "",
    ]
    start = "%s::%s() : Context(%s::TotalComponents, 0, MakeContextInfo()) {" % (
        context.context_class, context.context_class, context.lookup)
    if not fits(start):
        raise CatalogueError("constructor line too long for context " + context.name)
    ctor.append(start)
    ctor.append("    // Flags share one instance per context.")
    for component in context.components:
        if component.flag:
            ctor += statement_lines(
                "    ",
                "RegisterSharedFlag(%s::%s, std::make_unique<%s>());"
                % (context.lookup, component.name, component.class_name),
            )
    ctor += ["}", ""]
    source.body = ctor + definitions
    folder = context.name + "/" + context.context_class
    return {folder + ".h": header.render(), folder + ".cpp": source.render()}
