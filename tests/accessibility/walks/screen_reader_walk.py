#!/usr/bin/env python3
"""The program walked by keys alone under Debian's screen reader (scripts/screen-reader-walk.sh
starts it, with the stand-in service and the program's settings ready): what the reader would
have spoken is written into build/screen-reader-walk.txt, stage by stage, and checked.

The walk: the login (a wrong password and a wrong OTP first, to hear their notices), then the
walks of all five kinds from the home page to their saved results, with the way home between
them: land book 00008 (its picture, every entry ticked, the captcha), strata-title book 00002/1
(its entry, the unit map's tick, the captcha), mortgage book 00126 (its entry, the "Kosong" page,
the statement saved), measurement document 10010101000004 and floor plan 10010102100002 (the map
step's choosers, the printed map, the draft saved).

The walk runs in a private D-Bus session with its own keyring (scripts/with-keyring.sh), where
this file starts the accessibility bus, a virtual X display, the reader and the program. The
reader needs no speech server: what it would speak is read from its debug log. The walk fails
when any run of the typed passwords' characters shows in that log or in the transcript, or when
a check of what was heard fails; the log is kept in the build folder only when it holds no run of
a password's characters.
"""

import argparse
import datetime
import json
import os
import re
import shlex
import subprocess
import sys
import time
import urllib.request

# The stand-in's test officer. The wrong password and OTP are typed first, to hear the notices.
USER = "petugas"
PASSWORD = "Uji-Petugas-1"
WRONG_PASSWORD = "Uji-Petugas-9"
OTP = "246810"
WRONG_OTP = "135790"
# The office chosen, which the home page shows (its label, said once as the page opens).
OFFICE = "Kantor Pertanahan Kota Arunika"

# The captcha is a picture to copy, which the walk cannot read: the program runs with the C++
# library's random device fixed, and the walk types the code that seed draws (the same draws as
# the program's, by the small program below, run with the same fixed device).
FIXED_RANDOM = """#include <random>
unsigned int std::random_device::_M_getval() { return 64064u; }
"""
CAPTCHA_CODE = """#include <cstdio>
#include <random>
int main()
{
    const char* alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::mt19937 generator{std::random_device{}()};
    for (int i = 0; i < 6; ++i)
        std::putchar(alphabet[std::uniform_int_distribution<int>(0, 35)(generator)]);
}
"""

SAVED_SCORE = "Skor validasi telah disimpan"
SAVED_STATEMENT = "Surat pernyataan kesesuaian data berhasil disimpan"
TICKED = r"state-changed:checked for \[check box.*\(1, "
NOTICE = "SPEECH OUTPUT: 'notification"


class Paths:
    def __init__(self, build):
        self.build = build
        self.work = os.path.join(build, "screen-reader-walk")
        self.transcript = os.path.join(build, "screen-reader-walk.txt")
        self.kept_log = os.path.join(build, "screen-reader-walk.orca-debug.log")
        self.log = os.path.join(self.work, "orca-debug.log")
        self.steps = os.path.join(self.work, "steps.tsv")

    def at(self, name):
        return os.path.join(self.work, name)


class Stopped(Exception):
    """The walk cannot go on at this stage (what was missed is said already)."""


def focused(target):
    """A focus event for an object matching target ("[role | name]", a pattern)."""
    return r"state-changed:focused for (%s).*\(1, " % target


# Back on the home page: the focus on the page or a tile; its greeting and office said once.
HOME = focused(r"\[(panel \| Selamat datang|push button \| "
               r"(Buku Tanah|Satuan Rumah Susun|Hak Tanggungan|Surat Ukur|Gambar Denah)\])")
HOME_ONCE = "said-once:%s|said-once:Selamat datang" % OFFICE
# The ways home (where the keys are, what takes them home): Space and Return with the keys on the
# arrow, a click on it and Alt+Left with them anywhere; from the result row also a hand's click,
# the button held a moment (a click's press gives the page the keys there).
WAYS_HOME = [(origin, way) for origin in ("the page", "the result row", "the arrow")
             for way in ("Alt+Left", "a click on the arrow")
             + {"the result row": ("a hand's click on the arrow",), "the arrow": ("Space", "Return")}.get(origin, ())]
# Prints the centre on screen of the push button named argv[1] that shows (run by Debian's own
# Python, which has the accessibility library).
CENTRE_OF_BUTTON = """
import sys, pyatspi
def find(o, depth=0):
    if o is None or depth > 30:
        return None
    try:
        if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == sys.argv[1] and o.getState().contains(pyatspi.STATE_SHOWING):
            return o
        for child in o:
            hit = find(child, depth + 1)
            if hit:
                return hit
    except Exception:
        return None
for app in pyatspi.Registry.getDesktop(0):
    hit = find(app)
    if hit:
        e = hit.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(e.x + e.width // 2, e.y + e.height // 2)
        break
"""


