"""A screen reader's view of the running game over the accessibility bus.
Usage: accessibility_client.py EXPECTED LANGUAGE [--play]
EXPECTED is the program that prints, from the catalogue, the texts the game should say in
LANGUAGE (expected_texts.cpp). Reads back the window's caption, the menus, the buttons, the cells
and the start button and compares them with those texts, then opens Statistics, reads its table
through the Table interface and closes it with Esc; with --play, also reads the board from
the cells' names, plays it to the completion mark through Press actions, reading the moves and
the time in the caption, and opens and closes the author dialog through actions, then chooses Easy through the menu with the empty cell in
each kind of cell and checks each mix's distance home with the core, and turns Sound off and on,
reading every item's check from its description. Ends the game through Exit. Exits non-zero on the first fault
it finds, saying what it saw."""

import json
import math
import subprocess
import sys
import time
from collections import deque

import pyatspi
from gi.repository import GLib

SOLVED = (1, 2, 3, 4, 5, 6, 7, 8, 0)
CELLS = (5, 6, 7, 10, 11, 12, 15, 16, 17)


def expected_texts(program, language, *played):
    """The catalogue's texts for `language`; with (layout, ms), the captions of that layout
    played home, solved ms after the first move, too."""
    out = subprocess.run([program, language, *map(str, played)], check=True,
                         capture_output=True, text=True, encoding="utf-8").stdout
    return json.loads(out)


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe, seconds=10.0):
    deadline = time.monotonic() + seconds
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            fail(f"no {what} within {seconds:.0f} s")
        time.sleep(0.05)


def wait_for_quietly(probe, seconds):
    deadline = time.monotonic() + seconds
    while not (found := probe()) and time.monotonic() < deadline:
        time.sleep(0.05)
    return found


def children(node):
    """The children that still exist: a window that has just closed may leave a gap."""
    found = (node.getChildAtIndex(i) for i in range(node.childCount))
    return [child for child in found if child is not None]


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def role(node):
    try:
        return node.getRole()
    except GLib.GError:
        return None  # gone since it was listed, as a closed dialog is


def dialogs(app):
    app.clearCache()
    return [c for c in children(app) if role(c) == pyatspi.ROLE_DIALOG]


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((a for a in children(desktop) if a.name == "Tovrin"), None)


def press(node, offered=True):
    """Presses `node`; with offered=False, a node that offers no Press (as a disabled button
    does) counts as pressed in vain."""
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            return action.doAction(i)
    if offered:
        fail(f"{node.name!r} has no Press action")
    return False


