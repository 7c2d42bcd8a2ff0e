"""What the benchmark and the stress trials share: saves, the ways to each screen, and running playtest."""

import json
import re
import subprocess
from pathlib import Path

HERE = Path(__file__).resolve().parent
PROJECT = HERE.parent.parent
SCREENS = sorted(path.stem for path in (HERE / "screens").glob("*.play"))


def floors(factory, count, level):
    first = factory * 10 - 9
    return {f"{factory}_Floor_{floor}": level for floor in range(first, first + count)}


SAVES = {
    "fresh": {},
    "middle": {**floors(1, 8, 9), "Gold": "3e11", "Diamond": "400", "EggMatchChance": 20},
    "late": {
        **floors(1, 10, 25), **floors(2, 10, 25), **floors(3, 10, 24),
        "101_WorldUnlock": 1, "102_WorldUnlock": 1, "Gold": "1e34", "Diamond": "9000", "EggMatchChance": 50,
    },
}


def running_event(prefix, first_id, level, animal):
    """An event started on 2027-03-01 with nine lines built, `animal(line)` the animal of each."""
    lines = {f"1_{line}_{prefix}_FLOOR_LV": 1 for line in range(1, 10)}
    lines.update({f"1_{line}_{prefix}_ANIMAL_ID": animal(line) for line in range(1, 10)})
    return {f"{prefix}_START_TIME": "1803859200", f"{prefix}_START_ID": first_id, f"{prefix}_GUIDE_ID": 3,
            f"1_{prefix}_ANIMAL_LV": level, **lines}


# The late save with both events running and the gold-egg floors built, for side_games.play.
SAVES["events"] = {
    **SAVES["late"], "100_WorldUnlock": 1, "Factory_2_Step": 1, "EggMatchChance": 3, "EggShotLv": 2,
    "GEF_LAST_TIME": "1", **{f"1_{floor}_GEF_FLOOR_LV": 1 for floor in range(2, 6)},
    **running_event("MG", 1, 9, lambda line: 9 - line % 5), **running_event("CB", 11, 8, lambda line: 11 + line % 8),
}


def seed_lines(values):
    kinds = {int: "int", float: "float", str: "string"}
    return "".join(f'set "{key}" {kinds[type(value)]} "{value}"\n' for key, value in values.items())


def way_to(screen):
    """The script that leads to a screen, from the save that its "# save:" line names."""
    script = (HERE / "screens" / f"{screen}.play").read_text()
    return seed_lines(SAVES[re.search(r"# save: (\w+)", script)[1]]) + script


def command(build, *options):
    return [PROJECT / build / "playtest", *map(str, options), "-"]


def play(build, script, *options, timeout=None):
    return subprocess.run(command(build, *options), input=script, text=True, capture_output=True, timeout=timeout,
                          errors="replace")


def measures(build, script):
    """The JSON lines that a script prints."""
    result = play(build, script)
    if result.returncode:
        raise SystemExit(result.stderr)
    return [json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")]
