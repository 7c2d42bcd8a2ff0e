#!/usr/bin/env python3
"""Writes the egg-match levels in assets/Levels from plans.txt, shapes.txt and the bot's figures in effort.txt.

After changing a plan:
    tools/egg_match_levels/generate.py
    build/egg_match_bot --effort --seeds 21 --first-seed 101 > tools/egg_match_levels/effort.txt
    tools/egg_match_levels/generate.py
"""
from pathlib import Path

HERE = Path(__file__).resolve().parent
LEVELS = HERE.parent.parent / "assets" / "Levels"

# Places in Levels/TargetEditorScriptable.
TARGET_KINDS = ["Ingredients", "JellyBlock", "SolidBlock", "SugarSquare", "Stars", "CollectItems"]
TARGET_TEMPLATES = {"Ingredients": "INGREDIENT", "CollectItems": "Item"}
BLOCK_LETTERS = {"sugar": "s", "wire": "w", "crate": "c", "bramble": "t", "rock": "u", "snail": "p"}
BLOCK_GOALS = {"sugar": ("SugarSquare", 2), "crate": ("SolidBlock", 3)}  # the target kind and its number of looks
COVERING = set("ctuBb")  # blocks that leave no room for a piece
PIECE_TYPES = {"bomb": "TimeBomb", "row": "HORIZONTAL_STRIPED", "column": "VERTICAL_STRIPED", "package": "PACKAGE",
               "rainbow": "MULTICOLOR", "nestling": "MARMALADE", "bottle": "INGREDIENT"}
COLOURED_LOOKS = ["egg", "row", "column", "package", "nestling", "bomb"]
STEPS = {"d": (0, 1), "u": (0, -1), "l": (-1, 0), "r": (1, 0)}

# x and y count from the middle of the board, y downwards; w and h are their values at the right and bottom edges.
AREAS = {
    "all": lambda x, y, w, h: True,
    "centre": lambda x, y, w, h: -1 < x <= 0 and -1 < y <= 0,
    "core": lambda x, y, w, h: abs(x) <= 1 and abs(y) <= 1,
    "block": lambda x, y, w, h: abs(x) <= 2 and abs(y) <= 2,
    "ring": lambda x, y, w, h: 2 <= max(abs(x), abs(y)) < 3,
    "pair": lambda x, y, w, h: 1 < abs(x) <= 2 and 0 <= y < 1,
    "high": lambda x, y, w, h: 0 < abs(x) <= 1 and y == 1 - h,
    "top": lambda x, y, w, h: 0 < abs(x) <= 1 and y == -h,
    "dots": lambda x, y, w, h: 1 < abs(x) <= 2 and 1 < abs(y) <= 2,
    "belt": lambda x, y, w, h: 1 <= y < 2 and abs(x) < w,
    "feet": lambda x, y, w, h: y == h and 1 < abs(x) <= 3 and abs(x) != 2.5,
    "floor": lambda x, y, w, h: y == h,
    "ends": lambda x, y, w, h: abs(y) == h - 1,
    "sides": lambda x, y, w, h: abs(x) == w and abs(y) < h,
    "checker": lambda x, y, w, h: (int(abs(x)) + int(y + h)) % 2 == 0 and abs(x) < w and abs(y) < h,
    "diagonals": lambda x, y, w, h: abs(abs(x) - abs(y)) < 0.6 and abs(y) < h,
}


def table(name):
    """The words of each line of a file beside this one, by the line's first word."""
    path = HERE / name
    lines = path.read_text().splitlines() if path.exists() else []
    return {line.split()[0]: line.split()[1:] for line in lines if line.strip() and not line.startswith("#")}


SHAPES = table("shapes.txt")


