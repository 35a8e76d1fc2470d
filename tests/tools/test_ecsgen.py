"""Tests of the entity code generator: run with `python3 -m unittest discover -s tests/tools`."""

import contextlib
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

REPO_ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(REPO_ROOT, "tools", "ecsgen"))

from entitygen.main import main  # noqa: E402
from entitygen.reader import Reader  # noqa: E402

CATALOGUE = os.path.join(REPO_ROOT, "src", "game", "Core", "Entities", "catalogue.json")
GENERATED = os.path.join(REPO_ROOT, "src", "game", "Core", "Entities", "Generated")


def run(*args):
    """Runs the generator in-process; returns (exit code, stderr)."""
    errors = io.StringIO()
    with contextlib.redirect_stderr(errors), contextlib.redirect_stdout(io.StringIO()):
        code = main(list(args))
    return code, errors.getvalue()


class CheckTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.output = os.path.join(self.folder, "Generated")
        shutil.copytree(GENERATED, self.output)

    def tearDown(self):
        shutil.rmtree(self.folder)

    def check(self):
        return run("--catalogue", CATALOGUE, "--output", self.output, "--check")

    def test_committed_files_match_the_catalogue(self):
        self.assertEqual(self.check(), (0, ""))

    def test_a_hand_edit_is_named(self):
        path = os.path.join(self.output, "Game", "GameEntity.cpp")
        with open(path, "a", encoding="utf-8") as handle:
            handle.write("// tweak\n")
        code, errors = self.check()
        self.assertEqual(code, 1)
        self.assertIn("Game/GameEntity.cpp", errors)
        self.assertNotIn("Meta/MetaEntity.cpp", errors)

    def test_missing_and_extra_files_are_named(self):
        os.remove(os.path.join(self.output, "Meta", "MetaMatcher.h"))
        with open(os.path.join(self.output, "Stale.h"), "w", encoding="utf-8") as handle:
            handle.write("// left over\n")
        code, errors = self.check()
        self.assertEqual(code, 1)
        self.assertIn("missing: ", errors)
        self.assertIn("Meta/MetaMatcher.h", errors)
        self.assertIn("not generated from the catalogue: ", errors)
        self.assertIn("Stale.h", errors)

    def test_generating_repairs_what_check_reported(self):
        os.remove(os.path.join(self.output, "Contexts.h"))
        with open(os.path.join(self.output, "Stale.h"), "w", encoding="utf-8") as handle:
            handle.write("// left over\n")
        self.assertEqual(run("--catalogue", CATALOGUE, "--output", self.output)[0], 0)
        self.assertEqual(self.check(), (0, ""))

    @unittest.skipUnless(shutil.which("clang-format"), "clang-format is not installed")
    def test_output_is_already_formatted_the_house_way(self):
        files = [os.path.join(folder, name) for folder, _, names in os.walk(self.output) for name in names]
        style = "--style=file:" + os.path.join(REPO_ROOT, ".clang-format")
        result = subprocess.run(["clang-format", style, "--dry-run", "--Werror"] + files,
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr[:2000])


class CatalogueTest(unittest.TestCase):
    def test_slots_and_system_orders(self):
        catalogue = Reader(CATALOGUE).read()
        contexts = {context.name: context for context in catalogue.contexts}
        self.assertEqual([c.name for c in catalogue.contexts], ["Game", "Input", "Meta"])
        self.assertEqual({name: len(c.components) for name, c in contexts.items()},
                         {"Game": 147, "Input": 16, "Meta": 44})
        self.assertEqual([e.system for e in contexts["Game"].events], [
            "AttackingEventSystem", "AttackingRemovedEventSystem", "CollectedEventSystem",
            "AnyCurrentSectorEventSystem", "DeadEventSystem", "EnemyRemovedEventSystem",
            "AnyEnemySpawnRequestEventSystem", "EnemyStepEventSystem", "LoadShootingEventSystem",
            "LoadShootingRemovedEventSystem", "AnyLoadShootingEventSystem", "AnyLoadShootingRemovedEventSystem",
            "MovingEventSystem", "OverheatedEventSystem", "AnyPausedEventSystem", "AnyPausedRemovedEventSystem",
            "ShootingEventSystem", "AnyShootingEventSystem", "StartedEventSystem", "TurretShootEventSystem",
            "UndergroundEventSystem", "UndergroundRemovedEventSystem",
        ])
        self.assertEqual([e.system for e in contexts["Input"].events],
                         ["AnyPressedEventSystem", "AnyPressedRemovedEventSystem"])
        self.assertEqual([e.system for e in contexts["Meta"].events], [
            "AnyConfirmIAPEventSystem", "AnyCurrentLevelEventSystem", "AnyCurrentSkinEventSystem",
            "AnyCurrentZoneEventSystem", "AnyGameResultEventSystem", "AnyGameStateEventSystem",
            "AnyLevelLoadingEventSystem", "AnyLevelProgressEventSystem", "AnyOfferEventSystem",
            "AnyRequestIAPEventSystem", "AnyRoundResourcesEventSystem", "AnySignalEventSystem",
            "AnySkinUnlockedEventSystem", "AnyStartPurchaseIAPEventSystem", "AnyStoredResourcesEventSystem",
        ])
        self.assertEqual([s.name for s in contexts["Input"].cleanups], [
            "DestroyCollisionInputSystem", "DestroyTriggerInputSystem", "DestroyDragInputInputSystem",
            "DestroySwipeInputSystem",
        ])
        self.assertEqual([s.name for s in contexts["Meta"].cleanups],
                         ["DestroyLevelLoadedMetaSystem", "DestroySignalMetaSystem"])
        self.assertEqual([s.name for s in contexts["Game"].cleanups], [
            "RemoveTurretShootGameSystem", "RemoveEnemyDestinationRequestGameSystem",
            "RemoveEnemyNavPathRequestGameSystem", "DestroyEnemySpawnRequestGameSystem",
            "DestroyEnemyTypeSpawnRequestGameSystem", "RemoveRetractNavPathRequestGameSystem",
            "DestroyNextPathRequestGameSystem", "RemoveShootGameSystem", "DestroyNextSectorRequestGameSystem",
        ])
        self.assertEqual([c.interface for c in catalogue.shared_components()], [
            "IActiveEntity", "IPositionEntity", "IPreviousPositionEntity", "IResourceEntity",
            "ISceneObjectEntity", "ITransformEntity", "IVelocityEntity",
        ])


