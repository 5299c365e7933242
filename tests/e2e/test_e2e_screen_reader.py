#!/usr/bin/python3
"""End to end as a screen-reader user meets the game: the board read over AT-SPI, a whole turn
played with the keyboard alone (xdotool key), the tiles' actions, and the mouse faults a
screen reader hears (a click that is no drag, a drag another button cancels).

Runs under xvfb-run and dbus-run-session with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 (see
CMakeLists.txt). Every xdotool call that fails or times out fails the test and names the
command; every wait polls for its condition and fails, saying what it waited for, when the
time runs out."""

import itertools
import os
import subprocess
import sys
import tempfile
import threading
import time
import unittest

import pyatspi
from gi.repository import GLib

GAME = os.environ.get("QUILLION_EXE", "")
STEP_TIMEOUT = 10.0  # seconds; no single step may take longer

COLORS = ["red", "green", "blue", "yellow", "purple"]
SHAPES = ["octagon", "heart", "club", "spade", "diamond"]
# The keys that put an item into the current row: digits in palette order.
COLOR_KEYS = ["1", "2", "3", "4", "5"]
SHAPE_KEYS = ["6", "7", "8", "9", "0"]

CONSTRUCT = "Drag icons from the Color or Shape boxes to construct a guess."
COMPLETE_GUESS = "Drag icons from the Color or Shape boxes to complete your guess."
DROP_COLOR = "Drop icon into this position to set one of the colors in your guess."
PATTERN_COMPLETE = "The Pattern is complete. Select 'Next Player' to continue to the next turn."


