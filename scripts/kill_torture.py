#!/usr/bin/env python3
"""Kills an autoplayed campaign at random moments and checks the store after every kill.

Rounds go on until the game has been killed KILLS times. Each round starts the headless
game with the autoplayer on one data folder (it plays the saved current level, saving as it
goes) and sends it SIGKILL after a random delay, unless it ends first. After every round
the store must open, pass its integrity check and hold a complete save document that the
game reads without setting it aside, and progress never goes back: the current level and
the unlocked levels are at least what they were, and the document is the one of the last
save the game announced (or the one before it, when the kill came between the
announcement and the commit).

    kill_torture.py BINARY KILLS [--seed S] [--longest-delay SECONDS] [--keep FOLDER]
"""
import argparse
import json
import pathlib
import random
import re
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

SAVING = re.compile(r"Saving the game: current level (-?\d+), (-?\d+) coins, unlocked levels (\S+)")
REQUIRED = ["coin", "curLevelId", "levelStates", "gunStats", "skillStats", "shieldStat", "setting"]


def state_of(document):
    unlocked = tuple(index for index, level in enumerate(document["levelStates"]) if level.get("isUnlocked"))
    return (document["curLevelId"], document["coin"], unlocked)


def announced_states(log):
    states = []
    for match in SAVING.finditer(log):
        unlocked = () if match[3] == "none" else tuple(int(level) for level in match[3].split(","))
        states.append((int(match[1]), int(match[2]), unlocked))
    return states


def read_store(folder):
    """(state, problem): the stored document's state, None when there is no store yet."""
    file = folder / "prefs.sqlite"
    if not file.exists():
        return None, None
    try:
        connection = sqlite3.connect(f"file:{file}?mode=ro", uri=True)
        try:
            verdict = connection.execute("PRAGMA integrity_check").fetchone()[0]
            if verdict != "ok":
                return None, f"the store fails its integrity check: {verdict}"
            rows = dict(connection.execute("SELECT key, value FROM prefs").fetchall())
        finally:
            connection.close()
    except sqlite3.Error as error:
        return None, f"the store cannot be read: {error}"
    if any(key.startswith("GameDataBackup") for key in rows):
        return None, "the game set a stored document aside as unreadable"
    if "GameData" not in rows:
        return None, None
    try:
        document = json.loads(rows["GameData"])
    except (TypeError, ValueError) as error:
        return None, f"the stored document is not JSON: {error}"
    missing = [key for key in REQUIRED if key not in document]
    if missing:
        return None, f"the stored document lacks {', '.join(missing)}"
    return state_of(document), None


def went_back(before, after):
    if before is None:
        return None
    if after is None:
        return "the stored document is gone"
    if after[0] < before[0]:
        return f"the current level went back from {before[0]} to {after[0]}"
    if not set(before[2]) <= set(after[2]):
        return f"unlocked levels went back from {before[2]} to {after[2]}"
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("kills", type=int)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--longest-delay", type=float, default=0.2)
    parser.add_argument("--keep", help="data folder to use and keep (default: a temporary one)")
    options = parser.parse_args()
    chance = random.Random(options.seed)

    with tempfile.TemporaryDirectory(prefix="brasswing-kill-") as scratch:
        folder = pathlib.Path(options.keep or scratch) / "data"
        folder.mkdir(parents=True, exist_ok=True)
        log_file = pathlib.Path(scratch) / "round.log"
        killed = ended = saves = 0
        failures = []
        stored, problem = read_store(folder)
        started = time.monotonic()
        round_number = 0
        while killed < options.kills:
            round_number += 1
            before = stored
            with open(log_file, "wb") as log_out:
                game = subprocess.Popen(
                    [options.binary, "--headless", "--autoplay", "--mute", "--data-dir", str(folder),
                     "--log-level", "info", "--seed", str(round_number)],
                    stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log_out)
                try:
                    game.wait(timeout=chance.uniform(0.0, options.longest_delay))
                except subprocess.TimeoutExpired:
                    game.send_signal(signal.SIGKILL)
                    game.wait()
            was_killed = game.returncode == -signal.SIGKILL
            killed += was_killed
            ended += not was_killed
            log = log_file.read_text(encoding="utf-8", errors="replace")
            announced = announced_states(log)
            saves += len(announced)

            stored, problem = read_store(folder)
            complaints = []
            if problem:
                complaints.append(problem)
            if not was_killed and game.returncode != 0:
                complaints.append(f"the game exited with {game.returncode}")
            errors = [line for line in log.splitlines() if line.startswith("[error]")]
            if errors:
                complaints.append(f"error lines: {errors[:3]}")
            backwards = went_back(before, stored)
            if backwards:
                complaints.append(backwards)
            if not problem:
                # The kill may come between a save's announcement and its commit: then the
                # store holds the save before it.
                allowed = announced[-1:] if not was_killed else (
                    announced[-2:] if len(announced) >= 2 else [before] + announced)
                if announced and stored not in allowed:
                    complaints.append(f"stored {stored}, but the last saves were {allowed}")
                if not announced and stored != before:
                    complaints.append(f"stored {stored} changed with no save announced (was {before})")
            if complaints:
                failures.append((round_number, complaints))
                print(f"round {round_number}: " + "; ".join(complaints), file=sys.stderr)
                if len(failures) >= 5:
                    break

        seconds = time.monotonic() - started
        level = stored[0] if stored else None
        unlocked = len(stored[2]) if stored else 0
        print(f"kill torture: {round_number} rounds in {seconds:.0f} s, {killed} killed, {ended} ended by "
              f"themselves, {saves} saves announced; finally current level {level}, {unlocked} levels "
              f"unlocked; {len(failures)} rounds failed")
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