class MalformedCatalogueTest(unittest.TestCase):
    def error_for(self, text):
        folder = tempfile.mkdtemp()
        try:
            path = os.path.join(folder, "catalogue.json")
            with open(path, "w", encoding="utf-8") as handle:
                handle.write(text)
            code, errors = run("--catalogue", path, "--output", os.path.join(folder, "Generated"))
            self.assertFalse(os.path.exists(os.path.join(folder, "Generated")), "nothing is written on error")
            return code, errors.replace(path, "catalogue.json")
        finally:
            shutil.rmtree(folder)

    def catalogue(self, components, types=None, cleanup_order=None):
        context = {"name": "Game", "components": components}
        if cleanup_order is not None:
            context["cleanupOrder"] = cleanup_order
        return json.dumps({"types": types or {}, "contexts": [context]})

    def test_errors_name_the_component_and_field(self):
        timer = {"name": "Timer", "fields": [{"name": "dueTime", "type": "flaot"}]}
        cases = [
            (self.catalogue([timer]),
             'context "Game": component "Timer": field "dueTime": unknown type name "flaot"'),
            (self.catalogue([{"name": "Timer", "fields": [{"name": "dueTime"}]}]),
             'context "Game": component "Timer": field "dueTime": "type" must be a string, got null'),
            (self.catalogue([{"name": "Health", "fields": [{"name": "value", "type": "float", "size": 4}]}]),
             'context "Game": component "Health": field "value": unknown key "size"'),
            (self.catalogue([{"name": "Paused", "flag": True, "fields": [{"name": "value", "type": "int"}]}]),
             'context "Game": component "Paused": a flag component has no fields'),
            (self.catalogue([{"name": "Paused"}]),
             'context "Game": component "Paused": a component without fields must be marked "flag": true'),
            (self.catalogue([{"name": "Paused", "flag": True, "events": ["Any*"]}]),
             'context "Game": component "Paused": unknown event mark "Any*"'),
            (self.catalogue([{"name": "Shoot", "flag": True, "cleanup": "destroy"}], cleanup_order=[]),
             'context "Game": component "Shoot": has a cleanup mark but is missing from "cleanupOrder"'),
            (self.catalogue([{"name": "Wave", "flag": True, "events": ["Any-"], "cleanup": "destroyHeard"}],
                            cleanup_order=["Wave"]),
             'context "Game": component "Wave": cleanup "destroyHeard" needs an event mark "Any+" or "Self+"'),
            (self.catalogue([{"name": "Rig", "fields": [{"name": "body", "type": "Rigidbody"}]}],
                            types={"Rigidbody": {"declare": "class"}}),
             'component "Rig": field "body": type "Rigidbody": "Rigidbody" is only declared'),
            (self.catalogue([{"name": "Target", "fields": [{"name": "entity", "type": "GameEntity"}]}]),
             'component "Target": field "entity": type "GameEntity": an entity is held as EntityRef<GameEntity>'),
            (self.catalogue([{"name": "Health", "fields": [{"name": "value", "type": "float"}]},
                             {"name": "Health", "flag": True}]),
             'context "Game": component "Health": declared twice'),
            (self.catalogue([{"name": "Listeners", "fields": [{"name": "value", "type": "int"}]}]),
             'generated name "ListenersComponent" of component "Listeners" clashes with the entity framework'),
            ('{"contexts": [\n  {"name": "Game",, }\n]}', "catalogue.json:2:19: malformed JSON"),
        ]
        for text, expected in cases:
            code, errors = self.error_for(text)
            self.assertEqual(code, 2, expected)
            self.assertIn(expected, errors)
            self.assertTrue(errors.startswith("ecsgen: error: catalogue.json"), errors)

    def test_a_component_shared_by_contexts_must_keep_its_fields(self):
        position = {"name": "Position", "fields": [{"name": "value", "type": "float"}]}
        other = {"name": "Position", "fields": [{"name": "value", "type": "int"}]}
        text = json.dumps({"contexts": [{"name": "Game", "components": [position]},
                                        {"name": "Meta", "components": [other]}]})
        code, errors = self.error_for(text)
        self.assertEqual(code, 2)
        self.assertIn('context "Meta": component "Position": is declared in "Game" with other fields', errors)


if __name__ == "__main__":
    unittest.main()
