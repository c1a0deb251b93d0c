#!/usr/bin/env python3
"""End-to-end run of the real program in a real X server.

Starts Xvfb and openbox on a free display, lays the built program out in a fresh temporary
program folder (scripts/layout.sh, as make run does), and drives it with xdotool as a new user
would: log in, name the archive and three fields, enter two records (one flagged, both
dated from the date picker), search, list the flagged record, export, quit. Then it checks
the files the program wrote. Every step leaves a screenshot in the artifacts folder.

Usage: run_e2e.py [BUILD_DIR] [--artifacts DIR] [--keep]
Needs only the Python standard library, Xvfb, openbox, xdotool, xwininfo and xprop
(x11-utils) and ImageMagick's import.
"""

import argparse
import datetime
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
FORMS = os.path.join(ROOT, "forms")

SCREEN_W, SCREEN_H = 1280, 1024
WHOLE_RUN_SECONDS = 240      # the run ends by itself, whatever hangs
WINDOW_TIMEOUT = 15          # seconds to wait for a window to appear or go
RECORD_SIZE = 4442

# What the user types. ASCII only: xdotool maps other characters through a spare key,
# which is not what is under test here.
ARCHIVE_NAME = "Biblioteca di Casa"
TITLES = ["Titolo", "Autore", "Editore"]
RECORDS = [
    # fields 1..3, code, flagged
    (["Il nome della rosa", "Umberto Eco", "Bompiani"], "ROMANZO", True),
    (["Il sistema periodico", "Primo Levi", "Einaudi"], "RACCONTI", False),
]
SEARCH_KEY = "ROSA"          # field 1 of the first record only, typed in capitals

# Offsets in a record of Database.pro: length byte first, then the text.
OFF_CAMPO = [0, 51, 102]
OFF_CODICE = 2620
OFF_DATA = 2671
OFF_SEGNALA = 2933


class StepFailed(Exception):
    pass


class Timeout(Exception):
    pass


# ---------------------------------------------------------------------------------------
# Layouts: absolute geometry of the named controls, from the .ui files


def ui_controls(form):
    """Maps every control of forms/<form>.ui to ((x, y, w, h), parents): its place in its
    parent and the names of its parents, outermost first."""
    top = ET.parse(os.path.join(FORMS, form + ".ui")).getroot().find("widget")
    found = {}

    def rect(widget):
        for prop in widget.findall("property"):
            if prop.get("name") == "geometry":
                r = prop.find("rect")
                return [int(r.find(k).text) for k in ("x", "y", "width", "height")]
        return [0, 0, 0, 0]

    def walk(widget, parents):
        for child in widget.findall("widget"):
            found[child.get("name")] = (rect(child), parents)
            walk(child, parents + [child.get("name")])

    walk(top, [])
    return found


class Layout:
    """Where a control of a window lies on the screen, given the window's client area.

    A window keeps its direct child panContainer centred in its client area; every other
    control stands where the layout puts it, relative to its parent."""

    def __init__(self, form):
        self.controls = ui_controls(form)

    def rect(self, window, name):
        (x, y, w, h), parents = self.controls[name]
        for parent in reversed(parents):
            (px, py, pw, ph), grand = self.controls[parent]
            if parent == "panContainer" and not grand:
                px, py = (window.w - pw) // 2, (window.h - ph) // 2
            x, y = x + px, y + py
        if name == "panContainer" and not parents:
            x, y = (window.w - w) // 2, (window.h - h) // 2
        return window.x + x, window.y + y, w, h

    def centre(self, window, name):
        x, y, w, h = self.rect(window, name)
        return x + w // 2, y + h // 2


# ---------------------------------------------------------------------------------------
# The X session


def display_free(n):
    return not (os.path.exists("/tmp/.X%d-lock" % n) or os.path.exists("/tmp/.X11-unix/X%d" % n))


