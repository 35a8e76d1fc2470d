#!/usr/bin/env python3
"""Level scene generator.

Reads the compact level descriptions (assets/levels/<Level>.json) and writes the full level
scenes of assets/scenes/: game board, sectors, stages, spawn points, routes, buildings, ground
and the navmesh bake.

    levelgen.py            write every level scene
    levelgen.py --check    exit 1, naming every scene that differs from what its description gives

The generator itself is the scenegen package beside this file.
"""

import sys

from scenegen.main import main

if __name__ == "__main__":
    sys.exit(main())
