"""The shapes clang-format gives the generated code, so the output needs no formatter."""

import re
import textwrap

from .model import CatalogueError

COLUMN_LIMIT = 110


def fits(line):
    return len(line) <= COLUMN_LIMIT


def comment(indent, text):
    return textwrap.wrap(text, COLUMN_LIMIT, initial_indent=indent + "// ", subsequent_indent=indent + "// ")


def call(indent, head, args, tail):
    """`head(args)tail`, broken the way clang-format breaks a call or declaration: arguments
    packed and aligned after the parenthesis, or packed on new lines after it when that takes
    fewer lines."""
    single = indent + head + "(" + ", ".join(args) + ")" + tail
    if fits(single) or not args:
        return [single]
    aligned = pack(indent + head + "(", " " * len(indent + head + "("), args, ")" + tail)
    continuation = indent + "    "
    packed = pack(continuation, continuation, args, ")" + tail)
    broken = [indent + head + "("] + packed if packed is not None else None
    if aligned is not None and (broken is None or len(aligned) <= len(broken)):
        return aligned
    if broken is None:
        raise CatalogueError("generated line too long to format: " + single.strip())
    return broken


def pack(first_prefix, prefix, args, tail):
    lines = []
    current = first_prefix
    fresh = True
    for position, arg in enumerate(args):
        last = position == len(args) - 1
        piece = arg + (tail if last else ",")
        candidate = current + ("" if fresh else " ") + piece
        if fits(candidate):
            current = candidate
            fresh = False
            continue
        if fresh:
            return None
        lines.append(current)
        current = prefix + piece
        fresh = False
        if not fits(current):
            return None
    lines.append(current)
    return lines


def inline_function(indent, signature, statement):
    """A member function defined in its class: on one line when it fits."""
    single = indent + signature + " { " + statement + " }"
    if fits(single):
        return [single]
    return [indent + signature + " {"] + statement_lines(indent + "    ", statement) + [indent + "}"]


def statement_lines(indent, statement):
    if fits(indent + statement):
        return [indent + statement]
    assignment = re.match(r"^([A-Za-z_][A-Za-z0-9_:<>*& ]*?) = (.*;)$", statement)
    if assignment and fits(indent + "    " + assignment.group(2)):
        return [indent + assignment.group(1) + " =", indent + "    " + assignment.group(2)]
    match = re.match(r"^(.*?[A-Za-z0-9_>])\((.*)\)(;)$", statement)
    if not match:
        raise CatalogueError("generated line too long to format: " + statement)
    head, args, tail = match.group(1), split_args(match.group(2)), match.group(3)
    return call(indent, head, args, tail)


def split_args(text):
    args, depth, current = [], 0, ""
    for char in text:
        if char in "(<{[":
            depth += 1
        elif char in ")>}]":
            depth -= 1
        if char == "," and depth == 0:
            args.append(current.strip())
            current = ""
        else:
            current += char
    if current.strip():
        args.append(current.strip())
    return args


def slot_list(indent, items):
    """One entry per line with its slot number, comments aligned as clang-format aligns them."""
    width = max(len(item) for item in items)
    return [indent + item.ljust(width) + " // %d" % slot for slot, item in enumerate(items)]


def include_block(includes):
    """Includes in clang-format's order: quoted before angled, each sorted."""
    quoted = sorted('#include "%s"' % i for i in includes if not i.startswith("<"))
    angled = sorted("#include %s" % i for i in includes if i.startswith("<"))
    lines = []
    if quoted:
        lines += quoted
    if angled:
        if lines:
            lines.append("")
        lines += angled
    return lines


def declarations(declares):
    return ["%s %s;" % (kind, name) for kind, name in sorted(declares, key=lambda d: d[1])]
