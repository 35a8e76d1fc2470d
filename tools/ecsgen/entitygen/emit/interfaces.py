"""Interfaces/I<Name>Entity.h: the accessors of a component shared by several contexts."""

from ..formatting import call, declarations
from ..sources import INCLUDE_ROOT, SourceFile, data_params, interface_header


def emit_interface(catalogue, component):
    # Declarations only: the component's definition comes with whoever reads its fields.
    includes = set()
    declares = set() if component.flag else {("struct", component.class_name)}
    for field in component.fields:
        includes |= field.includes
        declares |= field.declares
    source = SourceFile(catalogue.namespace, includes, pragma_once=True)
    body = source.body
    body += declarations(declares)
    if declares:
        body.append("")
    contexts = ", ".join(component.contexts)
    body.append("// What every entity type carrying %s offers (%s)." % (component.name, contexts))
    body.append("class %s {" % component.interface)
    body.append("public:")
    if component.flag:
        body.append("    virtual bool %s() const = 0;" % component.flag_accessor)
        body.append("    virtual void %s(bool value) = 0;" % component.flag_accessor)
    else:
        body.append("    virtual %s& %s() const = 0;" % (component.class_name, component.accessor))
        body.append("    virtual bool has%s() const = 0;" % component.name)
        body += call("    ", "virtual void Add" + component.name, data_params(component), " = 0;")
        body += call("    ", "virtual void Replace" + component.name, data_params(component), " = 0;")
        body.append("    virtual void Remove%s() = 0;" % component.name)
    body.append("")
    body.append("protected:")
    body.append("    ~%s() = default;" % component.interface)
    body.append("};")
    return {interface_header(component)[len(INCLUDE_ROOT) + 1:]: source.render()}