def pump():
    """Lets the AT-SPI events that have arrived reach their listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_until(condition, what, timeout=STEP_TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.02)


def xdotool(*arguments, allow_none_found=False):
    """Runs one xdotool command; a failure or a time-out fails the test, naming the command.
    With allow_none_found, a search that finds nothing is an empty answer, not a failure."""
    command = ["xdotool", *map(str, arguments)]
    try:
        done = subprocess.run(command, capture_output=True, text=True, timeout=STEP_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise AssertionError("xdotool timed out: " + " ".join(command))
    if done.returncode == 1 and allow_none_found and not done.stdout.strip() \
            and not done.stderr.strip():
        return ""
    if done.returncode != 0:
        raise AssertionError("xdotool failed (%d): %s: %s" % (done.returncode, " ".join(command),
                                                              done.stderr.strip()))
    return done.stdout.strip()


def key(name):
    xdotool("key", "--clearmodifiers", name)


def walk(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from walk(child)


def state_of(accessible):
    return accessible.getState()


class Board:
    """The game as a screen reader sees it: its AT-SPI objects found by name and description,
    and what it announced."""

    def __init__(self, test):
        self.data = tempfile.TemporaryDirectory()
        environment = dict(os.environ, XDG_DATA_HOME=self.data.name,
                           XDG_CONFIG_HOME=os.path.join(self.data.name, "config"),
                           XDG_CACHE_HOME=os.path.join(self.data.name, "cache"),
                           QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           LANGUAGE="en", LC_ALL="C.UTF-8")
        self.heard = []
        self.renamed = []  # (object, its new name) for every name event
        pyatspi.Registry.registerEventListener(self.hear, "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(self.note_name,
                                               "object:property-change:accessible-name")
        self.process = subprocess.Popen([GAME], env=environment)
        test.addCleanup(self.close)
        self.app = wait_until(self.find_app, "the game on the accessibility bus")
        self.window = wait_until(
            lambda: xdotool("search", "--onlyvisible", "--pid", self.process.pid,
                            "--name", "^Quillion$", allow_none_found=True),
            "the board's window").split("\n")[0]
        self.frame = wait_until(lambda: next(
            (c for c in self.app if c is not None and c.name == "Quillion"), None),
            "the board in the accessibility tree")
        self.by_description = {}
        self.by_role = {}
        for accessible in walk(self.frame):
            if accessible.description:
                self.by_description.setdefault(accessible.description, []).append(accessible)
            self.by_role.setdefault(accessible.getRoleName(), []).append(accessible)
        # What can take the focus: the tiles and the other buttons, the boxes and the chart.
        self.focusable = self.by_role.get("push button", []) + self.by_role.get("text", []) + \
            self.by_role.get("panel", [])
        xdotool("windowfocus", "--sync", self.window)
        wait_until(lambda: self.focused() is not None, "the focus on the board")

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def hear(self, event):
        try:
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.heard.append(event.source.name)
        except Exception:  # an object gone meanwhile says nothing
            pass

    def note_name(self, event):
        try:
            if event.host_application.get_process_id() == self.process.pid:
                self.renamed.append((event.source, event.any_data))
        except Exception:  # an object gone meanwhile
            pass

    def close(self):
        pyatspi.Registry.deregisterEventListener(self.hear, "object:state-changed:showing")
        pyatspi.Registry.deregisterEventListener(self.note_name,
                                                 "object:property-change:accessible-name")
        self.process.kill()
        self.process.wait(timeout=STEP_TIMEOUT)
        self.data.cleanup()

    # ---- what it shows ----

    def one(self, description):
        found = self.by_description.get(description, [])
        if len(found) != 1:
            raise AssertionError("%d objects described as %r" % (len(found), description))
        return found[0]

    def slot(self, board, row, place):
        return self.one("%s row %d, slot %d" % (board, row, place))

    def chips(self, board, row):
        return [self.one("%s row %d, chip %d" % (board, row, place)).name for place in (1, 2, 3)]

    def palette(self, item_name):
        for tile in self.by_role.get("push button", []):
            if tile.name == item_name and "palette, keys" in tile.description:
                return tile
        raise AssertionError("no palette tile " + item_name)

    def renamed_by_move(self, heard_before):
        """The name events of the move whose announcement follows heard[heard_before:]. The
        announcement is the move's last event, so once it is in, so are the others."""
        wait_until(lambda: self.heard[heard_before:], "the move announced")
        renamed, self.renamed = self.renamed, []
        return renamed

    def button(self, name):
        for button in self.by_role.get("push button", []):
            if button.name == name:
                return button
        raise AssertionError("no button " + name)

    def status(self):
        bar = self.by_role["status bar"][0]
        return next(c.name for c in bar if c.getRoleName() == "label")

    def focused(self):
        for accessible in self.focusable:
            if state_of(accessible).contains(pyatspi.STATE_FOCUSED):
                return accessible
        return None

    def names_of_row(self, board, row):
        return [self.slot(board, row, place).name for place in (1, 2, 3)]

    # ---- what the keys do ----

    def tab_to(self, accessible, what, limit=40):
        """Presses Tab until the focus is on `accessible`, as a screen-reader user would."""
        for _ in range(limit):
            focus = self.focused()
            if focus is not None and focus == accessible:
                return
            key("Tab")
            wait_until(lambda f=focus: self.focused() not in (None, f), "Tab to move the focus")
        raise AssertionError("Tab never reached " + what)


def consistent(guess, code):
    """The chips the game gives `guess` against `code`: blacks, then whites."""
    blacks = sum(g == c for g, c in zip(guess, code))
    common = sum(min(guess.count(x), code.count(x)) for x in set(guess))
    return blacks, common - blacks


def chips_sentence(blacks, whites):
    parts = (["%d black" % blacks] if blacks else []) + (["%d white" % whites] if whites else [])
    return ", ".join(parts) if parts else "no chips"


