#!/usr/bin/env python3
"""Writes the fuzzers' seed corpora into fuzz/corpus/<harness>/.

Each harness starts from the project's own files (assets/, a fresh and a played save, a
store file, an input script) and from variants of them of the kinds that broke readers
before: out-of-range numbers, deep nesting, huge strings, duplicate keys and wrong types.
Run it again after changing assets/; it replaces the generated files (named seed-*).
"""
import json
import pathlib
import shutil
import sqlite3
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
CORPUS = ROOT / "fuzz" / "corpus"

def by_size(pattern):
    """Asset files of a folder, smallest first: the first gets the variants."""
    return [str(p.relative_to(ASSETS)) for p in sorted(ASSETS.glob(pattern), key=lambda p: p.stat().st_size)]


# Harness name -> the asset files its seeds come from.
AUTHORED = {
    "economy": ["economy.json"],
    "guns": ["guns.json"],
    "skills": ["skills.json"],
    "shield": ["shield.json"],
    "enemies": ["enemies.json"],
    "quests": ["quests.json"],
    "levels": ["levels.json"],
    "pools": ["pools.json"],
    "waves": by_size("waves/level_*.json"),
    "enemy_sets": ["waves/enemy_sets.json"],
    "combat": ["combat.json"],
    "units": ["units.json"],
    "boosters": ["boosters.json"],
    "board": ["board.json"],
    "collected_skills": ["collected_skills.json"],
    "display": ["display.json"],
    "sprites": by_size("sprites/*.json"),
    "animators": by_size("animators/*.json"),
    "ui_layout": [f for f in by_size("ui/*.json") if f not in ("ui/dialogs.json", "ui/iap.json")],
    "dialogs": ["ui/dialogs.json"],
    "sounds": ["sounds/sounds.json"],
    "music": ["sounds/music.json"],
    "sound_table": ["sounds/sound_table.json"],
    "vfx": ["vfx.json"],
    "scene_flow": ["scenes.json"],
    "ads": ["ads.json"],
    "coin_packs": ["ui/iap.json"],
    "coin_shop": ["store/coin_shop.json"],
}

# Recipes that ask for renders far past what a game's sound needs: each must be refused when
# read, before anything is rendered (a render of them would take gigabytes or minutes).
ENVELOPE = {"attack": 0.01, "decay": 0.1, "sustain": 0.5, "release": 0.05}
HUGE_RENDERS = {
    "sounds": {
        "ten-minute-sound": {"sampleRate": 96000, "sounds": [{"name": "drone", "layers": [
            {"waveform": "sine", "frequency": 440, "duration": 599, "volume": 0.5}]}]},
        "ten-minute-release": {"sampleRate": 96000, "sounds": [{"name": "tail", "layers": [
            {"waveform": "saw", "frequency": 220, "duration": 0.1, "volume": 0.5,
             "envelope": dict(ENVELOPE, release=600)}]}]},
        "many-layers": {"sampleRate": 96000, "sounds": [{"name": "wall", "layers": [
            {"waveform": "square", "frequency": 100 + i, "duration": 30, "volume": 0.1} for i in range(400)]}]},
        "many-sounds": {"sampleRate": 96000, "sounds": [{"name": f"s{i}", "layers": [
            {"waveform": "noise", "duration": 20, "volume": 0.1}]} for i in range(200)]},
    },
    "music": {
        "ten-minute-tune": {"sampleRate": 96000, "tracks": [{"name": "long", "tempo": 20, "voices": [
            {"instrument": {"waveform": "sine", "volume": 0.3}, "notes": "C4/64 " * 3}]}]},
        "long-tails": {"sampleRate": 96000, "tracks": [{"name": "tails", "tempo": 400, "voices": [
            {"instrument": {"waveform": "triangle", "volume": 0.3, "envelope": dict(ENVELOPE, release=600)},
             "notes": "C4/0.01 " * 2000}]}]},
        "many-voices": {"sampleRate": 96000, "tracks": [{"name": "choir", "tempo": 60, "voices": [
            {"instrument": {"waveform": "saw", "volume": 0.1}, "notes": "C4/16 E4/16"} for _ in range(300)]}]},
    },
}

FRESH_SAVE = {
    "sceneName": "", "coin": 0, "curLevelId": 0, "gunSelectedIndex": 0,
    "setting": {"musicVol": 0.55, "soundVol": 1.0, "isNoAds": False, "isUserRated": False,
                "isAutoSpawnGun": False},
    "levelStates": [], "shieldStat": {"isUnlocked": False, "stat": ""}, "gunStats": [], "skillStats": [],
    "questStates": [], "chests": [], "timeActions": [],
    "OnInit": [], "OnLocalLoaded": [], "OnCloudLoaded": [], "OnDataLoaded": [],
}

