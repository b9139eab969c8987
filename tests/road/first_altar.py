#!/usr/bin/env python3
"""Writes the long journey of tests/journeys/road/: one hero of 八卦门 from an empty home to the first altar and the
forge valley's test, the way the guide leads him.

The journey is played by this script through the driver, a command at a time, reading the hero's fields between
commands to choose the next errand or fight as a player reads the screen; what it sends is the journey. Only keys,
waits and the walking shortcuts (`goto`, `meet`) are sent: nothing is set, given or taught. Since a run repeats
exactly by its seed, the written journey replays the same road. When the tuning of the people, the items or the first
hours changes that road, run this again:

    python3 tests/road/first_altar.py [build/gooseridge-drive]

It writes tests/journeys/road/first_altar.drive, which CTest runs as it runs every journey.
"""

import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
JOURNEYS = os.path.join(ROOT, "tests", "journeys")
OUT = os.path.join(JOURNEYS, "road")

# What a player does at one place, by keys.
WELL = ["goto peace_town", "walk 水井"]
MEDITATE_OPEN = ["key cancel", "key left", "key confirm 3", "is auto_mode 1"]
CLOSE = ["key cancel", "leave"]
BREATHE = ["key cancel", "key left", "key confirm 2", "key down 2", "key confirm", "wait 1", "key confirm", "wait 1",
           "leave"]
HEAL = ["key cancel", "key left", "key confirm 2", "key down 3", "key confirm", "wait 120", "leave"]
# The force boost at the most the menu allows.
BOOST = ["key cancel", "key left", "key confirm 2", "key down", "key confirm", "key fast-right 10", "key confirm",
         "wait 1", "leave"]
# Saving by the system menu, then leaving the game and coming back a minute later. A new session of a real game
# draws new dice, so each return starts the game with a seed of its own: with the first seed again, every fight
# after a return would roll as the one after the last return did.
def save_and_return(session):
    return ["key cancel", "key left", "key confirm", "key down 3", "key confirm", "expect 存档成功",
            f"relaunch 60 --seed {session}", "tap 知道了", "is keys 1"]
FIGHT = ["key confirm", "key down 3", "key confirm", "is battle 1", "wait 3", "key fly", "expect 取消自动"]

# The masters of 八卦门 he studies with, and the rows of their lists that he studies: the basic force, the school's
# force, the basic blade, (the school's blade,) the basic parry and the basic light skill. The school's blade and
# footwork come by practice.
FIRST_MASTER = ("ShangBaozhen", 38, [0, 5, 4, 3, 2])
SECOND_MASTER = ("ShangJianming", 43, [0, 5, 4, 9, 3, 2])

STONE_ERRANDS_END = 30000  # the quarry steward's work is for heroes of 1000 to 30000 experience
FIRST_MAP = 80001
FORGE_TEST = 100000
STEEL_BLADE = 11
GUARD_HOOK_PRICE = 1500
# What the beaten villains leave that he has no use for, and the most rows that the bag lists.
LOOT = {"布衣", "精制布衣", "钢刀", "菜刀", "杀猪刀", "缝衣针", "柴刀", "钢杖", "铁剑", "长剑", "长鞭", "匕首", "鬼头刀"}
MOST_BAG_ROWS = 40
CLOCK = "The clock of play, in minutes, and the experience:"
FORGE_RETRAINING = 3000  # the experience of errands, study and meditation between two tries of the forge's test