class Game:
    def __init__(self, app, texts):
        self.app = app
        self.texts = texts
        self.frame = next(c for c in children(app) if c.getRole() == pyatspi.ROLE_FRAME)
        self.cells = {}
        places = texts["places"]
        for node in descendants(self.frame):
            if node.description in places and node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                row, column = divmod(places.index(node.description), 3)
                self.cells[5 * (row + 1) + column] = node
        if sorted(self.cells) != list(CELLS):
            fail(f"cells found by {places}: {sorted(self.cells)}")
        self.mix = self.button(texts["mix"])
        self.exit = self.button(texts["exit"])
        self.author = next(
            (n for n in descendants(self.frame)
             if n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == texts["author"]), None)
        if self.author is None:
            fail(f"no menu item {texts['author']!r}")
        # The solved blank's name carries the count; main() adds it once the count is known.
        self.solved_names = set()

    def button(self, name):
        for node in descendants(self.frame):
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name:
                return node
        fail(f"no button {name!r}")

    def names(self):
        self.app.clearCache()  # the names change with every move
        return {c: self.cells[c].name for c in CELLS}

    def board(self):
        """The tiles in reading order (0 for the blank) and whether the mark is shown, read
        from the cells' names: board picture k is tile (k + 1) // 2, sliding sideways where k
        is odd."""
        tiles, solved = [], False
        known = self.texts["cells"]
        for c, name in self.names().items():
            if name in self.solved_names:
                tiles.append(0)
                solved = True
            elif name not in known:
                fail(f"cell {c} is named {name!r}")
            elif known.index(name) in (0, 17):
                tiles.append(0)
                solved = known.index(name) == 17
            else:
                k = known.index(name)
                if k % 2 != c % 2:
                    fail(f"cell {c} says {name!r}; a tile there slides the other way")
                tiles.append((k + 1) // 2)
        return tuple(tiles), solved

    def new_mix(self, before):
        """Waits for a mixed board other than `before`. The names arrive one by one, so a
        board counts once two reads 50 ms apart agree and it holds every tile once."""
        def settled():
            first = self.board()
            time.sleep(0.05)
            board = self.board()
            ok = (board == first and board[0] != before and not board[1]
                  and sorted(board[0]) == list(range(9)))
            return ok and board[0]
        return wait_for("new mix", settled, 5.0)

    def press_and_expect(self, cell, expected, what):
        before = self.board()[0]
        press(self.cells[cell])
        deadline = time.monotonic() + 5.0
        while (seen := self.board()[0]) != expected:
            if time.monotonic() > deadline:
                fail(f"{what}: pressed cell {cell} on {before}, expected {expected}, "
                     f"the board reads {seen}")
            time.sleep(0.05)
        return seen

    def unchanged_after(self, node, what):
        before = self.names()
        press(node, offered=False)
        time.sleep(0.3)
        if self.names() != before:
            fail(f"{what} changed the board")


def movable(blank):
    """The cells whose tile may slide into the blank: a tile slides sideways in the odd cells
    (corners, centre) and up and down in the even ones (edge middles)."""
    out = []
    for step in (-5, 5, -1, 1):
        cell = blank + step
        if cell not in CELLS or (abs(step) == 1 and cell // 5 != blank // 5):
            continue
        if (cell % 2 == 1) == (abs(step) == 1):
            out.append(cell)
    return out


def slide(tiles, cell):
    board = dict(zip(CELLS, tiles))
    blank = next(c for c in CELLS if board[c] == 0)
    board[blank], board[cell] = board[cell], 0
    return tuple(board[c] for c in CELLS)


def solution(tiles):
    """The cells to press to reach the solved layout, or None when it cannot be reached."""
    before = {tiles: None}
    queue = deque([tiles])
    while queue:
        state = queue.popleft()
        if state == SOLVED:
            path = []
            while before[state]:
                state, cell = before[state]
                path.append(cell)
            return path[::-1]
        blank = CELLS[state.index(0)]
        for cell in movable(blank):
            following = slide(state, cell)
            if following not in before:
                before[following] = (state, cell)
                queue.append(following)
    return None


def check_texts(game, texts):
    """The window's texts as a screen reader reads them, against the catalogue's."""
    seen = {"caption": game.frame.name}
    bars = [n for n in descendants(game.frame) if role(n) == pyatspi.ROLE_MENU_BAR]
    seen["menu_bar"] = bars[0].name if len(bars) == 1 else [n.name for n in bars]
    # The bar's commands, Author and Game, and below Game its items.
    seen["menus"] = [n.name for n in descendants(game.frame) if role(n) == pyatspi.ROLE_MENU_ITEM]
    texts = dict(texts, menus=[texts["author"], texts["game"], *texts["game_items"]])
    for name in ("caption", "menu_bar", "menus"):
        if seen[name] != texts[name]:
            fail(f"{name}: read {seen[name]!r}, the catalogue says {texts[name]!r}")
    # The buttons' access keys as a screen reader tells them, a Cyrillic letter for Russian.
    for button, key in ((game.mix, texts["mix_key"]), (game.exit, texts["exit_key"])):
        action = button.queryAction()
        # Qt tells Press's key in upper case and SetFocus's as the caption has it.
        bindings = {action.getKeyBinding(i).upper() for i in range(action.nActions)}
        if bindings != {f"ALT+{key.upper()}"}:
            fail(f"{button.name!r} tells its access key as {bindings}, not Alt+{key.upper()}")
    for c, cell in game.cells.items():
        if cell.name not in texts["cells"][:17]:
            fail(f"cell {c} is named {cell.name!r}")

    # What a screen reader says first: the window, then the object with the focus.
    focused = [n for n in descendants(game.frame)
               if n.getState().contains(pyatspi.STATE_FOCUSED)]
    if [(n.name, n.description) for n in focused] != [(texts["start_name"],
                                                        texts["start_description"])]:
        fail(f"focused at start: {[(n.name, n.description) for n in focused]}")
    print(f"[{texts['language']}] at start a screen reader announces: {game.frame.name!r} "
          f"{game.frame.getRoleName()}; {focused[0].name!r} {focused[0].getRoleName()}; "
          f"{focused[0].description!r}")


def check_dialog(dialog, texts):
    if dialog.name != texts["dialog"]:
        fail(f"the dialog is named {dialog.name!r}, not {texts['dialog']!r}")
    labels = sorted(n.name.strip() for n in descendants(dialog) if n.getRole() == pyatspi.ROLE_LABEL)
    if labels != sorted([texts["author_name"], texts["written_by"].strip()]):
        fail(f"the dialog's labels read {labels}")
    ok = next((n for n in descendants(dialog)
               if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == texts["ok"]), None)
    if ok is None:
        fail(f"the dialog has no {texts['ok']!r} button")
    return ok


def key_to_newest_window(key):
    """Types `key` into the game's newest window, a dialog, as a keyboard does: no window
    manager runs here, so the window is given the focus first. Found by its class, as a title
    in another script may not match under the test's locale."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "tovrin"],
                           capture_output=True, text=True, timeout=10).stdout.split()
    if not found:
        fail(f"no window of the game to type {key} into")
    window = max(found, key=int)
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=10)
    subprocess.run(["xdotool", "key", key], check=True, timeout=10)


def check_statistics(game, texts):
    """Opens Statistics through its menu item's action, reads the table as a screen reader
    does, through the Table interface, and closes the dialog with Esc."""
    press(menu_item(game, texts["statistics"]))
    dialog = wait_for("Statistics dialog",
                      lambda: next((d for d in dialogs(game.app)
                                    if d.name == texts["stats_caption"]), None), 5.0)
    tables = [n for n in descendants(dialog) if role(n) == pyatspi.ROLE_TABLE]
    if len(tables) != 1:
        fail(f"the Statistics dialog has {len(tables)} tables")
    table = tables[0].queryTable()
    headers = [table.getColumnHeader(c).name for c in range(table.nColumns)]
    rows = [[table.getAccessibleAt(r, c).name for c in range(table.nColumns)]
            for r in range(table.nRows)]
    row_headers = [table.getRowHeader(r).name for r in range(table.nRows)]
    if headers != texts["stats_headers"]:
        fail(f"the table's headers read {headers}, not {texts['stats_headers']}")
    if rows != texts["stats_empty"]:
        fail(f"the table reads {rows}, not {texts['stats_empty']}")
    if row_headers != [row[0] for row in texts["stats_empty"]]:
        fail(f"the rows' headers read {row_headers}")
    print(f"[{texts['language']}] Statistics: {headers}; {rows[1]}")
    key_to_newest_window("Escape")
    wait_for("Statistics to close", lambda: not dialogs(game.app), 5.0)
    if not game.cells[12].getState().contains(pyatspi.STATE_ENABLED):
        fail("Statistics has gone but the puzzle window is still disabled")


def play(game, expected, language):
    app = game.app
    tiles, solved = game.board()
    if solved or tiles == SOLVED or tiles[-1] != 0:
        fail(f"start board {tiles} is not a fresh mix")

    # Refused presses: a cell not beside the blank, and one beside it whose tile slides the
    # wrong way. Both change nothing.
    game.unchanged_after(game.cells[5], "a press on a cell far from the blank")
    game.unchanged_after(game.cells[16], "a press on a tile that slides the wrong way")

    path = solution(tiles)
    if path is None:
        fail(f"the mix {tiles} cannot be solved")
    # The mark's name and the caption carry the count and the time, which runs from the first
    # move to the last: the texts for each whole second it may have taken. This search's
    # shortest path is the fewest, as the hints' path the texts are played along.
    counted = [expected_texts(expected, language, layout_text(tiles), 1000 * s)
               for s in range(31)]
    game.solved_names.update(c["solved_cell"] for c in counted)
    started = None
    for n, cell in enumerate(path, 1):
        tiles = game.press_and_expect(cell, slide(tiles, cell), f"move of cell {cell}")
        started = started or time.monotonic()
        if n < len(path):
            game.app.clearCache()
            if game.frame.name != counted[0]["moves_captions"][n - 1]:
                fail(f"after {n} moves the caption reads {game.frame.name!r}")
    took = time.monotonic() - started
    wait_for("completion mark", lambda: game.board() == (SOLVED, True), 5.0)
    print(f"solved in {len(path)} presses and {took:.1f} s: {game.frame.name!r}")
    game.app.clearCache()
    seconds = [s for s, c in enumerate(counted) if c["solved_caption"] == game.frame.name]
    if not seconds or seconds[0] > math.ceil(took):
        fail(f"the solved window's caption reads {game.frame.name!r}, not the count of "
             f"{len(path)} moves in at most {math.ceil(took)} s: "
             f"{counted[math.ceil(took)]['solved_caption']!r}")
    if game.names()[17] != counted[seconds[0]]["solved_cell"]:
        fail(f"the solved cell says {game.names()[17]!r}, "
             f"not {counted[seconds[0]]['solved_cell']!r}")

    # A solved board takes no more moves: its top rows are closed.
    if any(game.cells[c].getState().contains(pyatspi.STATE_ENABLED) for c in CELLS[:6]):
        fail("a top-row cell of a solved board is enabled")
    game.unchanged_after(game.cells[12], "a press on a closed cell")

    press(game.mix)
    tiles = game.new_mix(SOLVED)

    # "Author" answers at once, and its dialog opens right after.
    started = time.monotonic()
    try:
        press(game.author)
    except GLib.GError as error:
        fail(f"the Author action gave no answer: {error}")
    answered = time.monotonic() - started
    if answered > 1.0:
        fail(f"the Author action took {answered:.1f} s to return")
    dialog = wait_for("dialog", lambda: next(iter(dialogs(app)), None), 5.0)
    print(f"Author answered in {1000 * answered:.1f} ms; dialog {dialog.name!r}")
    ok = check_dialog(dialog, game.texts)

    # Nothing in the puzzle window acts under the dialog, though the tile in cell 12 could move.
    if 12 not in movable(CELLS[tiles.index(0)]):
        fail(f"after a mix the blank is not in cell 17: {tiles}")
    game.unchanged_after(game.cells[12], "a press on a movable cell under the dialog")
    game.unchanged_after(game.mix, "Mix under the dialog")
    game.unchanged_after(game.exit, "Exit under the dialog")
    if find_app() is None:
        fail("Exit under the dialog ended the game")

    press(ok)
    wait_for("dialog to close", lambda: not dialogs(app), 5.0)
    if not game.cells[12].getState().contains(pyatspi.STATE_ENABLED):
        fail("the dialog has gone but the puzzle window is still disabled")
    game.press_and_expect(12, slide(tiles, 12), "move after the dialog closed")


def menu_item(game, name):
    for node in descendants(game.frame):
        if role(node) == pyatspi.ROLE_MENU_ITEM and node.name == name:
            return node
    fail(f"no menu item {name!r}")


def check_marks(game, checked):
    """Each difficulty's and Sound's description says whether it is checked, as the bridge
    shows checkable items as plain ones: `checked` names the ones that should be."""
    texts = game.texts
    for name in (*texts["difficulty_items"], texts["sound"]):
        want = texts["checked"] if name in checked else texts["not_checked"]

        def described():
            game.app.clearCache()
            return menu_item(game, name).description == want
        if not wait_for_quietly(described, 5.0):
            fail(f"{name!r} is described as {menu_item(game, name).description!r}, "
                 f"not {want!r}")


def layout_text(tiles):
    cells = [str(t) if t else "." for t in tiles]
    return " / ".join(" ".join(cells[i:i + 3]) for i in (0, 3, 6))


def choose_easy(game, expected):
    """Chooses Easy through the menu and checks the new mix against the core: its distance
    home lies in Easy's range, 8 to 16, and the empty cell has stayed where it was."""
    texts = game.texts
    tiles, _ = game.board()
    easy = texts["difficulty_items"][1]
    press(menu_item(game, easy))
    mixed = game.new_mix(tiles)
    if mixed.index(0) != tiles.index(0):
        fail(f"Easy moved the empty cell: {tiles} became {mixed}")
    out = subprocess.run([expected, "--distance", layout_text(mixed)], check=True,
                         capture_output=True, text=True).stdout.split()
    distance, low, high = map(int, out)
    if not (low <= distance <= high) or (low, high) != (8, 16):
        fail(f"Easy mixed {mixed}, {distance} moves from home; Easy is {low} to {high}")
    check_marks(game, {easy, texts["sound"]})
    print(f"Easy with the empty cell in cell {CELLS[mixed.index(0)]}: {mixed}, "
          f"{distance} moves from home")
    return mixed


def choose_difficulty(game, expected):
    """Easy with the empty cell in an edge's middle, the centre and a corner, moving it there
    first, as a mix keeps it where it is; then Sound off and on again."""
    texts = game.texts
    check_marks(game, {texts["difficulty_items"][0], texts["sound"]})
    tiles = game.board()[0]
    for cells in ((), (11,), (6, 5)):  # the empty cell starts in cell 12 after play()
        for cell in cells:
            if cell not in movable(CELLS[tiles.index(0)]):
                fail(f"cell {cell} cannot move on {tiles}")
            tiles = game.press_and_expect(cell, slide(tiles, cell), f"move of cell {cell}")
        tiles = choose_easy(game, expected)
    press(menu_item(game, texts["sound"]))
    check_marks(game, {texts["difficulty_items"][1]})
    press(menu_item(game, texts["sound"]))
    check_marks(game, {texts["difficulty_items"][1], texts["sound"]})


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[3:] not in ([], ["--play"]):
        fail(f"usage: {sys.argv[0]} EXPECTED LANGUAGE [--play]")
    expected, language = sys.argv[1], sys.argv[2]
    texts = expected_texts(expected, language)
    app = wait_for("application Tovrin on the accessibility bus", find_app)
    game = Game(app, texts)
    check_texts(game, texts)
    check_statistics(game, texts)
    if sys.argv[3:] == ["--play"]:
        play(game, expected, language)
        choose_difficulty(game, expected)
    press(game.exit)
    print("pressed Exit")


if __name__ == "__main__":
    main()