PLAYED_SAVE = dict(FRESH_SAVE)
PLAYED_SAVE.update({
    "coin": 12345, "curLevelId": 4, "gunSelectedIndex": 2,
    "levelStates": [{"isUnlocked": True}] * 5 + [{"isUnlocked": False}] * 15,
    "shieldStat": {"isUnlocked": True, "stat": json.dumps({"level": 3, "durability": 140})},
    "gunStats": [{"isUnlocked": True, "stat": json.dumps({"id": "gun_00", "damage": 12.5, "level": 4})},
                 {"isUnlocked": True, "stat": ""}, {"isUnlocked": False, "stat": ""}],
    "skillStats": [{"isUnlocked": True, "stat": json.dumps({"level": 2, "bonusRate": 0.1})},
                   {"isUnlocked": False, "stat": ""}],
    "questStates": [{"amount": 50, "isClaimed": True}, {"amount": 7, "isClaimed": False}],
    "chests": [{"openPrice": 150, "coinsBonus": 300, "skillBonusList": [{"type": 0, "bonusAmount": 2}]}],
    "timeActions": [{"key": "freeChest", "value": "2026-12-24T10:00:00"}],
})

INPUT_SCRIPT = """# a short game: merge two units, drag one to the board, pause and resume
1 tap 270 480
5 press 100 200
6 move 120 220
7 release 140 240
10 drag -4.3 4.0 -4.0 -4.4 8 world
30 key Escape
31 keydown Space
32 keyup Space
40 text hello there
50 focuslost
"""

INPUT_SCRIPT_EDGES = {
    "frames-out-of-range": "0 tap 1 1\n-1 tap 1 1\n2147483648 tap 1 1\n99999999999999999999 key Escape\n",
    "numbers-out-of-range": "1 press 1e39 -1e39\n2 move nan inf\n3 drag 0 0 1 1 10001\n4 drag 0 0 1 1 -5\n",
    "long-drags": "1 drag 0 0 100 100 10000\n" * 12,
    "long-text": "1 text " + "x" * 70000 + "\n",
    "unknown-words": "1 fly 1 2\n2 key NoSuchKey\n3 tap 1\n4 tap 1 2 3 4\n5 press 1 2 sideways\n",
    "control-bytes": "1 text \x00\x01\x02\r\n\r\n2 tap\t1\t2\n",
}


def numbers_replaced(value, number):
    if isinstance(value, bool):
        return value
    if isinstance(value, (int, float)):
        return number
    if isinstance(value, list):
        return [numbers_replaced(item, number) for item in value]
    if isinstance(value, dict):
        return {key: numbers_replaced(item, number) for key, item in value.items()}
    return value


def strings_replaced(value, make):
    if isinstance(value, str):
        return make(value)
    if isinstance(value, list):
        return [strings_replaced(item, make) for item in value]
    if isinstance(value, dict):
        return {key: strings_replaced(item, make) for key, item in value.items()}
    return value


def with_duplicate_keys(value):
    """Text in which every object repeats its first member with a different value."""
    if isinstance(value, dict):
        members = [f"{json.dumps(key)}:{with_duplicate_keys(item)}" for key, item in value.items()]
        if value:
            first = next(iter(value))
            members.insert(0, f"{json.dumps(first)}:{json.dumps(numbers_replaced(value[first], 0))}")
        return "{" + ",".join(members) + "}"
    if isinstance(value, list):
        return "[" + ",".join(with_duplicate_keys(item) for item in value) + "]"
    return json.dumps(value)


def nested(text, depth, opening="[", closing="]"):
    return opening * depth + text + closing * depth