class Window:
    def __init__(self, wid, name, x, y, w, h):
        self.id, self.name, self.x, self.y, self.w, self.h = wid, name, x, y, w, h

    def __repr__(self):
        return "%s %r %dx%d+%d+%d" % (self.id, self.name, self.w, self.h, self.x, self.y)


class Session:
    def __init__(self, artifacts):
        self.artifacts = artifacts
        self.procs = []          # everything started here, ended in reverse order
        self.display = None
        self.env = None
        self.shot_no = 0

    # -- processes -------------------------------------------------------------------

    def start_x(self):
        for n in range(90, 140):
            if not display_free(n):
                continue
            log = open(os.path.join(self.artifacts, "xvfb.log"), "w")
            xvfb = subprocess.Popen(
                ["Xvfb", ":%d" % n, "-screen", "0", "%dx%dx24" % (SCREEN_W, SCREEN_H),
                 "-nolisten", "tcp", "-noreset"],
                stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
            socket = "/tmp/.X11-unix/X%d" % n
            deadline = time.time() + 10
            while time.time() < deadline and xvfb.poll() is None and not os.path.exists(socket):
                time.sleep(0.05)
            if xvfb.poll() is not None or not os.path.exists(socket):
                # Taken by someone else in the meantime: try the next one.
                self.stop(xvfb)
                continue
            self.procs.append(xvfb)
            self.display = ":%d" % n
            self.env = dict(os.environ, DISPLAY=self.display)
            for var in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XAUTHORITY"):
                self.env.pop(var, None)
            self.wait_for(lambda: self.x("xdotool", "getdisplaygeometry", check=False) is not None,
                          "the X server to answer", 10)
            return
        raise StepFailed("no free X display between :90 and :139")

    def start_wm(self):
        log = open(os.path.join(self.artifacts, "openbox.log"), "w")
        self.procs.append(subprocess.Popen(["openbox"], env=self.env, stdout=log,
                                           stderr=subprocess.STDOUT, start_new_session=True))

        def managed():
            out = self.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)
            return out is not None and "window id" in out
        self.wait_for(managed, "the window manager", 10)

    def start_program(self, folder):
        env = dict(self.env, LANG="C.UTF-8")
        for var in list(env):
            if var.startswith("LC_"):
                del env[var]
        log = open(os.path.join(self.artifacts, "program.log"), "w")
        self.program = subprocess.Popen(["./Quorvane"], cwd=folder, env=env, stdout=log,
                                        stderr=subprocess.STDOUT, start_new_session=True)
        self.procs.append(self.program)

    @staticmethod
    def stop(proc):
        if proc.poll() is not None:
            return
        try:
            os.killpg(proc.pid, signal.SIGTERM)
        except ProcessLookupError:
            return
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            proc.wait(5)

    def close(self):
        for proc in reversed(self.procs):
            self.stop(proc)
        self.procs = []

    # -- X commands --------------------------------------------------------------------

    def x(self, *cmd, check=True, timeout=10):
        """Runs an X client; its output, or None when it fails and check is off."""
        try:
            done = subprocess.run(cmd, env=self.env, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, timeout=timeout, text=True)
        except subprocess.TimeoutExpired:
            if check:
                raise StepFailed("%s did not answer in %ds" % (cmd[0], timeout))
            return None
        if done.returncode != 0:
            if check:
                raise StepFailed("%s failed: %s" % (" ".join(cmd), done.stderr.strip()))
            return None
        return done.stdout

    @staticmethod
    def wait_for(condition, what, timeout):
        deadline = time.time() + timeout
        while time.time() < deadline:
            value = condition()
            if value:
                return value
            time.sleep(0.1)
        raise StepFailed("timed out after %ds waiting for %s" % (timeout, what))

    def visible(self, title):
        """Visible windows whose title is exactly `title`, as Window objects."""
        out = self.x("xdotool", "search", "--onlyvisible", "--name",
                     "^" + re.escape(title) + "$", check=False)
        windows = []
        for wid in (out or "").split():
            w = self.geometry(wid)
            if w is not None and w.name == title:
                windows.append(w)
        return windows

    def geometry(self, wid):
        out = self.x("xwininfo", "-id", wid, check=False)
        if out is None:
            return None
        values = {}
        for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height",
                    "Map State"):
            m = re.search(r"^\s*%s:\s*(\S+)" % re.escape(key), out, re.M)
            if not m:
                return None
            values[key] = m.group(1)
        if values["Map State"] != "IsViewable":
            return None
        m = re.search(r'^xwininfo: Window id: \S+ "(.*)"$', out, re.M)
        return Window(wid, m.group(1) if m else "", int(values["Absolute upper-left X"]),
                      int(values["Absolute upper-left Y"]), int(values["Width"]),
                      int(values["Height"]))

    def wait_window(self, title, maximized=False, exclude=(), timeout=WINDOW_TIMEOUT):
        """Waits until one window of that title is visible, settled and active."""
        def settled():
            found = [w for w in self.visible(title) if w.id not in exclude]
            if len(found) != 1:
                return None
            w = found[0]
            if maximized and w.w < SCREEN_W - 40:
                return None      # not maximized yet; the panel moves when it is
            # Settled when the geometry holds for a moment, so that the program has laid
            # out its panel for the final size before anything is clicked.
            time.sleep(0.3)
            again = self.geometry(w.id)
            if again is None or (again.x, again.y, again.w, again.h) != (w.x, w.y, w.w, w.h):
                return None
            return again
        window = self.wait_for(settled, "window %r" % title, timeout)
        self.activate(window)
        return window

    def wait_gone(self, title, wid=None, timeout=WINDOW_TIMEOUT):
        def gone():
            return not [w for w in self.visible(title) if wid is None or w.id == wid]
        self.wait_for(gone, "window %r to close" % title, timeout)

    def activate(self, window):
        def active():
            out = self.x("xdotool", "getactivewindow", check=False)
            if out is not None and out.strip() == window.id:
                return True
            self.x("xdotool", "windowactivate", window.id, check=False)
            return False
        self.wait_for(active, "window %r to take the focus" % window.name, 5)

    def program_windows(self):
        """Every visible window of the program, whatever its title."""
        out = self.x("xdotool", "search", "--onlyvisible", "--pid", str(self.program.pid),
                     check=False)
        found = (self.geometry(wid) for wid in (out or "").split())
        return [w for w in found if w is not None and w.w > 1]

    def window_ids(self, title):
        return {w.id for w in self.visible(title)}

    # -- input -------------------------------------------------------------------------

    def click(self, point, double=False):
        x, y = point
        self.x("xdotool", "mousemove", "--sync", str(x), str(y))
        time.sleep(0.1)
        if double:
            self.x("xdotool", "click", "--repeat", "2", "--delay", "80", "1")
        else:
            self.x("xdotool", "click", "1")
        time.sleep(0.2)

    def type(self, text):
        self.x("xdotool", "type", "--delay", "40", text, timeout=30)
        time.sleep(0.1)

    def key(self, *keys):
        for k in keys:
            self.x("xdotool", "key", "--delay", "40", k)
        time.sleep(0.15)

    # -- pictures ----------------------------------------------------------------------

    def shot(self, label):
        self.shot_no += 1
        path = os.path.join(self.artifacts, "%02d-%s.png" % (self.shot_no, label))
        self.x("import", "-window", "root", path, timeout=30)
        return path

    def pixels(self, rect):
        """The screen's pixels in (x, y, w, h) as rows of (r, g, b)."""
        x, y, w, h = rect
        out = subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y),
                              "+repage", "-depth", "8", "ppm:-"],
                             env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             timeout=30)
        if out.returncode != 0:
            raise StepFailed("import failed: %s" % out.stderr.decode(errors="replace"))
        data = out.stdout
        # P6 header: magic, width, height, maximum, each followed by one blank.
        fields, pos = [], 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            start = pos
            while not data[pos:pos + 1].isspace():
                pos += 1
            fields.append(data[start:pos])
        pos += 1
        width, height = int(fields[1]), int(fields[2])
        rows = []
        for r in range(height):
            base = pos + r * width * 3
            rows.append([tuple(data[base + 3 * c: base + 3 * c + 3]) for c in range(width)])
        return rows