class Walk:
    """The walk inside the private session: keys pressed by xdotool, the reader's log followed."""

    def __init__(self, paths, ways_only=False):
        self.paths = paths
        self.ways_only = ways_only
        self.kind = ""
        self.mark = 0
        self.focus, self.focus_read = "", 0
        self.processes = []
        self.window = None

    # --- following the reader's log ---

    def size(self):
        return os.path.getsize(self.paths.log)

    def since(self, start):
        with open(self.paths.log, "rb") as f:
            f.seek(start)
            return f.read().decode("utf-8", errors="replace")

    def seen_since(self, start, pattern, seconds):
        """Whether the log has a line matching pattern after byte start, waiting up to seconds."""
        for _ in range(int(seconds * 4)):
            if re.search(pattern, self.since(start), re.M):
                return True
            time.sleep(0.25)
        return False

    def settle(self, seconds=12):
        """Waits until the reader has logged nothing for a second (at most seconds): it has said
        what the last key brought. A loaded machine only makes the wait longer."""
        quiet, last = 0, self.size()
        for _ in range(seconds * 4):
            if quiet >= 4:
                break
            time.sleep(0.25)
            now = self.size()
            if now == last:
                quiet += 1
            else:
                quiet, last = 0, now

    def focus_now(self):
        """The object of the last focus event ("[role | name]"), the log read on from where the
        last look ended (at a line's end)."""
        with open(self.paths.log, "rb") as f:
            f.seek(self.focus_read)
            read = f.read()
        read = read[:read.rfind(b"\n") + 1]
        self.focus_read += len(read)
        whole = read.decode("utf-8", errors="replace")
        found = re.findall(r"EVENT MANAGER: object:state-changed:focused for (\[[^]]*\]).*\(1, ", whole)
        if found:
            self.focus = found[-1]
        return self.focus

    # --- the transcript's stages ---

    def step(self, checks, name):
        """A new stage of the transcript; checks are what its speech is checked for (see check())."""
        when = datetime.datetime.now().strftime("%H:%M:%S.%f")
        with open(self.paths.steps, "a", encoding="utf-8") as f:
            f.write("%s\t%s\t%s%s%s\n" % (when, checks, self.kind, " · " if self.kind else "", name))

    def missed(self, what):
        print("screen-reader-walk: %s%s%s" % (self.kind, ": " if self.kind else "", what), file=sys.stderr)

    def need(self, ok):
        if not ok:
            raise Stopped()

    # --- keys ---

    def xdotool(self, *args, text=None):
        subprocess.run(["xdotool", *args], input=text, text=True, check=False)

    def key(self, *keys):
        """Presses the keys and waits for the reader to be done with them."""
        self.mark = self.size()
        self.xdotool("key", "--delay", "120", *keys)
        self.settle()

    def key_for(self, pattern, seconds, what, *keys):
        """The keys, then pattern in the log since."""
        self.mark = self.size()
        self.xdotool("key", "--delay", "120", *keys)
        if not self.seen_since(self.mark, pattern, seconds):
            self.missed("no " + what)
            return False
        self.settle()
        return True

    def typed(self, text):
        """Types the text at an officer's pace; it stays off the command line."""
        self.xdotool("type", "--delay", "160", "--file", "-", text=text)
        self.settle()

    def move_to(self, target, tries, press="Tab"):
        """Presses press until an object matching target ("[role | name]") has the focus, at most
        tries times; none when it has it already. Each press waits for the focus to move, so that
        a slow reader does not make the walk press past the object."""
        has_it = lambda: re.match("(%s)" % target, self.focus_now())
        if has_it():
            return True
        for _ in range(tries):
            self.mark = self.size()
            self.xdotool("key", press)
            if not self.seen_since(self.mark, focused(r"\["), 20):
                continue
            if self.seen_since(self.mark, focused(target), 1):
                self.settle()
                return True
            self.settle(4)
            if has_it():
                self.settle()
                return True
        self.missed("%s did not reach %s" % (press, target))
        return False

    def choose(self, word):
        """In an open list's search box, word typed, Down into the list to its row and Return on
        it: the chooser has the focus again."""
        self.typed(word)
        for _ in range(3):
            # The list fills once its choices have arrived: Down again until it leads to the row.
            if self.key_for(focused(r"\[list item \| [^]]*" + word), 10, "row " + word, "Down"):
                break
        return self.key_for(focused(r"\[combo box"), 10, "chooser after the choice", "Return")

    def button(self, name, pattern, what, checks=""):
        """Tab to the push button name, then Return and pattern in the log; checks are the Return's."""
        self.step("", 'Tab to "%s"' % name)
        self.need(self.move_to(r"\[push button \| %s\]" % name, 16))
        self.step(checks, 'Return on "%s": %s' % (name, what))
        return self.key_for(pattern, 40, what, "Return")

    # --- the stages ---

    def login(self):
        # The window takes the keyboard as it opens, its login page on the user name field: the
        # reader may have said it before this stage.
        self.step("", "the login window takes the focus, on the user name field")
        self.mark = self.size()
        self.xdotool("windowfocus", "--sync", self.window)
        if not self.seen_since(0, focused(r"\[text \| Nama pengguna\]"), 10):
            self.missed("no login page")
        self.settle()
        self.step("", 'Tab to the user name field, type "%s"' % USER)
        self.need(self.move_to(r"\[text \| Nama pengguna\]", 3))
        self.typed(USER)
        self.step("", "Tab to the password field, type a wrong password")
        self.need(self.move_to(r"\[password text \| Kata sandi\]", 3))
        self.typed(WRONG_PASSWORD)
        self.step("once:Username atau password yang anda masukkan tidak sesuai", "Return: the failure notice")
        self.key_for(NOTICE, 20, "failure notice", "Return")
        self.step("", "Control+A, BackSpace, type the password")
        self.key("ctrl+a")
        self.key("BackSpace")
        self.typed(PASSWORD)
        self.step("", "Return: the OTP page")
        self.need(self.key_for("OTP-Authenticator", 20, "OTP page", "Return"))
        self.step("", 'Tab to the office choice, Space, type "Kota Arunika", Down, Return')
        self.need(self.move_to(r"\[combo box \| Pilih Sebuah Kantor\]", 3))
        self.need(self.key_for(focused(r"\[text"), 10, "office search box", "space"))
        self.need(self.choose("Kota Arunika"))
        self.step("", "Tab to the OTP field, type a wrong OTP")
        self.need(self.move_to(r"\[text \| OTP-Authenticator\]", 3))
        self.typed(WRONG_OTP)
        self.step("once:OTP tidak sesuai", "Return: the failure notice")
        self.key_for(NOTICE, 20, "failure notice", "Return")
        self.step("", "Control+A, BackSpace, type the OTP")
        self.need(self.move_to(r"\[text \| OTP-Authenticator\]", 3))
        self.key("ctrl+a")
        self.key("BackSpace")
        self.typed(OTP)
        self.step("said-once:" + OFFICE, "Return: the home page")
        self.need(self.key_for("Selamat datang,", 20, "home page", "Return"))

    def open_tile(self, tile):
        """From the home page, the tile's check page with its search card."""
        self.step("", 'Tab to "%s"' % tile)
        self.need(self.move_to(r"\[push button \| %s\]" % tile, 8))
        self.step("", "Return: the search card")
        self.need(self.key_for(focused(r"\[(text|combo box)"), 20, "search card", "Return"))

    def choose_region(self, word):
        """Shift+Tab to "Nama Desa", its list opened, narrowed and chosen."""
        self.step("", 'Shift+Tab to "Nama Desa", Space, type "%s", Down, Return' % word)
        self.need(self.move_to(r"\[combo box \| Nama Desa\]", 3, "shift+Tab"))
        self.need(self.key_for(focused(r"\[text"), 10, "village search box", "space"))
        self.need(self.choose(word))

    def fill(self, field, text):
        """Tab to the text field (by its spoken name) and type the text."""
        self.step("", 'Tab to "%s", type "%s"' % (field, text))
        self.need(self.move_to(r"\[text \| %s\]" % field, 4))
        self.typed(text)

    def search(self, row):
        """Return searches; Tab to the result row and Return: its evaluation."""
        self.step("", "Return: the search")
        self.mark = self.size()
        self.xdotool("key", "Return")
        # The card closes once the answer is in; the focus goes to the page.
        if not self.seen_since(self.mark, focused(r"\["), 30):
            self.missed("no focus after the search")
        self.settle()
        self.step("", "Tab to the result list")
        self.need(self.move_to(r"\[list \| Hasil pencarian\]|\[list item \| [^]]*" + row, 6))
        self.step("", "Return on the row: the evaluation")
        self.need(self.key_for(r"1\. VALIDASI", 60, "evaluation", "Return"))

    def map_check(self, tick=None):
        """"Cek Peta" above the entries, Return, and back with Escape. With tick the step has a
        tick box of that name: Tab to it, then Space ticks it."""
        self.step("", 'Shift+Tab to "Cek Peta"')
        self.need(self.move_to(r"\[list( item)? \| [^]]*Peta", 4, "shift+Tab"))
        if tick:
            self.step("heard:" + tick, 'Return: the map, Tab to "%s"' % tick)
        else:
            self.step("", "Return: the picture or the map")
        self.need(self.key_for(focused(r"\["), 30, "map step", "Return"))
        if tick and self.move_to(r"\[check box \| %s\]" % tick, 8):
            self.step("tick", 'Space: tick "%s"' % tick)
            self.key_for(TICKED, 10, "tick", "space")
        self.step("", "Escape: back to the entries")
        self.need(self.key_for("Daftar catatan", 20, "entry list", "Escape"))

    def tick_entries(self, count):
        """The first count entries opened one by one with Return, ticked with Space and left with
        Escape, Down leading to the next."""
        self.step("", "Tab to the entries")
        self.need(self.move_to(r"\[list \| Daftar catatan\]|\[list item \| [^]]*diverifikasi", 6))
        for i in range(1, count + 1):
            self.step("record", "Return on entry %d: its record page" % i)
            self.need(self.key_for(r"check box \| Isian", 30, "record page", "Return"))
            self.step("tick", "Space: tick")
            self.key_for(TICKED, 10, "tick", "space")
            self.step("", "Escape: back to the entries")
            self.need(self.key_for("Daftar catatan", 20, "entry list", "Escape"))
            if i < count:
                self.step("", "Down: the next entry")
                self.key("Down")

    def captcha(self, code, saved):
        """"Pengesahan", the captcha's field by Tab, its code and Return: saved."""
        self.step("", 'Tab to "Pengesahan"')
        self.need(self.move_to(r"\[push button \| Pengesahan\]", 16))
        self.step("heard:Kode captcha", 'Return on "Pengesahan": the captcha, Tab to "Kode captcha"')
        self.need(self.key_for("Kode captcha", 30, "captcha", "Return"))
        self.need(self.move_to(r"\[text \| Kode captcha\]", 12))
        self.step("", "type the code the picture shows")
        self.typed(code)
        self.step("end:" + saved, "Return: the code sent")
        self.need(self.key_for(saved, 30, "saved result", "Return"))

    def go_home(self):
        """The way home from any step: Alt+Left, as the app bar's arrow."""
        self.step(HOME_ONCE, "Alt+Left: the home page")
        if self.key_for(HOME, 20, "home page", "alt+Left"):
            return
        self.step(HOME_ONCE, "Escape, Alt+Left: the home page")
        self.key_for(HOME, 20, "home page", "Escape", "alt+Left")

    def click(self, name, held=False):
        """A click on the push button of that name on screen (held, its button let go after a
        hand's moment), the pointer moved off it after."""
        found = subprocess.run(["/usr/bin/python3", "-c", CENTRE_OF_BUTTON, name], capture_output=True, text=True,
                               timeout=60).stdout.split()
        if len(found) != 2:
            self.missed('no "%s" on screen to click' % name)
            return False
        self.mark = self.size()
        press = ["mousedown", "1", "sleep", "0.15", "mouseup", "1"] if held else ["click", "1"]
        self.xdotool("mousemove", "--sync", found[0], found[1], *press, "mousemove", "--sync", "1270", "790")
        return True

    def card_over_step(self):
        """On the entries, each search card opened by its keys and closed with Escape: the keys
        back on the entries, nothing said twice."""
        for keys, card in (("ctrl+shift+l", "number"), ("ctrl+shift+b", "NIB")):
            self.step("", "%s: the %s search card" % (keys.title(), card))
            self.need(self.key_for(focused(r"\[(text|combo box)"), 20, card + " search card", keys))
            self.step("said-alone", "Escape: back on the entries")
            self.need(self.key_for(focused(r"\[list( item)? \|"), 20, "entries", "Escape"))

    def ways_home(self):
        """Each way home of WAYS_HOME from land book's page: the keys on the page (its search card
        closed), on the result row of an evaluation or on the app bar's arrow; each heard with the
        home page's words once."""
        arrow = "Kembali ke beranda"
        for origin, way in WAYS_HOME:
            self.kind = "way home from %s by %s" % (origin, way)
            try:
                self.open_tile("Buku Tanah")
                if origin == "the page":
                    self.step("", "Escape: the search card closed, the keys on the page")
                    self.need(self.key_for(focused(r"\[panel \| Validasi Buku Tanah"), 20, "page", "Escape"))
                else:
                    self.choose_region("Sukamaju")
                    self.fill("Nomor Hak", "8")
                    self.search("00008")
                    if origin == "the arrow":
                        self.step("", 'Shift+Tab to "%s"' % arrow)
                        self.need(self.move_to(r"\[push button \| %s\]" % arrow, 8, "shift+Tab"))
                self.step(HOME_ONCE, way)
                if way.endswith("click on the arrow"):
                    self.need(self.click(arrow, held=way.startswith("a hand's")))
                    self.need(self.seen_since(self.mark, HOME, 20))
                    self.settle()
                else:
                    self.need(self.key_for(HOME, 20, "home page", {"Alt+Left": "alt+Left", "Space": "space",
                                                                    "Return": "Return"}[way]))
            except Stopped:
                self.missed("this way home stopped here")
                self.go_home()
        self.kind = ""

    # --- the five walks ---

    def walk_landbook(self, code, to_entries=False):
        self.open_tile("Buku Tanah")
        self.choose_region("Sukamaju")
        self.fill("Nomor Hak", "8")
        self.search("00008")
        self.need(self.button("Verifikasi", "Daftar catatan", "the entries"))
        self.card_over_step()
        if to_entries:
            return
        self.map_check()
        self.tick_entries(12)
        self.captcha(code, SAVED_SCORE)

    def walk_strata(self, code):
        self.open_tile("Satuan Rumah Susun")
        self.choose_region("Cibinong")
        self.fill("Nomor Hak", "00002/1")
        self.search("00002/1")
        self.need(self.button("Verifikasi", "Daftar catatan", "the entries"))
        self.tick_entries(1)
        self.map_check("Letak bidang tanah sudah benar")
        self.captcha(code, SAVED_SCORE)

    def walk_mortgage(self, code):
        self.open_tile("Hak Tanggungan")
        self.step("", 'type the number "126", Tab, type the year "2021"')
        self.typed("126")
        self.key("Tab")
        self.typed("2021")
        self.search("00126")
        self.need(self.button("Lanjut Cek Kesesuaian", "Daftar catatan", "the entries"))
        self.tick_entries(1)
        self.step("", "Down: the last entry")
        self.key("Down")
        self.step("heard:Kosong", "Return: its page")
        self.need(self.key_for(focused(r"\["), 20, "entry page", "Return"))
        self.step("", "Escape: back")
        self.key("Escape")
        # Escape on "Kosong" goes back as its "Kembali" does, to the evaluation.
        if not self.seen_since(self.mark, "Daftar catatan", 2):
            self.need(self.button("Lanjut Cek Kesesuaian", "Daftar catatan", "the entries"))
        self.need(self.button("Lanjut Konfirmasi", "Selesai", "the statement"))
        self.need(self.button("Selesai", SAVED_STATEMENT, "the saved statement", "end:" + SAVED_STATEMENT))

    def walk_measurement(self, tile, nib, row, draft, saved):
        """By the NIB, its row, the map step's choosers, "Pratinjau", draft (the button to the
        draft) and "Selesai": saved."""
        self.open_tile(tile)
        self.step("", "Escape: the number search closed; Control+Shift+B: the NIB search")
        self.key("Escape")
        self.need(self.key_for(focused(r"\[text"), 20, "NIB search", "ctrl+shift+b"))
        self.step("", "type the NIB " + nib)
        self.typed(nib)
        self.search(row)
        self.step("", 'Tab to "Verifikasi"')
        self.need(self.move_to(r"\[push button \| Verifikasi\]", 16))
        # The choosers by their place: their objects are named by their values.
        self.step("chooser:Rotasi", 'Return on "Verifikasi": the map step, Tab to "Rotasi"')
        self.need(self.key_for(r"2\. VERIFIKASI", 40, "map step", "Return"))
        self.need(self.move_to(r"\[combo box \| (Rotasi|[-0-9.,]+)[^]:]*\]", 16))
        self.step("chooser:Skala", 'Tab to "Skala"')
        self.need(self.move_to(r"\[combo box \| (Skala|[0-9]+:)", 4))
        self.need(self.button("Pratinjau", r"\[push button \| %s\]" % draft, "the printed map"))
        self.need(self.button(draft, r"\[push button \| Selesai\]", "the draft"))
        self.need(self.button("Selesai", NOTICE, "the saved draft", "end:" + saved))

    # --- the session ---

    def start(self, args, output, cwd=None, **env):
        """A process of the session, its output in the file output (of the walk's folder)."""
        with open(output if os.path.isabs(output) else self.paths.at(output), "wb") as out:
            self.processes.append(subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT,
                                                   cwd=cwd, env={**os.environ, **env}))

    def stop(self):
        for p in self.processes:
            if p.poll() is None:
                p.kill()
        for p in self.processes:
            p.wait()

    def captcha_code(self):
        """The code the program's fixed random device draws, drawn by the same library."""
        with open(self.paths.at("fixed-random.cpp"), "w") as f:
            f.write(FIXED_RANDOM)
        with open(self.paths.at("captcha-code.cpp"), "w") as f:
            f.write(CAPTCHA_CODE)
        subprocess.run(["g++", "-O2", "-fPIC", "-shared", "-o", self.paths.at("fixed-random.so"),
                        self.paths.at("fixed-random.cpp")], check=True)
        subprocess.run(["g++", "-O2", "-o", self.paths.at("captcha-code"), self.paths.at("captcha-code.cpp")], check=True)
        return subprocess.run([self.paths.at("captcha-code")], env={**os.environ, "LD_PRELOAD": self.paths.at("fixed-random.so")},
                              capture_output=True, text=True, check=True).stdout

    def run(self):
        """The walk; True when all five kinds reached their saved results."""
        paths = self.paths
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "bus.out")
        display = paths.at("display")
        self.start(["sh", "-c", 'exec Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$0"', display], "xvfb.out")
        for _ in range(100):
            if os.path.exists(display) and os.path.getsize(display) > 0:
                break
            time.sleep(0.1)
        else:
            sys.exit("screen-reader-walk: the virtual display did not start")
        os.environ["DISPLAY"] = ":" + open(display).readline().strip()

        code = self.captcha_code()

        # The reader with its own preferences (its defaults) and its debug log; speech-dispatcher
        # is not started, the log records every utterance all the same. The reader writes its log
        # to a terminal line by line only, so that the walk can follow it: it gets one from
        # script(1).
        os.makedirs(paths.at("orca-prefs"), exist_ok=True)
        open(paths.log, "w").close()
        # The reader refuses to start beside another of the same user (another walk on this
        # machine, on its own bus): wait for that one to end.
        for i in range(240):
            if subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], stdout=subprocess.DEVNULL).returncode != 0:
                break
            if i == 0:
                print("screen-reader-walk: waiting for another screen reader of this user to end", file=sys.stderr)
            time.sleep(5)
        reader = "orca --user-prefs %s --debug-file /dev/tty --disable braille" % shlex.quote(paths.at("orca-prefs"))
        self.start(["script", "-qfc", reader, "/dev/null"], paths.log, SPEECHD_CMD="/bin/false")
        if not self.seen_since(0, "ORCA: Initialized", 30):
            if "Another screen reader" in self.since(0):
                print("screen-reader-walk: another screen reader started meanwhile", file=sys.stderr)
            sys.exit("screen-reader-walk: the screen reader did not start")

        # Its own preferences store: anything else of this user (a test, a demo) that logs in
        # writes an office id of its own keys into the user's store, which this program would
        # then read.
        config = paths.at("config")
        subprocess.run(["rm", "-rf", config], check=True)
        os.makedirs(config)
        self.start(["./lumora"], "program.out", cwd=os.path.join(paths.build, "src"), XDG_CONFIG_HOME=config,
                   QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LD_PRELOAD=paths.at("fixed-random.so"))
        try:
            found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--class", "lumora"],
                                   capture_output=True, text=True, timeout=60).stdout.split()
        except subprocess.TimeoutExpired:
            found = []
        if not found:
            sys.exit("screen-reader-walk: the program's window did not appear")
        self.window = found[0]
        time.sleep(2)

        try:
            self.login()
        except Stopped:
            self.missed("the login did not reach the home page")
            return False
        self.ways_home()
        if self.ways_only:
            # The land book's walk up to its entries, where the search cards open and close.
            self.kind = "Buku Tanah"
            try:
                self.walk_landbook(code, to_entries=True)
            except Stopped:
                self.missed("the walk stopped here")
                return False
            self.go_home()
            self.kind = ""
            self.step("", "end")
            return True
        walked = 0
        # The kind (its tile), then the measurement walks' NIB, row, way to the draft and saved
        # notice (the survey document's text is the service's, under its title).
        for kind, walk in [
            ("Buku Tanah", lambda: self.walk_landbook(code)),
            ("Satuan Rumah Susun", lambda: self.walk_strata(code)),
            ("Hak Tanggungan", lambda: self.walk_mortgage(code)),
            ("Surat Ukur", lambda: self.walk_measurement(
                "Surat Ukur", "10010101000004", "00014", "Pengesahan", "Perhatian Surat ukur berhasil disimpan")),
            ("Gambar Denah", lambda: self.walk_measurement(
                "Gambar Denah", "10010102100002", "00008", "Lanjut", "Gambar denah telah disimpan")),
        ]:
            self.kind = kind
            try:
                walk()
                walked += 1
            except Stopped:
                self.missed("the walk stopped here")
            self.go_home()
        self.kind = ""
        self.step("", "end")
        return walked == 5


