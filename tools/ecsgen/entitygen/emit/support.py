"""IContext.h and UniqueComponentErrors.*: helpers shared by every context."""

from ..sources import SourceFile, path_of


def emit_icontext(catalogue):
    source = SourceFile(catalogue.namespace, {"platform/ecs/ContextInfo.h", "<cstdint>"}, pragma_once=True)
    source.body += [
        "// What every context offers without its entity type, for code that walks all contexts.",
        "class IContext {",
        "public:",
        "    virtual const ContextInfo& contextInfo() const = 0;",
        "    virtual int count() const = 0;",
        "    virtual std::int64_t creationIndex() const = 0;",
        "    virtual void DestroyAllEntities() = 0;",
        "    // Destroys every entity and starts creation indices again.",
        "    virtual void Reset() = 0;",
        "",
        "protected:",
        "    ~IContext() = default;",
        "};",
    ]
    return {"IContext.h": source.render()}


def emit_errors(catalogue):
    header = SourceFile(catalogue.namespace, {"platform/ecs/ContextInfo.h", "platform/ecs/EcsException.h"},
                        pragma_once=True)
    header.body += [
        "// A unique component set through the context while an entity already holds it.",
        "EcsException UniqueComponentAlreadySetError(const ContextInfo& context, int index);",
        "// A unique component read or removed through the context while no entity holds it.",
        "EcsException UniqueComponentMissingError(const ContextInfo& context, int index, const char* action);",
    ]
    source = SourceFile(catalogue.namespace, {"<string>"}, own_header=path_of("UniqueComponentErrors.h"))
    source.body += [
        "namespace {",
        "std::string HolderName(const std::string& component) {",
        "    std::string holder = component + \"Entity\";",
        "    holder[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(holder[0])));",
        "    return holder;",
        "}",
        "} // namespace",
        "",
        "EcsException UniqueComponentAlreadySetError(const ContextInfo& context, int index) {",
        "    const std::string& name = context.componentNames[index];",
        "    const std::string& type = context.componentTypes[index];",
        '    return EcsException("Could not set " + name + "!\\n" + context.name + " already has an entity with " +',
        '                            type + "!",',
        '                        "You should check if the context already has a " + HolderName(name) +',
        '                            " before setting it or use context.Replace" + name + "().");',
        "}",
        "",
        "EcsException UniqueComponentMissingError(const ContextInfo& context, int index, const char* action) {",
        "    const std::string& name = context.componentNames[index];",
        '    return EcsException(std::string("Could not ") + action + " " + name + "!\\n" + context.name +',
        '                            " has no entity with " + context.componentTypes[index] + "!",',
        '                        "You should check context.has" + name + "() before you " + action + " it.");',
        "}",
    ]
    source.includes.add("<cctype>")
    return {"UniqueComponentErrors.h": header.render(), "UniqueComponentErrors.cpp": source.render()}
