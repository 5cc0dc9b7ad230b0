"""Starts Orca through its own launcher, changed in two ways for tests that read what it says.

The debug log is written line by line, so that a test can follow the speech as it happens
(Orca opens it with a block buffer that holds the last utterances back). And Orca does not
refuse to start when another Orca of the same user runs: each test session has a bus of its
own, and a screen reader on the developer's desktop or a parallel test must not stop it.
Usage: python3 orca_launcher.py PATH_OF_ORCA ORCA_ARGUMENTS...
"""

import importlib.machinery
import importlib.util
import sys

launcher_path = sys.argv.pop(1)
loader = importlib.machinery.SourceFileLoader("orca_launcher", launcher_path)
launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(launcher)
launcher.open = lambda path, mode: open(path, mode, buffering=1, encoding="utf-8")
launcher.otherOrcas = lambda: []
sys.exit(launcher.main())