class Board:
    def __init__(self, words, colours):
        shape = SHAPES[words[0]]
        self.rows, self.cols = len(shape), len(shape[0])
        self.layers = {(c, r): "" for r, row in enumerate(shape) for c, mark in enumerate(row) if mark == "o"}
        self.settings = dict(word.partition("=")[::2] for word in words[1:])
        self.pieces = {}
        self.teleports = {}
        self.route(self.settings.get("flow", "down"))
        for thing, where in self.settings.items():
            self.place(thing, where, colours)
        # Sugar that no piece can ever stand on could not be cleared.
        for cell, layers in self.layers.items():
            if "u" in layers:
                self.layers[cell] = "u"

    def area(self, name):
        w, h = (self.cols - 1) / 2, (self.rows - 1) / 2
        cells = [(c, r) for c, r in self.layers if AREAS[name](c - w, r - h, w, h)]
        assert cells, f"the area {name} is empty"
        return cells

    def place(self, thing, where, colours):
        name, _, count = where.partition("*")
        if thing in BLOCK_LETTERS:
            for cell in self.area(name):
                if not COVERING & set(self.layers[cell]):
                    self.layers[cell] += BLOCK_LETTERS[thing] * int(count or 1)
        elif thing == "bale":
            for c, r in self.area(name):
                for cell in [(c, r), (c + 1, r), (c, r + 1), (c + 1, r + 1)]:
                    self.layers[cell] += "B" if cell == (c, r) else "b"
        elif thing in PIECE_TYPES:
            for cell in self.area(name):
                assert not COVERING & set(self.layers[cell]), f"{thing} is covered"
                self.pieces[cell] = (PIECE_TYPES[thing], len(self.pieces) % colours)
        elif thing == "tutorial":
            c, r = self.cols // 2, self.rows // 2
            self.pieces.update({cell: ("NONE", 0) for cell in [(c, r - 1), (c - 1, r), (c + 1, r)]})

    def route(self, flow):
        left = lambda c: c < self.cols // 2
        way = {
            "apart": lambda c, r: "l" if left(c) else "r",
            "opposed": lambda c, r: "d" if left(c) else "u",
            "elbow": lambda c, r: "d" if c + r < self.rows - 1 else "r",
            "portal": lambda c, r: "d",
        }.get(flow, lambda c, r: flow[0])
        self.flow = {cell: way(*cell) for cell in self.layers}
        column = lambda col: [cell for cell in self.layers if cell[0] == col]
        if flow == "portal":  # from the foot of the left half to the head of the right half
            self.teleports = {column(c)[-1]: column(c + self.cols // 2 + 1)[0] for c in range(self.cols // 2)}
        if flow == "drop":  # across the gap in the middle, mirrored
            gap = self.rows // 2
            self.teleports = {(c, gap - 1): (self.cols - 1 - c, gap + 1) for c in range(self.cols)}
        self.fed = {self.teleports.get((c, r), (c + STEPS[step][0], r + STEPS[step][1]))
                    for (c, r), step in self.flow.items()}

    def xml(self):
        def blocks(cell):
            return self.layers[cell] or "." if cell in self.layers else "-"

        def flow(cell):
            step = self.flow.get(cell, "-")
            return step if cell in self.fed else step.upper()

        width = max(len(blocks(cell)) for cell in self.layers)
        fuse = f' bombTimer="{self.settings["fuse"]}"' if "fuse" in self.settings else ""
        lines = [f"  <Field{fuse}>"]
        for r in range(self.rows):
            row = [(c, r) for c in range(self.cols)]
            lines.append(f'    <Row blocks="{" ".join(blocks(cell).ljust(width) for cell in row)}"'
                         f' flow="{"".join(map(flow, row))}"/>')
        lines += [f'    <Teleport from="{a[0]} {a[1]}" to="{b[0]} {b[1]}"/>' for a, b in self.teleports.items()]
        lines += [f'    <Piece at="{c} {r}" type="{kind}" color="{colour}"/>'
                  for (c, r), (kind, colour) in self.pieces.items()]
        return lines + ["  </Field>"]


def goals(settings):
    """Each goal as (kind, count, sprites, further attributes)."""
    playout = ' notFinishUntilMoveOut="true"' if "playout" in settings else ""
    for key, value in settings.items():
        if key == "eggs":
            colours, count = value.split(":")
            for colour in colours:
                yield "CollectItems", int(count), [f"{look}_{colour}" for look in COLOURED_LOOKS], ""
        elif key in ("milk", "cheese"):
            yield "Ingredients", int(value), [key], ""
        elif key == "clear":
            for block in value.split(","):
                kind, looks = BLOCK_GOALS[block]
                yield kind, 0, [f"{block}_{look}" for look in range(looks)], ""
        elif key in ("score", "stars"):
            yield "Stars", 2, ["star"], playout + (' showTheScore="true"' if key == "score" else "")


def limit(number, efforts, timed):
    """Enough for the bot's worst attempt and more at first, sinking slowly to what half of its attempts need."""
    if not efforts:
        return 240 if timed else 60
    progress = (number - 1) / 99
    needed = sorted(efforts)[round((len(efforts) - 1) * (0.95 - 0.45 * progress))]
    allowed = needed * (1.1 + 0.4 * (1 - progress) ** 3)
    return max(40, 5 * round(allowed / 5)) if timed else min(max(round(allowed), 18 if number <= 10 else 12), 45)


def star_scores(settings, usual_score):
    goal = settings.get("score") or settings.get("stars")
    scores = [int(goal) * share for share in (0.5, 1, 1.3)] if goal else [usual_score * s for s in (0.35, 0.95, 1.4)]
    return [max(50, 50 * round(score / 50)) for score in scores]


def write_level(number, words, measured):
    plans = [plan.split() for plan in " ".join(words).split("|")]
    settings = dict(word.partition("=")[::2] for word in plans[0][1:])
    colours = int(settings.get("colors", 4))
    timed = "timed" in settings
    usual_score, *efforts = [int(word) for word in measured or ["3000"]]
    star1, star2, star3 = star_scores(settings, usual_score)
    targets = list(goals(settings))

    chicks = ' enableMarmalade="true"' if "chicks" in settings else ""
    lines = [f'<Level target="{targets[0][0]}" limitType="{"TIME" if timed else "MOVES"}"'
             f' limit="{limit(number, efforts, timed)}" colorLimit="{colours}"',
             f'       star1="{star1}" star2="{star2}" star3="{star3}"{chicks}>']
    lines += [f'  <SubTarget template="{TARGET_TEMPLATES.get(kind, kind)}" count="{count}"/>'
              for kind, count, _, _ in targets]
    for plan in plans:
        lines += Board(plan, colours).xml()
    (LEVELS / f"Level_{number}.xml").write_text("\n".join(lines + ["</Level>", ""]))

    lines = ["<TargetLevel>"]
    for kind, count, sprites, more in targets:
        lines.append(f'  <Target type="{TARGET_KINDS.index(kind)}" count="{count}"{more}>')
        lines += [f'    <Sprite icon="EggMatch/{sprite}"/>' for sprite in sprites] + ["  </Target>"]
    (LEVELS / "Targets" / f"TargetLevel{number}.xml").write_text("\n".join(lines + ["</TargetLevel>", ""]))


if __name__ == "__main__":
    effort = table("effort.txt")
    for level, plan in table("plans.txt").items():
        try:
            write_level(int(level), plan, effort.get(level))
        except AssertionError as error:
            raise SystemExit(f"level {level}: {error}")