# --- what was heard, and its checks ---

class Secrets:
    """Runs of the passwords' characters; runs that the typed user name holds as well say
    nothing. Found runs are reported by place and count, never by their text."""

    def __init__(self, secrets, public):
        self.chars = set("".join(secrets))
        self.long = self.pieces(secrets, public, 4)
        self.short = self.pieces(secrets, public, 3)

    @staticmethod
    def pieces(secrets, public, shortest):
        return {s[i:j] for s in secrets for i in range(len(s)) for j in range(i + shortest, len(s) + 1)
                if s[i:j] not in public}

    def holds_long(self, text):
        return any(p in text for p in self.long)

    def holds_run(self, chars):
        return any(p in chars for p in self.short)


def check(paths, reader, program, seconds):
    """The transcript and its checks; 0 when all passed, 3 when a password reached the reader or
    the transcript, 4 when a check of what was heard failed."""
    log = open(paths.log, encoding="utf-8", errors="replace").read().replace("\r", "")
    secrets = Secrets([PASSWORD, WRONG_PASSWORD], USER)
    steps = []  # (start, checks, name)
    if os.path.exists(paths.steps):
        for line in open(paths.steps, encoding="utf-8"):
            when, checks, name = line.rstrip("\n").split("\t", 2)
            steps.append((when, [c for c in checks.split("|") if c], name))

    # Utterances: "'text'{voice}" is speech; "'text' {voice}" a key or character echo.
    speech = [(m.group(1), m.group(2).replace("\n", " / "), m.group(3) == " ")
              for m in re.finditer(r"^(\d\d:\d\d:\d\d\.\d{6}) - SPEECH OUTPUT: '(.*?)'( ?)[\[{]", log, re.M | re.S)]
    # Characters the program's text events carried, one event each.
    events = [m.group(1) for m in re.finditer(
        r"OBJECT EVENT: object:text-changed:(?:insert|delete) \(\d+, \d+, (.*)\)$", log, re.M)]
    # Objects that came to show, by time: (when, role, name).
    shown = [(m.group(1), m.group(2), m.group(3)) for m in re.finditer(
        r"^(\d\d:\d\d:\d\d\.\d{6}) - EVENT MANAGER: object:state-changed:showing for \[([^]|]*?) \| ([^]]*)\] in .*\(1, ",
        log, re.M)]

    def index_of(when):
        found = -1
        for i, (start, _, _) in enumerate(steps):
            if start <= when:
                found = i
        return found

    def in_stage(items):
        by = {}
        for item in items:
            by.setdefault(index_of(item[0]), []).append(item)
        return by

    speech_by = in_stage(speech)
    shown_by = in_stage(shown)

    problems = []
    lines_with_runs = [l for l in log.splitlines() if secrets.holds_long(l)]
    if lines_with_runs:
        problems.append("%d debug-log lines hold a run of a password's characters" % len(lines_with_runs))
    spoken_singles = "".join(t.strip() for _, t, _ in speech if len(t.strip()) == 1)
    if secrets.holds_run(spoken_singles):
        places = sorted({steps[index_of(w)][2] for w, t, _ in speech
                         if len(t.strip()) == 1 and t.strip() in secrets.chars
                         and index_of(w) >= 0 and "password" in steps[index_of(w)][2]})
        problems.append("the reader spoke a password character by character (%s)" % "; ".join(places))
    if secrets.holds_run("".join(e for e in events if len(e) == 1)):
        problems.append("the program's text events carried a password character by character")

    def said(i):
        # What the stage's speech said, echoes of keys and characters left out.
        return [t.strip() for _, t, echo in speech_by.get(i, []) if not echo and not secrets.holds_long(t)]

    def flat(text):
        return re.sub(r"\s+", " ", text.replace(" / ", " ")).strip()

    def quote(utterances, limit=200):
        text = " | ".join('"%s"' % u for u in utterances) or "nothing"
        return text if len(text) <= limit else text[:limit] + " …"

    # The checks, each over the stages that ask for it: (label, stage number, stage name, passed, why).
    results = []

    def result(label, i, ok, why=""):
        results.append((label, i + 1, steps[i][2], ok, why))

    for i, (_, checks, name) in enumerate(steps):
        heard = said(i)
        text = flat(" ".join(heard))
        for one in checks:
            what, _, arg = one.partition(":")
            if what == "heard":
                result('"%s" heard' % arg, i, arg in text, "heard " + quote(heard))
            elif what == "once":
                n = text.count(arg)
                result('the notice "%s" said once' % arg, i, n == 1, "said %d times" % n)
            elif what == "said-alone":
                twice = sorted({u for u in heard if heard.count(u) > 1})
                result("nothing said twice as the keys come back", i, not twice, "twice: " + quote(twice))
            elif what == "said-once":
                n = text.count(arg)
                result('"%s" said once as the home page opens' % arg, i, n == 1, "said %d times" % n)
            elif what == "end":
                result("the walk reached its saved result (%s)" % arg, i, arg in text, "heard " + quote(heard))
            elif what == "tick":
                lone = [u for u in heard if u.rstrip(".").strip() == "not checked"]
                result('no lone "not checked" on a tick', i, not lone, "heard " + quote(heard))
                result("the tick's new state heard after Space", i,
                       any(re.search(r"(?<!not )\bchecked", u) for u in heard), "heard " + quote(heard))
            elif what == "record":
                # The record page's title: the name of its card, the named panel that came to
                # show as the page opened ("Catatan" on a page without a title).
                titles = [n for _, r, n in shown_by.get(i, []) if r == "panel" and n.strip()]
                if not titles:
                    result("the record page's title heard before its first key", i, False, "no record page came to show")
                else:
                    title = flat(titles[-1])
                    result("the record page's title heard before its first key", i,
                           any(flat(u).startswith(title) for u in heard), 'title "%s"; heard %s' % (title, quote(heard)))
            elif what == "chooser":
                # Its value in the utterance that names it, or the one right after it (as the
                # office chooser says its chosen office); both values hold a digit.
                said_it = [k for k, u in enumerate(heard) if re.match(re.escape(arg) + r"\b.*combo box", u)]
                ok = False
                for k in said_it:
                    inside = re.match(re.escape(arg) + r":?\s*(.*?)\s*combo box", heard[k]).group(1)
                    after = heard[k + 1] if k + 1 < len(heard) else ""
                    ok = ok or bool(re.search(r"\d", inside)) or bool(re.fullmatch(r"[-\d:.,° ]+\.?", after))
                result('"%s" said with its value' % arg, i, ok,
                       "heard " + quote([heard[j] for k in said_it for j in (k, k + 1) if j < len(heard)] or heard))

    # The transcript: each stage with what was heard during it, then the checks.
    out = ["Screen reader walk by keys alone: %s (Debian), its debug log; program %s; %d s" % (reader, program, seconds), ""]
    if speech_by.get(-1):
        out.append("0. before the walk: " + " | ".join('"%s"' % t for _, t, _ in speech_by[-1]))
    for i, (_, _, name) in enumerate(steps):
        if name == "end":
            continue
        out.append("%d. %s" % (i + 1, name))
        heard = []
        for _, text, echo in speech_by.get(i, []):
            t = text.strip()
            if secrets.holds_long(text):
                text, echo = "<text of a password>", False
            elif len(t) == 1 and t in secrets.chars and "password" in name:
                text = "<a password character>" + text[len(text.rstrip()):]
            heard.append((text, echo))
        if not heard:
            out.append("   (nothing)")
        # Runs of echoes on one line: "keys:" the reader's echo of a key ("'p '"), "echo:" its
        # echo of a character the program's text event carried ("'p'").
        run, kind = [], None
        for text, echo in heard + [(None, False)]:
            this = None if not echo or text is None else ("keys" if text.endswith(" ") else "echo")
            if run and this != kind:
                line = " ".join(run)
                line = re.sub(r"<a password character>(?: <a password character>)+",
                              lambda m: "<%d password characters>" % m.group(0).count("<"), line)
                out.append("   %s: %s" % (kind, line))
                run = []
            if this:
                run.append(text.strip() or "space")
                kind = this
            elif text is not None:
                out.append('   "%s"' % text)

    # Each check on one line, passed in every stage that asks for it or not; then each failed
    # stage with what it heard.
    out += ["", "Checks:"]
    failed = 0
    out.append(("FAIL  no character of a password spoken: " + "; ".join(problems)) if problems
               else "PASS  no character of a password spoken")
    labels = []
    for label, *_ in results:
        if label not in labels:
            labels.append(label)
    details = []
    for label in labels:
        these = [r for r in results if r[0] == label]
        bad = [r for r in these if not r[3]]
        failed += len(bad)
        out.append("%s  %s: %d of %d stages (%s)" % ("FAIL" if bad else "PASS", label, len(these) - len(bad),
                                                    len(these), ", ".join(str(r[1]) for r in these)))
        details += ["FAIL  %s: stage %d (%s): %s" % (label, number, name, why) for _, number, name, _, why in bad]
    if details:
        out += ["", "Failed stages:"] + details
    text = "\n".join(out) + "\n"
    if secrets.holds_long(text) or secrets.holds_run("".join(re.findall(r'"(.)"', text))):
        text = ("\n".join(out[:2]) + "\n\nFAIL  no character of a password spoken: the transcript held a run of a "
                "password's characters; not written\n")
        problems.append("transcript")
    open(paths.transcript, "w", encoding="utf-8").write(text)
    sys.stdout.write(text)
    return 3 if problems else (4 if failed else 0)