def read_ini(path):
    """Sections and keys of a settings file, names lower-cased as the program matches them."""
    sections, current = {}, None
    if not os.path.exists(path):
        return sections
    for line in open(path, encoding="utf-8-sig").read().splitlines():
        line = line.strip()
        if line.startswith("[") and line.endswith("]"):
            current = sections.setdefault(line[1:-1].strip().lower(), {})
        elif "=" in line and current is not None:
            key, value = line.split("=", 1)
            current[key.strip().lower()] = value
    return sections


# ---------------------------------------------------------------------------------------
# Reading the screen


def dark(pixel):
    return max(pixel) < 110


def text_lines(rows):
    """Counts the lines of dark text in a picture: bands of rows holding dark pixels,
    where gaps of a pixel or two inside a line do not split it."""
    marked = [any(dark(p) for p in row) for row in rows]
    lines, gap, inside = 0, 0, False
    for m in marked:
        if m:
            if not inside:
                lines += 1
                inside = True
            gap = 0
        elif inside:
            gap += 1
            if gap > 2:
                inside = False
    return lines


def colour_count(rows, colour, tolerance=40):
    return sum(1 for row in rows for p in row
               if all(abs(a - b) <= tolerance for a, b in zip(p, colour)))


def dark_count(rows):
    return sum(1 for row in rows for p in row if dark(p))