class ScreenReaderTest(unittest.TestCase):

    def play_side(self, board, side, names, keys):
        """Breaks one side by keys, choosing each guess from what the chips said so far."""
        candidates = list(itertools.product(range(5), repeat=3))
        for row in range(1, 9):
            guess = candidates[0]
            for index in guess:
                key(keys[index])
            wait_until(lambda: board.names_of_row(side, row) == [names[i] for i in guess],
                       "the guess in %s row %d" % (side, row))
            guess_button = board.button("Color Guess" if side == "color" else "Shape Guess")
            board.tab_to(guess_button, guess_button.name)
            heard_before = len(board.heard)
            board.renamed = []
            key("Return")
            sentence = wait_until(
                lambda: board.chips(side, row)[0] if board.chips(side, row)[0] != "not scored yet"
                else None, "the chips of %s row %d" % (side, row))
            # All three chips read the one sentence, and it is what the board announced.
            self.assertEqual(board.chips(side, row), [sentence] * 3)
            announced = wait_until(lambda: board.heard[heard_before:], "the guess announced")
            self.assertTrue(any(a.startswith("%s row %d: %s. " % (side.capitalize(), row,
                                                                  sentence))
                                for a in announced), announced)
            if sentence == "3 black":
                self.each_name_event_is_news(board.renamed_by_move(heard_before))
                return row
            candidates = [c for c in candidates
                          if chips_sentence(*consistent(guess, c)) == sentence]
        return 8

    def each_name_event_is_news(self, renamed):
        """A move renames each object at most once: a screen reader digests every event before
        it speaks again, and one that the move undoes tells it nothing."""
        objects = [source for source, _ in renamed]
        for source, name in renamed:
            self.assertEqual(objects.count(source), 1, "%r renamed %d times" % (
                name, objects.count(source)))

    def test_a_whole_turn_by_keys_alone_as_a_screen_reader_reads_it(self):
        board = Board(self)
        self.assertEqual(board.status(), CONSTRUCT)
        # The keys start at the first colour.
        self.assertEqual(board.focused(), board.palette("red"))
        self.play_side(board, "color", COLORS, COLOR_KEYS)
        self.play_side(board, "shape", SHAPES, SHAPE_KEYS)
        wait_until(lambda: board.status() == PATTERN_COMPLETE, "the pattern complete")
        # The focus went on to Next Player; Enter presses it.
        self.assertTrue(any(h.startswith("Shape row ") and " Player 1 scored " in h
                            for h in board.heard), board.heard[-3:])
        next_player = board.button("Next Player")
        wait_until(lambda: board.focused() == next_player, "the focus on Next Player")
        heard_before = len(board.heard)
        board.renamed = []
        key("Return")
        wait_until(lambda: board.one("Player 2, round 1 turn indicator").name == "current turn",
                   "player 2's turn")
        wait_until(lambda: any(h.startswith("Player 2, round 1. ") for h in board.heard),
                   "player 2's turn announced")
        self.assertEqual(board.one("Player 1, round 1 turn indicator").name, "done")
        self.each_name_event_is_news(board.renamed_by_move(heard_before))
        self.assertEqual(board.names_of_row("color", 1), ["drop here"] * 3)
        self.assertEqual(board.focused(), board.palette("red"))
        self.assertIsNone(board.process.poll(), "Enter ended the game")

    def test_tiles_offer_their_actions_over_atspi(self):
        board = Board(self)
        red = board.palette("red").queryAction()
        self.assertEqual([red.getName(i) for i in range(red.nActions)
                          if red.getName(i) != "SetFocus"], ["Press"])
        red.doAction([red.getName(i) for i in range(red.nActions)].index("Press"))
        slot = board.slot("color", 1, 1)
        wait_until(lambda: slot.name == "red", "red in the first slot")
        actions = slot.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        self.assertIn("Empty", names)
        self.assertIn("Press", names)
        self.assertEqual(actions.getKeyBinding(names.index("Empty")), "Delete")
        actions.doAction(names.index("Empty"))
        wait_until(lambda: slot.name == "drop here", "the slot emptied")
        wait_until(lambda: "color row 1, slot 1 emptied. " + COMPLETE_GUESS in board.heard,
                   "the removal announced")
        # An empty slot offers nothing to do.
        self.assertNotIn("Press", [actions.getName(i) for i in range(actions.nActions)])

    def test_about_opens_from_the_menu_bar_by_keys(self):
        # Window managers keep Alt+Space for their own menu; the game's heads its menu bar.
        board = Board(self)
        entry = board.by_role["menu bar"][0][0]
        self.assertEqual(entry.name, "System menu")
        self.assertEqual(entry.getRoleName(), "menu item")
        popup = entry[0]
        self.assertEqual([item.name for item in popup if item.name][-1], "About Zelk...")
        game = next(item for item in board.by_role["menu bar"][0] if item.name == "Game")[0]
        key("alt+g")
        # Left goes to the menu bar only once the Game menu is open; before, it moves the
        # board's focus instead, and a busy machine may not have opened the menu yet.
        wait_until(lambda: state_of(game).contains(pyatspi.STATE_SHOWING), "the Game menu open")
        key("Left")
        wait_until(lambda: state_of(popup).contains(pyatspi.STATE_SHOWING),
                   "the system menu open")
        key("Up")  # from its first entry round to its last, About
        key("Return")
        wait_until(lambda: any(c is not None and c.name == "About the Vantor Game"
                               for c in board.app), "the About box")

    def test_the_start_asks_the_session_bus_for_no_global_menu(self):
        # The menu bar stays in the window, so the start has no question for a desktop's global
        # menu; asked, it would wait for an answer only to throw it away.
        monitor = subprocess.Popen(
            ["dbus-monitor", "--session", "type='method_call',interface='org.freedesktop.DBus'"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(monitor.wait, timeout=STEP_TIMEOUT)
        self.addCleanup(monitor.terminate)
        seen = []
        reader = threading.Thread(target=lambda: seen.extend(monitor.stdout), daemon=True)
        reader.start()
        # The monitor hears the bus once it hears a question asked after it started.
        probe = "org.quillion.probe%d" % os.getpid()
        asked = ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + probe]

        def monitor_hears():
            subprocess.run(asked, capture_output=True, check=True, timeout=STEP_TIMEOUT)
            return any(probe in line for line in list(seen))
        wait_until(monitor_hears, "dbus-monitor listening")
        Board(self)  # its menu bar is built long before the board is in the accessibility tree
        monitor.terminate()
        reader.join(timeout=STEP_TIMEOUT)
        self.assertFalse(reader.is_alive(), "dbus-monitor did not end")
        asked_for_menus = [line for line in seen if "com.canonical.AppMenu.Registrar" in line]
        self.assertEqual(asked_for_menus, [])

    def centre(self, accessible):
        extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return extents.x + extents.width // 2, extents.y + extents.height // 2

    def test_a_click_on_a_tile_is_no_drag(self):
        board = Board(self)
        red = board.palette("red")
        x, y = self.centre(red)
        xdotool("mousemove", "--sync", x, y)
        xdotool("click", "1")
        # Tab comes after the click in the same stream: once it has moved the focus, the click
        # is over, and it started no drag that would have left the tile and changed the text.
        self.assertEqual(board.focused(), red)
        key("Tab")
        wait_until(lambda: board.focused() == board.palette("green"), "the focus on green")
        self.assertEqual(board.status(), CONSTRUCT)
        self.assertEqual(board.names_of_row("color", 1), ["drop here"] * 3)

    def test_another_button_cancels_a_drag(self):
        board = Board(self)
        start = self.centre(board.palette("green"))
        target = self.centre(board.slot("color", 1, 1))
        xdotool("mousemove", "--sync", *start)
        xdotool("mousedown", "1")
        for step in range(1, 21):
            xdotool("mousemove", start[0] + (target[0] - start[0]) * step // 20,
                    start[1] + (target[1] - start[1]) * step // 20)
            pump()
        wait_until(lambda: board.status() == DROP_COLOR, "the slot taking the drag")
        xdotool("mousedown", "3")
        xdotool("mouseup", "3")
        xdotool("mouseup", "1")
        key("1")
        # Red goes into the first empty slot: the first, since green was never dropped.
        wait_until(lambda: "red" in board.names_of_row("color", 1), "red in the row")
        self.assertEqual(board.names_of_row("color", 1), ["red", "drop here", "drop here"])


if __name__ == "__main__":
    if not GAME:
        sys.exit("QUILLION_EXE names the game to test")
    unittest.main(verbosity=2)