def standin_operations(paths, control):
    """The operations the stand-in was asked, by time, for a look when a walk stops short: names
    only, never what was sent."""
    try:
        requests = json.load(urllib.request.urlopen("http://127.0.0.1:%s/requests" % control, timeout=10))
        with open(paths.at("standin-ops.txt"), "w") as f:
            for r in requests:
                f.write("%s %s %s %s\n" % (time.strftime("%H:%M:%S", time.localtime(r["time"])),
                                           r["method"], r["family"], r["op"]))
    except Exception:
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", required=True, help="the build folder, its program in src/")
    parser.add_argument("--control", help="the stand-in's control port")
    parser.add_argument("--inside", action="store_true", help="in the private session: the walk itself")
    parser.add_argument("--ways-home", action="store_true",
                        help="only the login, the ways home and the search cards over the land book's entries")
    args = parser.parse_args()
    paths = Paths(os.path.abspath(args.build))

    if args.inside:
        walk = Walk(paths, args.ways_home)
        try:
            sys.exit(0 if walk.run() else 1)
        finally:
            walk.stop()

    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
    reader = subprocess.run(["dpkg-query", "-W", "-f=${Package} ${Version}", "orca"],
                            capture_output=True, text=True).stdout
    program = subprocess.run(["git", "-C", root, "describe", "--always", "--dirty"],
                             capture_output=True, text=True).stdout.strip() or "unknown"
    print("screen-reader-walk: walking the program under %s (eight to twelve minutes; --ways-home: three to four)" % reader, flush=True)
    started = time.time()
    walk = subprocess.run(["timeout", "2400", "sh", os.path.join(root, "scripts", "with-keyring.sh"),
                           sys.executable, os.path.abspath(__file__), "--inside", "--build", paths.build]
                          + (["--ways-home"] if args.ways_home else [])).returncode
    if args.control:
        standin_operations(paths, args.control)

    checked = check(paths, reader, program, int(time.time() - started))
    if checked != 3 and os.path.exists(paths.log):
        os.replace(paths.log, paths.kept_log)
        print("screen-reader-walk: the reader's debug log in " + paths.kept_log)
    if checked == 0 and walk == 0:
        subprocess.run(["rm", "-rf", paths.work])
        print("screen-reader-walk: transcript in %s; every check passed" % paths.transcript)
        sys.exit(0)
    print("screen-reader-walk: transcript in %s; the outputs of the walk in %s" % (paths.transcript, paths.work),
          file=sys.stderr)
    if walk != 0:
        print("screen-reader-walk: the walk did not reach the end of every kind (status %d)" % walk, file=sys.stderr)
    if checked == 3:
        print("screen-reader-walk: a password reached the screen reader", file=sys.stderr)
    if checked == 4:
        print("screen-reader-walk: some checks of what was heard failed (the FAIL lines)", file=sys.stderr)
    sys.exit(1)


if __name__ == "__main__":
    main()