def dark_columns(rows):
    """How many columns hold a dark pixel: a text spans many, the caret one or two."""
    return sum(1 for c in range(len(rows[0]) if rows else 0) if any(dark(r[c]) for r in rows))


def above_scrollbar(rect):
    """A list or grid without its frame and without the horizontal scroll bar."""
    x, y, w, h = inset(rect, 3)
    return x, y, w, h - 20


def inset(rect, d):
    x, y, w, h = rect
    return x + d, y + d, w - 2 * d, h - 2 * d


# ---------------------------------------------------------------------------------------
# The run


class Run:
    def __init__(self, build, artifacts):
        self.build = build
        self.artifacts = artifacts
        self.results = []        # (name, ok, detail)
        self.s = Session(artifacts)
        self.folder = None
        self.dates = []          # the dates the picker should have written
        self.numbers = []        # the editor's position label after each save, as pixels
        self.layouts = {f: Layout(f) for f in (
            "frmpassword", "frmavvio", "frmmenuimpostazioni", "frmimpostaavvio",
            "frmimpostacampi", "frmdatabase", "frmcalendario", "frmtrovadatabase",
            "frmsegnalati", "frmexpdatabase")}

    def check(self, name, ok, detail=""):
        self.results.append((name, bool(ok), detail))
        print("%s %s%s" % ("PASS" if ok else "FAIL", name, (": " + detail) if detail and not ok
                           else ""), flush=True)
        return ok

    def only(self, what, window):
        """One main window at a time: the program shows this window and no other."""
        shown = self.s.program_windows()
        return self.check(what, [w.id for w in shown] == [window.id],
                          ", ".join(repr(w) for w in shown))

    def at(self, form, window, control):
        return self.layouts[form].centre(window, control)

    def rect(self, form, window, control):
        return self.layouts[form].rect(window, control)

    # -- message boxes -----------------------------------------------------------------

    def answer_box(self, before, key, label):
        """Waits for a message box that was not open before, keeps its picture and
        answers it with a key. Returns the windows to leave out when waiting for a box
        that follows at once."""
        box = self.s.wait_window(" Quorvane", exclude=before)
        self.s.shot("box-" + label)
        self.s.key(key)
        self.s.wait_gone(" Quorvane", box.id)
        return set(before) | {box.id}

    # -- steps -------------------------------------------------------------------------

    def prepare(self):
        # A fresh program folder, laid out as make run lays out the person's own.
        self.folder = tempfile.mkdtemp(prefix="quorvane-e2e-")
        layout = subprocess.run(["sh", os.path.join(ROOT, "scripts", "layout.sh"), self.build,
                                 self.folder], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                text=True)
        if layout.returncode != 0:
            raise StepFailed("the program folder could not be laid out (build first?):\n"
                             + layout.stdout)
        self.s.start_x()
        self.s.start_wm()
        print("e2e: display %s, program folder %s" % (self.s.display, self.folder), flush=True)
        self.s.start_program(self.folder)

    def login(self):
        s = self.s
        w = s.wait_window(" Quorvane - Accesso al programma")
        shown = s.program_windows()
        self.check("the password window is the only window at start",
                   [v.name for v in shown] == [w.name], repr(shown))
        s.shot("password")
        s.type("ventagliorosso")
        s.key("Return")
        avvio = s.wait_window(" Quorvane", maximized=True)
        s.wait_gone(" Quorvane - Accesso al programma", w.id)
        self.only("the password opens the start window and hides the password window", avvio)
        s.shot("start")
        return avvio

    def settings_menu(self, avvio):
        s = self.s
        s.click(self.at("frmavvio", avvio, "cmdImpostazioni"))
        menu = s.wait_window(" Quorvane - Impostazioni archivio", maximized=True)
        s.wait_gone(" Quorvane", avvio.id)
        return menu

    def set_archive_name(self, avvio):
        s = self.s
        menu = self.settings_menu(avvio)
        s.shot("settings-menu")
        s.click(self.at("frmmenuimpostazioni", menu, "btnImpostaAvvio"))
        w = s.wait_window(" Quorvane - Imposta schermata di avvio", maximized=True)
        s.wait_gone(" Quorvane - Impostazioni archivio", menu.id)
        self.only("the settings menu gives way to the start-window settings", w)
        # The focus is in the name box, which is empty on a first run.
        s.key("ctrl+a")
        s.type(ARCHIVE_NAME)
        s.shot("start-settings")
        s.click(self.at("frmimpostaavvio", w, "btnApplica"))
        avvio = s.wait_window(" Quorvane", maximized=True)
        s.wait_gone(" Quorvane - Imposta schermata di avvio", w.id)
        self.only("Applica returns to the start window", avvio)
        # The name now stands in the start window's title band, in dodger blue.
        name_area = self.rect("frmavvio", avvio, "titNomeArchivio")
        blue = colour_count(s.pixels(name_area), (0x1E, 0x90, 0xFF))
        self.check("the start window shows the archive name", blue > 50, "%d pixels" % blue)
        s.shot("start-named")
        return avvio

    def set_titles(self, avvio):
        s = self.s
        menu = self.settings_menu(avvio)
        s.click(self.at("frmmenuimpostazioni", menu, "btnImpostaCampi"))
        w = s.wait_window(" Quorvane - Imposta campi di testo", maximized=True)
        s.wait_gone(" Quorvane - Impostazioni archivio", menu.id)
        self.only("the settings menu gives way to the field-titles settings", w)
        # The focus is in title 1; Return moves on to the next title.
        for i, title in enumerate(TITLES):
            if i:
                s.key("Return")
            s.type(title)
        s.shot("field-titles")
        s.click(self.at("frmimpostacampi", w, "btnApplica"))
        avvio = s.wait_window(" Quorvane", maximized=True)
        s.wait_gone(" Quorvane - Imposta campi di testo", w.id)
        self.only("Applica on the field titles returns to the start window", avvio)
        return avvio

    def pick_date(self, editor, keys, expected):
        s = self.s
        # Any key in the date box opens the picker.
        s.key("space")
        picker = s.wait_window(" Importazione data")
        s.key(*keys)
        s.shot("date-picker")
        s.click(self.at("frmcalendario", picker, "btnImportaData"))
        s.wait_gone(" Importazione data", picker.id)
        s.activate(editor)
        self.dates.append(expected)

    def enter_record(self, editor, fields, code, flagged, date_keys, expected_date, label):
        s = self.s
        # Field 1 has the focus on a new record; Return walks the fields, skipping the
        # check box, which Tab reaches after field 14.
        for i in range(20):
            if i < len(fields):
                s.type(fields[i])
            if i == 13:
                if flagged:
                    s.key("Tab", "space", "Tab")
                else:
                    s.key("Return")
            elif i < 19:
                s.key("Return")
        s.key("Return")          # field 20 -> code
        s.type(code)
        s.key("Return")          # code -> date
        self.pick_date(editor, date_keys, expected_date)
        s.shot("record-" + label)
        before = s.window_ids(" Quorvane")
        s.click(self.at("frmdatabase", editor, "cmdSalva"))
        self.answer_box(before, "Return", "saved-" + label)
        s.activate(editor)
        # Saving a new record shows its number; kept to recognise the record later.
        number = s.pixels(self.rect("frmdatabase", editor, "lblPosizione"))
        self.check("saving record %s shows its number" % label, dark_count(number) > 5)
        self.numbers.append(number)

    def editor(self, avvio):
        s = self.s
        s.click(self.at("frmavvio", avvio, "cmdDatabase"))
        editor = s.wait_window(" Quorvane - Gestione Database", maximized=True)
        s.wait_gone(" Quorvane", avvio.id)
        self.only("DATABASE gives way to the record editor", editor)
        s.shot("editor")
        return editor

    def records(self, editor):
        today = datetime.date.today()
        last_month = (today.replace(day=1) - datetime.timedelta(days=1)).replace(day=1)
        # Previous month, its first day; then this month, its fifth day.
        plans = [(["Prior", "Home"], last_month), (["Home", "Right", "Right", "Right", "Right"],
                                                    today.replace(day=5))]
        for n, ((fields, code, flagged), (keys, date)) in enumerate(zip(RECORDS, plans)):
            if n:
                self.s.click(self.at("frmdatabase", editor, "cmdNuovo"))
            self.enter_record(editor, fields, code, flagged, keys,
                              date.strftime("%d/%m/%Y"), str(n + 1))

    def search(self, editor):
        s = self.s
        # An empty screen first, so that the loaded record shows.
        s.click(self.at("frmdatabase", editor, "cmdNuovo"))
        box = inset(self.rect("frmdatabase", editor, "txtCampo01"), 3)
        pos = self.rect("frmdatabase", editor, "lblPosizione")
        self.check("New empties field 1 and the position",
                   dark_columns(s.pixels(box)) <= 3 and dark_count(s.pixels(pos)) == 0)
        s.click(self.at("frmdatabase", editor, "cmdTrova"))
        w = s.wait_window(" Trova schede in archivio")
        s.type(SEARCH_KEY)       # the focus is in filter 1
        s.shot("search-filter")
        s.click(self.at("frmtrovadatabase", w, "btnCerca"))
        time.sleep(0.5)
        lst = above_scrollbar(self.rect("frmtrovadatabase", w, "lstRecords"))
        lines = s.wait_for(lambda: text_lines(s.pixels(lst)) or None, "the result list", 5)
        s.shot("search-result")
        self.check("the search lists exactly the matching record", lines == 1,
                   "%d lines" % lines)
        # A double click on the line loads it into the editor and closes the window.
        x, y, _, _ = lst
        s.click((x + 100, y + 8), double=True)
        s.wait_gone(" Trova schede in archivio", w.id)
        s.activate(editor)
        time.sleep(0.3)
        self.check("the double click loads the record into the editor",
                   dark_columns(s.pixels(box)) > 40)
        # The position reads exactly as it did right after record 1 was saved.
        self.check("the loaded record is record 1, with its position",
                   len(self.numbers) == 2 and self.numbers[0] != self.numbers[1] and
                   s.pixels(pos) == self.numbers[0])
        s.shot("search-loaded")

    def flagged(self, editor):
        s = self.s
        s.click(self.at("frmdatabase", editor, "cmdSegnalati"))
        w = s.wait_window(" Riepilogo record segnalati")
        lst = above_scrollbar(self.rect("frmsegnalati", w, "lstRecords"))
        time.sleep(0.3)
        lines = text_lines(s.pixels(lst))
        s.shot("flagged")
        self.check("the flagged list shows the one flagged record", lines == 1, "%d lines" % lines)
        s.click(self.at("frmsegnalati", w, "btnChiudi"))
        s.wait_gone(" Riepilogo record segnalati", w.id)
        s.activate(editor)

    def export(self, editor):
        s = self.s
        s.click(self.at("frmdatabase", editor, "cmdEsporta"))
        w = s.wait_window(" Esporta database in Microsoft Excel")
        time.sleep(0.3)
        s.shot("export")
        before = s.window_ids(" Quorvane")
        s.click(self.at("frmexpdatabase", w, "cmdEsporta"))
        # The second question follows the first at once: only the first is left out.
        before = self.answer_box(before, "Return", "export-question")   # Yes: export now
        self.answer_box(before, "Escape", "export-done")       # No: do not open the file
        rows = text_lines(s.pixels(above_scrollbar(self.rect("frmexpdatabase", w, "grdRecords"))))
        self.check("the export grid shows its header and the two records", rows == 3,
                   "%d lines" % rows)
        s.activate(w)
        s.shot("export-after")
        s.click(self.at("frmexpdatabase", w, "cmdEsci"))
        s.wait_gone(" Esporta database in Microsoft Excel", w.id)
        s.activate(editor)

    def quit(self, editor):
        s = self.s
        s.click(self.at("frmdatabase", editor, "cmdEsci"))
        avvio = s.wait_window(" Quorvane", maximized=True)
        s.wait_gone(" Quorvane - Gestione Database", editor.id)
        self.only("the editor's exit returns to the start window", avvio)
        s.shot("start-again")
        s.click(self.at("frmavvio", avvio, "imgEsci"))
        try:
            code = s.program.wait(10)
        except subprocess.TimeoutExpired:
            code = None
        self.check("the start window's exit ends the program", code == 0,
                   "exit code %s" % code)

    # -- files -------------------------------------------------------------------------

    def check_files(self):
        folder = self.folder
        for name in ("Database.pro", "Archivio.ini", "Database.xls", "Logo.bmp"):
            path = os.path.join(folder, name)
            if os.path.exists(path):
                shutil.copy2(path, self.artifacts)

        pro = os.path.join(folder, "Database.pro")
        data = open(pro, "rb").read() if os.path.exists(pro) else b""
        self.check("Database.pro holds two records", len(data) == 2 * RECORD_SIZE,
                   "%d bytes" % len(data))

        def field(rec, off):
            base = rec * RECORD_SIZE + off
            if base >= len(data):
                return None
            return data[base + 1: base + 1 + data[base]]

        for n, (fields, code, flagged) in enumerate(RECORDS):
            if len(data) < (n + 1) * RECORD_SIZE:
                break
            for i, text in enumerate(fields):
                got = field(n, OFF_CAMPO[i])
                self.check("record %d field %d" % (n + 1, i + 1), got == text.encode("cp1252"),
                           repr(got))
            got = field(n, OFF_CODICE)
            self.check("record %d code" % (n + 1), got == code.encode("cp1252"), repr(got))
            got = field(n, OFF_DATA)
            want = self.dates[n].encode() if n < len(self.dates) else None
            self.check("record %d date from the picker" % (n + 1), got == want,
                       "%r, expected %r" % (got, want))
            flag = data[n * RECORD_SIZE + OFF_SEGNALA: n * RECORD_SIZE + OFF_SEGNALA + 3]
            want = b"\x02\x53\xec" if flagged else b"\x02\x4e\x6f"
            self.check("record %d flag bytes" % (n + 1), flag == want, flag.hex(" "))

        ini = read_ini(os.path.join(folder, "Archivio.ini"))
        got = ini.get("database", {}).get("nome archivio")
        self.check("Archivio.ini holds the archive name under [Database]", got == ARCHIVE_NAME,
                   repr(got))
        titles = ini.get("nome campi", {})
        for i, title in enumerate(TITLES):
            got = titles.get("campo %02d" % (i + 1))
            self.check("Archivio.ini holds title %d under [Nome campi]" % (i + 1), got == title,
                       repr(got))

        xls_path = os.path.join(folder, "Database.xls")
        xls = open(xls_path, "rb").read() if os.path.exists(xls_path) else None
        self.check("Database.xls written", xls is not None)
        if xls is None:
            return
        # One row per record, in archive order, right before the end of the table: the
        # typed fields, seventeen empty ones, the code, the picked date, no note, the flag.
        rows = []
        for n, (fields, code, flagged) in enumerate(RECORDS):
            date = self.dates[n] if n < len(self.dates) else "?"
            cells = fields + [""] * (20 - len(fields)) + [code, date, "", "S\u00ec" if flagged
                                                          else "No"]
            rows.append("<tr>" + "".join('<td style="text-align: left;">%s</td>' % c
                                         for c in cells) + "</tr>")
        for n, row in enumerate(rows):
            self.check("Database.xls holds record %d's row" % (n + 1),
                       row.encode("cp1252") in xls)
        tail = ("".join(rows) + "</table></body></html>").encode("cp1252")
        self.check("Database.xls ends with the two rows and no line break", xls.endswith(tail)
                   and b"\n" not in xls)

    # -- all ---------------------------------------------------------------------------

    def drive(self):
        avvio = self.login()
        avvio = self.set_archive_name(avvio)
        avvio = self.set_titles(avvio)
        editor = self.editor(avvio)
        self.records(editor)
        self.search(editor)
        self.flagged(editor)
        self.export(editor)
        self.quit(editor)

    def run(self, keep):
        def alarm(*_):
            raise Timeout("the whole run took longer than %ds" % WHOLE_RUN_SECONDS)
        signal.signal(signal.SIGALRM, alarm)
        signal.alarm(WHOLE_RUN_SECONDS)
        try:
            try:
                self.prepare()
                self.drive()
            except (StepFailed, Timeout) as e:
                self.check("drive the program", False, str(e))
                try:
                    self.s.shot("failure")
                except Exception:
                    pass
            if self.folder:
                self.check_files()
        except Timeout as e:
            self.check("finish in time", False, str(e))
        finally:
            signal.alarm(0)
            self.s.close()
            if self.folder and not keep:
                shutil.rmtree(self.folder, ignore_errors=True)
        passed = sum(1 for _, ok, _ in self.results if ok)
        failed = len(self.results) - passed
        print("e2e: screenshots and files in %s" % self.artifacts)
        print("e2e: %d passed, %d failed" % (passed, failed))
        return 0 if failed == 0 and passed > 0 else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default=os.path.join(ROOT, "build"))
    parser.add_argument("--artifacts", help="folder for screenshots (default BUILD/e2e-artifacts)")
    parser.add_argument("--keep", action="store_true", help="keep the temporary program folder")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    artifacts = os.path.abspath(args.artifacts or os.path.join(build, "e2e-artifacts"))
    shutil.rmtree(artifacts, ignore_errors=True)
    os.makedirs(artifacts)
    return Run(build, artifacts).run(args.keep)


if __name__ == "__main__":
    sys.exit(main())