class Player:
    def __init__(self, driver):
        env = dict(os.environ, TZ="CST-8")  # as CTest runs the journeys
        self.process = subprocess.Popen([driver], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, text=True, bufsize=1, env=env)
        self.lines = []
        self.master = FIRST_MASTER
        self.turn = 0
        self.last_meal = self.last_training = self.last_sign_in = 0
        self.villain_losses = 0
        self.sessions = 1  # the launches of the game so far; the first has the driver's own seed
        self.errands_since_meditation = 0
        self.notes = []
        self.name = None

    def do(self, *commands):
        for command in commands:
            self.lines.append(command)
            self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def get(self, field):
        self.process.stdin.write(f"get {field}\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().strip()
        try:
            return int(answer)
        except ValueError:
            raise SystemExit(f"the driver stopped at line {len(self.lines)}:\n{answer}\n{self.process.stdout.read()}")

    def screen(self):
        """The visible labels, one a line, as `text` prints them."""
        self.process.stdin.write("text\nget player_name\n")
        self.process.stdin.flush()
        labels = []
        while (label := self.process.stdout.readline().rstrip("\n")) != self.name:
            labels.append(label)
        return labels

    def comment(self, text):
        self.do("", "# " + text)

    def clock(self, mark):
        """Pins the clock of play at a mark of the road, for the guide's hours (GuideTest reads these lines)."""
        self.do(f"# {CLOCK} {mark}", f"is played_time {self.get('played_time')}", f"is exp {self.get('exp')}")

    # ---- Upkeep

    def meditate(self, seconds):
        self.do(*MEDITATE_OPEN, f"wait {seconds}", *CLOSE)

    def force_limit(self):
        force, base = self.get("skill[PrimalForce]"), self.get("skill[BasicForce]")
        years = min(self.get("played_time") // 1440, 136)
        return (force + base // 2) * 10 + years * 50 + self.get("exp") // 1000

    def upkeep(self):
        """Every hour buns and water; every day the militia instructor's reward."""
        now = self.get("played_time")
        if now - self.last_meal < 60:
            return
        self.last_meal = now
        buns = max(0, min(12, (700 - self.get("food")) // 40))
        if buns:
            self.do("meet Waiter", "key confirm", "key up", "key confirm", f"key confirm {buns}", "leave",
                    "key cancel", "key right", "key confirm", f"key confirm {2 * buns}", "leave")
        cups = max(0, (620 - self.get("water")) // 40)
        self.do(*WELL)
        for _ in range(cups):
            self.do("key confirm", "leave")
        if now - self.last_sign_in >= 1440:
            self.last_sign_in = now
            self.comment("A new day: the militia instructor's reward.")
            self.do("meet MilitiaInstructor", "key confirm", "key up", "key confirm", "expect 每日签到", "key confirm",
                    "expect 成功", "leave")

    def heal_and_breathe(self, meditation):
        if self.get("hp_max") < self.get("hp_full"):
            self.do(*HEAL)
        self.meditate(meditation)
        self.do(*BREATHE)
        self.fill_pool()

    def fill_pool(self):
        """Meditates, watching the bar, until the pool is nearly full, and stops before it would turn into one point
        of limit and empty."""
        self.do(*MEDITATE_OPEN)
        while self.get("fp") < 2 * self.get("fp_level") * 85 // 100:
            self.do("wait 1")
        self.do(*CLOSE)

    def buy_guard_hook(self):
        """The guide's advice: a weapon that breaks armour, as soon as the money is there. 小铁匠's 护手钩 is a
        blade, and the last of his goods, at the top of his list."""
        self.comment("His savings buy 小铁匠's 护手钩, a blade that breaks armour, as the guide advises.")
        self.do("meet YoungSmith", "key confirm", "key up", "key confirm", "key confirm", "expect 拥有 护手钩×1", "leave",
                "key cancel", "key right", "key confirm", "key down 2", "key confirm")
        labels = self.screen()
        weapons = labels[labels.index("饰品") + 1:]
        weapons = [label for label in weapons if label != "✓" and not label.startswith("×")]
        place = weapons.index("护手钩")
        if place // 2:
            self.do(f"key down {place // 2}")
        if place % 2:
            self.do("key right")
        self.do("key confirm 2", "expect ✓", "leave", "is equips[15] GuardHook")
        self.notes.append(f"护手钩 worn at {self.get('played_time')} minutes of play, {self.get('exp')} experience")

    def sell_loot(self):
        """The blades, staves and clothes that the beaten villains leave fill the bag, and 干匠's test needs room
        for his weapons: 葛朗台's pawnshop takes them, a piece at a confirm. The list shows three rows about its
        cursor; each row's name is read at the cursor as it moves down."""
        while True:
            self.do("meet Grandet", "key confirm", "key up", "key confirm", "expect 有什么不用的东西就拿来吧")
            sold = False
            previous = None
            for row in range(MOST_BAG_ROWS):
                rows = [label for label in self.screen() if "×" in label and label.split("×")[-1].isdigit()]
                if rows == previous and row > 2 or row >= len(rows) < 3:
                    break  # the cursor stands on the last row
                previous = rows
                name, count = rows[min(row, 2)].rsplit("×", 1)
                if name in LOOT:
                    self.do(f"key confirm {count}")
                    sold = True
                    break
                self.do("key down")
            self.do("leave")
            if not sold:
                return

    # ---- Training

    def study(self, rows, seconds):
        """Each row of the master's list in turn; a run goes on by itself after the third confirm, until
        experience, potential or the master's own level stops it."""
        key, _, _ = self.master
        self.do(f"meet {key}", "key confirm", "key up", "key confirm", "expect 你想学什么就说吧")
        cursor = 0
        for row in rows:
            if row != cursor:
                self.do(f"key {'down' if row > cursor else 'up'} {abs(row - cursor)}")
            cursor = row
            self.do("key confirm 4", f"wait {seconds}")
        self.do("leave")

    def practise(self):
        """The school's blade and footwork (rows 1 and 2 of the practice list), each until practice stops."""
        for row in (1, 2):
            self.do("key cancel", "key left", "key confirm", "key down 2", "key confirm", f"key down {row}",
                    "key confirm", "wait 300", "leave")

    def train(self):
        now = self.get("played_time")
        if now - self.last_training < 60:
            return
        self.last_training = now
        self.comment("Study, spread over the arts by turns, then practice.")
        if self.get("hp_max") < self.get("hp_full"):
            self.do(*HEAL)
        rows = self.master[2]
        start = self.turn % len(rows)
        self.turn += 1
        order = rows[start:] + rows[:start]
        self.study(order + order, 40)
        if self.get("equips[15]") == STEEL_BLADE and self.get("money") >= GUARD_HOOK_PRICE + 700:
            self.buy_guard_hook()
        self.practise()
        self.do(*BOOST)
        if self.master == FIRST_MASTER and self.second_master_takes_him():
            self.comment("商剑鸣 takes him on.")
            key, number, _ = SECOND_MASTER
            self.do(f"meet {key}", "key confirm", "key up", "key confirm", "until confirm 磕了四个响头",
                    "leave confirm", f"is teacher_id {number}")
            self.master = SECOND_MASTER
            self.notes.append(f"商剑鸣 at {now} minutes of play, {self.get('exp')} experience")

    def second_master_takes_him(self):
        return (self.get("fp_level") > 499
                and self.get("skill[PrimalForce]") + self.get("skill[BasicForce]") // 2 > 74
                and self.get("skill[BaguaBlade]") + self.get("skill[BasicBlade]") // 2 > 74)

    # ---- What pays

    def village_errand(self):
        """The village head names somebody to call on; walking there takes a minute and a half."""
        self.do("meet VillageHead", "key confirm 2", "leave")
        if self.get("temp[9]") != 1:
            return
        self.do(f"meet {self.get('temp[8]')}", "key confirm 2", "leave", "wait 90",
                "meet VillageHead", "key confirm 2", "leave", "meet ShiShuweng", "key confirm 2", "leave")

    def kill_quest(self, take):
        """平一指 names somebody whose time has come; he is fought by auto attack, and the schoolmaster pays.
        Answers whether he was beaten; a quest not done stays open for another day."""
        if take:
            self.comment("平一指's kill quest: the man he names, fought by auto attack.")
            self.do("meet PingYizhi", "key confirm 2", "leave")
        else:
            self.comment("Stronger now, he goes back for the man of 平一指's kill quest.")
        self.do(*BREATHE)
        target, level = self.get("temp[18]"), self.get("level")
        self.do(f"meet {target}", *FIGHT, "wait 240", "leave confirm")
        won = self.get("temp[20]") == 1
        self.notes.append(f"kill quest: NPC {target} at level {level}, {'won' if won else 'lost'}")
        if won:
            self.do("meet PingYizhi", "key confirm 2", "expect 你完成了任务", "leave",
                    "meet ShiShuweng", "key confirm 2", "expect 你被奖励了", "leave")
        return won

    def stone_errand(self):
        """A load for the building site whenever the quarry has one, meditating while it has none."""
        if self.get("temp[26]") == 0 or self.get("temp[29]") > 239:
            self.do("meet QuarryForeman", "key confirm 2", "leave")
            if self.get("temp[25]") == 1:
                self.do("meet SiteForeman", "key confirm 2", "leave")
        self.meditate(max(5, 241 - self.get("temp[29]")))

    def forge_bouts(self):
        """The four bouts of 干匠's test, each by auto attack, as the guide says. A bout's closing line leads to the
        next bout while the test goes on; a lost bout, or the last one won, ends it, and the battle with it."""
        for _ in range(4):
            self.do("until confirm 普通攻击", "key fly", "expect 取消自动", "wait 120", "key confirm")
            if self.get("battle") == 0:
                break
        self.do("leave confirm")

    def villains(self):
        """A posted villain left standing twenty minutes is followed by an easy one, who is fought; after a win
        the game is left and started again, which counts the villains from the first. After two losses in a row
        he leaves the villains alone."""
        if self.villain_losses >= 2:
            return
        active, age, issued = self.get("temp[0]"), self.get("temp[5]"), self.get("temp[1]")
        if active == 0 and (issued == 0 or age >= 300):
            self.comment(f"The constable posts villain {issued + 1}; he leaves him standing.")
            self.do("meet Constable", "key confirm 2", "leave")
        elif active == 1 and 1200 <= age <= 2400:
            self.comment(f"Twenty minutes on, the constable posts an easy villain ({issued + 1}).")
            self.do("meet Constable", "key confirm 2", "leave", *BREATHE)
            before, level = self.get("exp"), self.get("level")
            self.do("meet Villain", *FIGHT, "wait 240", "leave confirm")
            won = self.get("temp[0]") == 0 and self.get("exp") > before
            self.notes.append(f"villain {issued + 1} at level {level}: {'won' if won else 'lost'}")
            self.villain_losses = 0 if won else self.villain_losses + 1
            if won:
                # The game counts its villains only while it runs: he saves, leaves and comes back, and the
                # next easy villain is again the second of the count, as the guide advises.
                self.comment("He saves and leaves the game; back a minute later, the villains are counted anew.")
                self.sessions += 1
                self.do(*save_and_return(self.sessions), "is temp[1] 0")
        elif active == 1 and age > 2400:
            self.do("meet Constable", "key confirm 2", "leave")

    def road(self, experience):
        while self.get("exp") < experience:
            self.upkeep()
            exp = self.get("exp")
            if exp < 1000:
                self.village_errand()
            elif exp <= STONE_ERRANDS_END:
                self.stone_errand()
            else:
                self.village_errand()
                self.villains()
                self.turn_meditation()
            self.train()

    def turn_meditation(self):
        """Between errands, a long meditation now and then while the force can still grow."""
        self.errands_since_meditation += 1
        if self.errands_since_meditation >= 6 and self.get("fp_level") + 1 < self.force_limit():
            self.errands_since_meditation = 0
            self.meditate(600)

    def state(self):
        fields = ["exp", "potential", "money", "level", "fp_level", "hp_full", "played_time", "skill[BasicForce]",
                  "skill[PrimalForce]", "skill[BasicBlade]", "skill[BaguaBlade]", "skill[BasicParry]",
                  "skill[BasicLight]", "skill[RoamingDragonStep]", "equips[15]"]
        return ", ".join(f"{field} {self.get(field)}" for field in fields)


HEADER = """# The long road of one hero of 八卦门, from an empty home to the first altar, as the guide leads him: the first
# two hours of tests/journeys/first_two_hours.drive, then loads of stone with meditation while the quarry has
# none, errands for the village head, the easy wanted villains (saving, leaving the game and coming back after
# each, which counts the villains anew; each return is a new session with dice of its own), and study and
# practice every hour of play, until 村长 hands over the first altar's map at 80,001 experience and he beats
# 青龙坛主; then, with the villains' leavings sold at the pawnshop, 干匠's four bouts, taken again after each
# failure (a lost bout does not kill) with some more errands and training between, until the forge valley
# opens. He parries with his blade, and before each of those fights he fills his force, stopping before it
# runs over the top and empties.
#
# Keys, waits and the walking shortcuts `goto` and `meet` only; nothing is set, given or taught. The long hours of
# meditation and study are waited out in the game. At the end of the stone errands, at the first altar's map and
# through the forge valley it checks the clock of play and the experience, which the guide's claims table reads. The
# journey is written by tests/road/first_altar.py, which plays it through the driver; run that again when the tuning
# of the road changes.
"""



def main():
    driver = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "gooseridge-drive")
    player = Player(driver)
    with open(os.path.join(JOURNEYS, "first_two_hours.drive")) as first:
        head = first.read().rstrip("\n").split("\n")
    player.do(*head)
    player.process.stdin.write("get player_name\n")
    player.process.stdin.flush()
    player.name = player.process.stdout.readline().rstrip("\n")
    killed = player.kill_quest(take=True)

    player.road(STONE_ERRANDS_END)
    if not killed:
        player.heal_and_breathe(300)
        killed = player.kill_quest(take=False)
    player.do("is exp > 29999", "is temp[19] 0" if killed else "is temp[19] 1")
    player.clock("after the stone errands")
    print("after the stone errands:", player.state(), flush=True)
    player.road(FIRST_MAP)
    print("at the map:", player.state(), flush=True)

    for attempt in range(1, 6):
        if attempt > 1:
            player.comment("Dead, he wakes in 平安镇 a tenth poorer in experience and goes back to the road.")
            player.road(FIRST_MAP)
        if player.get("item[AzureDragonMap]") == 0:
            player.comment("Past 80,000 experience the village head hands over the map of the first altar.")
            player.do("meet VillageHead", "key confirm 2", "expect 青龙坛的地图送给你", "leave",
                      "is item[AzureDragonMap] 1")
            if attempt == 1:
                player.clock("at the first altar's map")
        player.heal_and_breathe(900)
        print(f"altar, attempt {attempt}:", player.state(), flush=True)
        player.comment(f"Past the house guard to the lord of the first altar (attempt {attempt}).")
        player.do("meet HouseGuard", "key right 19", "key up", "key confirm", "expect 青龙坛主", *FIGHT[1:],
                  "wait 600", "leave confirm")
        if player.get("lasting_tasks[1]") == 1:
            break
    player.do("is lasting_tasks[1] 1", "is exp > 130000", "is keys 1")
    print("after the altar:", player.state(), flush=True)

    player.do(f"is exp > {FORGE_TEST - 1}")
    tries = 0
    while player.get("lasting_tasks[2]") == 0:
        tries += 1
        if tries > 12:
            raise SystemExit("the forge valley's test is lost twelve times")
        if tries > 1:
            player.comment("Lost: back to the errands, study and meditation for a while before he tries again.")
            player.road(player.get("exp") + FORGE_RETRAINING)
        player.comment(f"干匠's test, try {tries}: the blade, the sword, the staff and the whip, by auto attack.")
        player.sell_loot()
        player.heal_and_breathe(150)
        print(f"forge, try {tries}:", player.state(), flush=True)
        player.do("meet GanJiang", "key confirm 2", "until confirm 你也想进我的铸剑谷吗")
        player.forge_bouts()
    player.do("is lasting_tasks[2] 1", "is map forge_valley")
    player.clock("through the forge valley's test")
    print(f"forge valley passed at try {tries}:", player.state(), flush=True)
    print("\n".join(player.notes))

    # The first two hours' own opening comment gives way to this journey's.
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "first_altar.drive"), "w") as out:
        out.write(HEADER + "\n".join(head[2:] + player.lines[len(head):]) + "\n")
    player.process.stdin.close()


if __name__ == "__main__":
    main()
