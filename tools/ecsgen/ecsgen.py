#!/usr/bin/env python3
"""Entity code generator.

Reads the component catalogue (src/game/Core/Entities/catalogue.json) and writes the C++ code
of src/game/Core/Entities/Generated/: component classes, lookups, entities, contexts, matchers,
listener interfaces and components, event systems and cleanup systems.

    ecsgen.py            write the generated files (and delete stale ones)
    ecsgen.py --check    exit 1, naming every file that differs from what the catalogue gives

The output is written already formatted the way clang-format formats the rest of the code,
so the result does not depend on which clang-format (if any) a machine has. The generator
itself is the entitygen package beside this file.
"""

import sys

from entitygen.main import main

if __name__ == "__main__":
    sys.exit(main())