def json_variants(text):
    """Seeds made from one JSON document: the document itself and its broken cousins."""
    document = json.loads(text)
    huge = "x" * 70000
    first_string_done = []

    def first_huge(string):
        if first_string_done:
            return string
        first_string_done.append(True)
        return huge

    return {
        "": text,
        "-negative": json.dumps(numbers_replaced(document, -1)),
        "-int-overflow": json.dumps(numbers_replaced(document, 2147483648)),
        "-int64-overflow": json.dumps(numbers_replaced(document, 18446744073709551616)),
        "-huge-float": json.dumps(numbers_replaced(document, 1e308)),
        "-tiny-float": json.dumps(numbers_replaced(document, 5e-324)),
        "-fraction": json.dumps(numbers_replaced(document, 0.5)),
        "-number-overflow": text.replace("1", "1e999", 1),
        "-duplicate-keys": with_duplicate_keys(document),
        "-huge-string": json.dumps(strings_replaced(document, first_huge)),
        "-empty-strings": json.dumps(strings_replaced(document, lambda s: "")),
        "-strings-as-numbers": json.dumps(strings_replaced(document, lambda s: 7)),
        "-numbers-as-strings": json.dumps(numbers_replaced(document, "7")),
        "-nested-at-limit": nested(json.dumps(document), 63),
        "-nested-past-limit": nested(json.dumps(document), 65),
        "-truncated": text[: len(text) // 2],
    }


GENERIC = {
    "empty": "",
    "null": "null",
    "array": "[]",
    "object": "{}",
    "deep-arrays": nested("", 20000),
    "deep-objects": '{"a":' * 5000 + "1" + "}" * 5000,
    "bad-utf8": '{"name": "\xff\xfe"}',
}


def write(folder, name, data):
    folder.mkdir(parents=True, exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(folder / name, mode, **({} if isinstance(data, bytes) else {"encoding": "utf-8",
                                                                          "errors": "surrogateescape"})) as out:
        out.write(data)


def store_file(document):
    """A store file as the game leaves it: the prefs table, a document and a flag."""
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder) / "prefs.sqlite"
        connection = sqlite3.connect(path)
        connection.execute("PRAGMA journal_mode=WAL")
        connection.execute(
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID")
        connection.execute("INSERT INTO prefs VALUES ('GameData', ?)", (document,))
        connection.execute("INSERT INTO prefs VALUES ('IsFirstTime', 0)")
        connection.execute("INSERT INTO prefs VALUES ('GameDataBackup', X'00ff')")
        connection.commit()
        connection.close()
        return path.read_bytes()


JSON_TOKENS = ["{", "}", "[", "]", ",", ":", '"', "\\\\", "\\\"", "\\u0000", "\\ud800", "true", "false", "null",
               "0", "-0", "-1", "1e999", "-1e999", "1e-999", "2147483647", "2147483648", "-2147483649",
               "9223372036854775808", "18446744073709551616", "0.5", "NaN", "Infinity"]
SCRIPT_WORDS = ["press", "move", "release", "tap", "drag", "key", "keydown", "keyup", "text", "focuslost",
                "world", "screen", "Escape", "Space", "#"]


def member_names(value, names):
    if isinstance(value, dict):
        for key, item in value.items():
            names.add(key)
            member_names(item, names)
    elif isinstance(value, list):
        for item in value:
            member_names(item, names)
    return names


def write_dictionary():
    """fuzz/json.dict: JSON's own tokens, every member name of the assets and the save,
    and the words of input scripts."""
    names = set()
    for file in ASSETS.rglob("*.json"):
        member_names(json.loads(file.read_text(encoding="utf-8")), names)
    member_names(PLAYED_SAVE, names)
    lines = ["# Generated by scripts/seed-fuzz-corpus.py."]
    lines += [f"token_{index}={json.dumps(token)}" for index, token in enumerate(JSON_TOKENS)]
    lines += [f"member_{index}={json.dumps(json.dumps(name))}" for index, name in enumerate(sorted(names))]
    lines += [f"script_{index}={json.dumps(word)}" for index, word in enumerate(SCRIPT_WORDS)]
    (ROOT / "fuzz" / "json.dict").write_text("\n".join(lines) + "\n", encoding="utf-8")


def main():
    write_dictionary()
    # Only the folders written here: the replay and payment seeds are kept by hand.
    generated = [*AUTHORED, *HUGE_RENDERS, "save_document", "input_script", "store_file"]
    for harness in generated:
        for seed in (CORPUS / harness).glob("seed-*"):
            seed.unlink()

    for harness, files in AUTHORED.items():
        folder = CORPUS / harness
        for index, file in enumerate(files):
            stem = file.replace("/", "-").removesuffix(".json")
            text = (ASSETS / file).read_text(encoding="utf-8")
            # The other files of a folder are seeds as they are: their variants would
            # only repeat the first file's.
            variants = json_variants(text) if index == 0 else {"": text}
            for suffix, variant in variants.items():
                write(folder, f"seed-{stem}{suffix}.json", variant)
        for name, text in GENERIC.items():
            write(folder, f"seed-{name}.json", text)

    for harness, recipes in HUGE_RENDERS.items():
        for name, recipe in recipes.items():
            write(CORPUS / harness, f"seed-{name}.json", json.dumps(recipe))

    saves = CORPUS / "save_document"
    for name, document in {"fresh": FRESH_SAVE, "played": PLAYED_SAVE}.items():
        for suffix, text in json_variants(json.dumps(document)).items():
            write(saves, f"seed-{name}{suffix}.json", text)
    for name, text in GENERIC.items():
        write(saves, f"seed-{name}.json", text)

    scripts = CORPUS / "input_script"
    write(scripts, "seed-game.input", INPUT_SCRIPT)
    for name, text in INPUT_SCRIPT_EDGES.items():
        write(scripts, f"seed-{name}.input", text)

    stores = CORPUS / "store_file"
    played = store_file(json.dumps(PLAYED_SAVE))
    write(stores, "seed-played.sqlite", played)
    write(stores, "seed-fresh.sqlite", store_file(json.dumps(FRESH_SAVE)))
    write(stores, "seed-truncated.sqlite", played[: len(played) // 2])
    damaged = bytearray(played)
    for offset in range(4096 + 8, min(len(damaged), 4096 + 64)):
        damaged[offset] ^= 0x5A
    write(stores, "seed-damaged-page.sqlite", bytes(damaged))
    write(stores, "seed-header-only.sqlite", played[:100])
    write(stores, "seed-not-a-store.sqlite", b"not a database at all\n")


if __name__ == "__main__":
    main()
