"""Entity code generator: turns the component catalogue into the C++ of Generated/.

model (what the catalogue declares), reader (loading and checking it), layout (slots and system
orders), names (generated-name clashes), formatting and sources (the C++ the emitters write),
emit (one module per kind of generated file) and main (the command line).
"""
