#!/usr/bin/env python3
"""Runs the real wendroed on a virtual display (Xvfb, with openbox drawing title bars when it
is installed) and drives it as a user does.

  run    starts the editor on a program file, presses F5, and finds the program's message
         box in the event log after pressing Enter on it
  refuse starts the editor on a .txt file: the message is logged and the editor ends
  menus  reads the menu bar, the menus and their entries through the accessibility
         interface (AT-SPI) as a screen reader does, and chooses one of them
  unsaved  types into a file and closes the window through the window manager: Esc and
         the window manager's close leave the question of saving open, Enter saves
  version  opens the version window through the accessibility interface: Enter closes it,
         and so does the window manager; the editor then runs a program again
  wait   runs a program that draws on the stage and pauses, the window manager held back
         as the run starts: a picture of the screen taken during the pause shows the stage
         and its text; Esc pressed during the pause stops the run right after it
  place  starts the editor ten times with a file and ten times without: each frame stands
         at the saved place with the saved size; closed maximised, the editor keeps its
         normal place, and opens maximised over it at the next start

The editor runs from a folder of its own: a copy of build/bin/wendroed beside the runtime
file (the build's own when there is one, else an empty stand-in) and the program. The case
wait takes its pictures with tools/grab_screen, built as GRAB.
Usage: editor_on_display.py WENDROED CASE [GRAB]
"""
import contextlib
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TIMEOUT = 30


def wait_for(condition, what):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError("gave up waiting for " + what)


def events(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


class Display:
    """An Xvfb display of its own, with a window manager when one is installed."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.name = ":" + f.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.name)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.manager = None
        if shutil.which("openbox"):
            self.manager = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                            stderr=subprocess.DEVNULL)

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True,
                              text=True).stdout.split()

    @contextlib.contextmanager
    def manager_held(self):
        """The window manager stopped for the time of the block, as a busy one is slow to
        answer."""
        if self.manager:
            self.manager.send_signal(signal.SIGSTOP)
        try:
            yield
        finally:
            if self.manager:
                self.manager.send_signal(signal.SIGCONT)

    def close(self):
        for process in (self.manager, self.server):
            if process:
                process.terminate()
                process.wait()


def install(wendroed, folder):
    """The editor's folder: the editor and the runtime file beside it."""
    shutil.copy2(wendroed, os.path.join(folder, "wendroed"))
    runtime = os.path.join(os.path.dirname(wendroed), "kelpartm.ems")
    if os.path.exists(runtime):
        shutil.copy2(runtime, os.path.join(folder, "kelpartm.ems"))
    else:
        open(os.path.join(folder, "kelpartm.ems"), "wb").close()
    return os.path.join(folder, "wendroed")


def start(display, editor, tmp, argument, extra_env=None):
    log = os.path.join(tmp, "events.jsonl")
    env = dict(display.env, XDG_CONFIG_HOME=os.path.join(tmp, "config"),
               XDG_STATE_HOME=os.path.join(tmp, "state"),
               WENDRO_WINDIR=os.path.join(tmp, "win"), WENDRO_EVENTS=log,
               SDL_AUDIODRIVER="dummy", **(extra_env or {}))
    process = subprocess.Popen([editor, argument], cwd=tmp, env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return process, log


def case_run(display, editor, tmp):
    program = os.path.join(tmp, "hello.prg")
    with open(program, "wb") as f:
        f.write("msg(こんにちは,Wendro)\r\n".encode("cp932"))
    process, log = start(display, editor, tmp, "hello.prg")
    try:
        window = wait_for(lambda: display.xdotool("search", "--name", "hello.prg - Kelp Wendro"),
                          "the editor window")[0]
        # F5 pressed before the window takes the keyboard is lost: pressed again when the
        # program's box has not come within a few seconds (its first statement shows it).
        deadline = time.monotonic() + TIMEOUT
        while not display.xdotool("search", "--name", "^Wendro$"):
            assert time.monotonic() < deadline, "gave up waiting for the program's message box"
            display.xdotool("windowactivate", "--sync", window)
            display.xdotool("key", "--window", window, "F5")
            for _ in range(30):
                if display.xdotool("search", "--name", "^Wendro$"):
                    break
                time.sleep(0.1)
        answer(display, log, "^Wendro$", 1, "the program's message box")
        shown = [e for e in events(log) if e.get("event") == "msgbox"]
        assert shown[0] == {"event": "msgbox", "title": "Wendro", "text": "こんにちは",
                            "buttons": "ok", "icon": "none", "answer": "ok"}, shown[0]
        # The end message follows.
        answer(display, log, "^Kelp Wendro$", 2, "the end message")
        assert events(log)[-1]["text"] == "実行終了"
    finally:
        process.kill()
        process.wait()


def answer(display, log, title, boxes, what):
    """Presses Return on the box named [title] until the log holds [boxes] boxes: a key
    pressed before the box takes the keyboard is lost."""
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if len([e for e in events(log) if e.get("event") == "msgbox"]) >= boxes:
            return
        found = display.xdotool("search", "--name", title)
        if found:
            display.xdotool("windowactivate", "--sync", found[0])
            display.xdotool("key", "Return")
        time.sleep(0.5)
    raise AssertionError("gave up waiting for " + what + " in the event log")


def case_refuse(display, editor, tmp):
    with open(os.path.join(tmp, "notes.txt"), "wb") as f:
        f.write(b"text\r\n")
    process, log = start(display, editor, tmp, "notes.txt")
    try:
        box = wait_for(lambda: display.xdotool("search", "--name", "^Kelpa Wendro$"),
                       "the message")[0]
        # A key pressed before the box takes the keyboard is lost: pressed again until the
        # editor has ended.
        deadline = time.monotonic() + TIMEOUT
        while process.poll() is None and time.monotonic() < deadline:
            display.xdotool("windowactivate", "--sync", box)
            display.xdotool("key", "Return")
            try:
                process.wait(timeout=2)
            except subprocess.TimeoutExpired:
                pass
        status = process.wait(timeout=TIMEOUT)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    shown = events(log)
    assert shown == [{"event": "msgbox", "title": "Kelpa Wendro",
                      "text": "notes.txt\r\nﾌﾟﾛｸﾞﾗﾑﾌｧｲﾙではありません", "buttons": "ok",
                      "icon": "critical", "answer": "ok"}], shown
    assert status == 1, status
    assert not display.xdotool("search", "--name", "Kelp Wendro")


# Run by the system's python, which has the accessibility bindings, inside the session bus.
ACCESSIBILITY_CLIENT = r'''
import json, sys, time
import pyatspi

def find_app():
    for _ in range(300):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "wendroed":
                for j in range(app.childCount):
                    frame = app.getChildAtIndex(j)
                    if frame is not None and frame.name.endswith("Kelp Wendro"):
                        return frame
        time.sleep(0.1)
    raise SystemExit("the editor is not on the accessibility bus")

def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]

def entries(menu):
    """The entries of a menu of the bar: the items of the menu it opens."""
    found = []
    for child in children(menu):
        if child.childCount:
            found += [e for e in children(child) if e.getRoleName() != "separator"]
    return found

frame = find_app()
bar = [c for c in children(frame) if c.getRoleName() == "menu bar"][0]
menus = {}
for menu in children(bar):
    menus[menu.name] = [e.name for e in entries(menu)]
print(json.dumps(menus, ensure_ascii=False))
# Choose an entry as a screen reader does.
for menu in children(bar):
    for entry in entries(menu):
        if entry.name == sys.argv[1]:
            entry.queryAction().doAction(0)
'''

EXPECTED_MENUS = {
    "ﾌｧｲﾙ": ["新規ﾌｧｲﾙ (N)", "ﾌｧｲﾙを開く (O)", "ﾌｧｲﾙを上書き保存 (S)", "名前を付けて保存 (A)",
             "EXE ﾌｧｲﾙの作成 (K)", "印刷 (P)", "Kelpa Wendro の終了 (X)"],
    "編集": ["切り取り (T)", "ｺﾋﾟｰ (C)", "貼り付け (P)", "削除 (L)", "編集機能について (A)"],
    "実行": ["開始 (S)", "ｴﾗｰを無視して実行", "ｴﾗｰ時にﾒｯｾｰｼﾞのみ表示", "ｴﾗｰ時に停止",
             "実行時にｴﾃﾞｨｯﾄﾌｫｰﾑを最小化", "実行終了時にﾒｯｾｰｼﾞを表示"],
    "設定": ["ｽﾃｰﾀｽｳｨﾝﾄﾞｳの表示", "ｺﾏﾝﾄﾞﾗｲﾝの設定 (C)", "ﾌｫﾝﾄの指定 (F)", "配色（ｼｽﾃﾑ） (S)",
             "配色（MS-DOSｼｪﾙ） (M)"],
    "検索": ["検索 (F)", "次を検索 (N)", "置換 (R)", "指定行へ移動 (G)"],
    "表示": ["行番号 (L)", "色分け (C)", "注意の波線 (M)", "Shift-JIS (CP932) で保存 (S)",
           "UTF-8 で保存 (U)"],
    "ﾃﾞﾊﾞｯｸﾞ": ["ｴﾗｰの行へ移動 (E)", "次の注意行へ移動 (N)", "ﾌﾞﾚｰｸﾎﾟｲﾝﾄの設定/解除 (B)",
                "ｽﾃｯﾌﾟ実行 (S)", "続行 (C)"],
    "ﾍﾙﾌﾟ": ["ﾊﾞｰｼﾞｮﾝ情報 (Z)", "ﾘﾌｧﾚﾝｽ (R)", "ｻﾝﾌﾟﾙ (E)"],
}


def case_menus(display, editor, tmp):
    with open(os.path.join(tmp, "a.prg"), "wb") as f:
        f.write(b"bell\r\n")
    client = os.path.join(tmp, "client.py")
    with open(client, "w", encoding="utf-8") as f:
        f.write(ACCESSIBILITY_CLIENT)
    log = os.path.join(tmp, "events.jsonl")
    # A session bus of its own: the editor starts the accessibility bus on it.
    script = (f"{editor} a.prg >editor.out 2>&1 & editor=$!; /usr/bin/python3 {client} '編集機能について (A)'; "
              f"status=$?; sleep 1; kill $editor; exit $status")
    env = dict(display.env, XDG_CONFIG_HOME=os.path.join(tmp, "config"),
               XDG_STATE_HOME=os.path.join(tmp, "state"),
               WENDRO_WINDIR=os.path.join(tmp, "win"), WENDRO_EVENTS=log,
               WENDRO_DIALOGS="terminal")
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    result = subprocess.run(["dbus-run-session", "--", "sh", "-c", script], cwd=tmp, env=env,
                            capture_output=True, text=True, timeout=TIMEOUT * 2)
    assert result.returncode == 0, result.stdout + result.stderr
    menus = json.loads(result.stdout.strip().splitlines()[-1])
    assert menus == EXPECTED_MENUS, menus
    # The entry chosen through the accessibility interface showed its message.
    shown = [e for e in events(log) if e.get("event") == "msgbox"]
    assert shown and shown[0]["text"].startswith("ｴﾃﾞｨｯﾄ画面上で右ｸﾘｯｸ"), shown


def visible(display, process, name):
    """The visible windows of [process] whose name matches [name]."""
    return display.xdotool("search", "--all", "--onlyvisible", "--pid", str(process.pid), "--name",
                           name)


def editor_window(display, process):
    return wait_for(lambda: visible(display, process, " - Kelpa? Wendro$"), "the editor window")[0]


def xwininfo(display, window):
    return subprocess.run(["xwininfo", "-id", str(window)], env=display.env, capture_output=True,
                          text=True).stdout


def frame(display, window):
    """Where the window manager's frame around [window] stands: (left, top, width, height)."""
    parent = re.search(r"Parent window id: (0x[0-9a-f]+)",
                       subprocess.run(["xwininfo", "-tree", "-id", str(window)], env=display.env,
                                      capture_output=True, text=True).stdout)
    info = xwininfo(display, parent.group(1) if parent else window)
    numbers = [re.search(label + r":\s+(-?\d+)", info) for label in
               ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")]
    return tuple(int(n.group(1)) for n in numbers) if all(numbers) else None


def iconic(display, window):
    state = subprocess.run(["xprop", "-id", str(window), "WM_STATE"], env=display.env,
                           capture_output=True, text=True).stdout
    return "Iconic" in state


def settings_file(tmp):
    return os.path.join(tmp, "config", "Wendro", "Wendro.conf")


def write_settings(tmp, values):
    os.makedirs(os.path.dirname(settings_file(tmp)), exist_ok=True)
    with open(settings_file(tmp), "w", encoding="utf-8") as f:
        f.write("[Settings]\n" + "".join(f"{k}={v}\n" for k, v in values.items()))


def read_settings(tmp):
    with open(settings_file(tmp), encoding="utf-8") as f:
        return dict(line.strip().split("=", 1) for line in f if "=" in line)


def write_program(tmp, name, text):
    with open(os.path.join(tmp, name), "wb") as f:
        f.write(text.encode("cp932"))


def stop(process):
    if process.poll() is None:
        process.kill()
    process.wait()


def case_unsaved(display, editor, tmp):
    write_program(tmp, "kept.prg", "bell\r\n")
    process, log = start(display, editor, tmp, "kept.prg")
    try:
        window = editor_window(display, process)
        display.xdotool("windowactivate", "--sync", window)
        display.xdotool("type", "--delay", "20", "abc")
        wait_for(lambda: display.xdotool("search", "--name", "^kept.prg - Kelp Wendro$"),
                 "the typed text")
        display.xdotool("key", "alt+F4")
        box = wait_for(lambda: visible(display, process, "^Kelp Wendro$"), "the question")[0]
        display.xdotool("windowactivate", "--sync", box)
        display.xdotool("key", "Escape")
        display.xdotool("key", "alt+F4")
        # Neither is an answer: nothing shows that they have been handled, so they are given
        # time to be before the box is looked at.
        time.sleep(1)
        assert visible(display, process, "^Kelp Wendro$"), "the question was closed"
        assert not events(log), events(log)
        display.xdotool("windowactivate", "--sync", box)
        display.xdotool("key", "Return")
        status = process.wait(timeout=TIMEOUT)
    finally:
        stop(process)
    shown = events(log)
    assert [e["answer"] for e in shown] == ["yes"], shown
    with open(os.path.join(tmp, "kept.prg"), "rb") as f:
        saved = f.read()
    assert saved.startswith(b"abcbell\r\n"), saved
    assert status == 0, status


class SessionBus:
    """A session bus of its own, on which the editor starts the accessibility bus."""

    def __init__(self, env):
        self.process = subprocess.Popen(
            ["dbus-run-session", "--", "sh", "-c", 'echo "$DBUS_SESSION_BUS_ADDRESS"; exec cat'],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
            env=env)
        self.address = self.process.stdout.readline().strip()

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=TIMEOUT)


def case_version(display, editor, tmp):
    write_program(tmp, "ran.prg", "msg(ran,t)\r\n")
    client = os.path.join(tmp, "client.py")
    with open(client, "w", encoding="utf-8") as f:
        f.write(ACCESSIBILITY_CLIENT)
    env = dict(display.env)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    bus = SessionBus(env)
    bus_env = {"DBUS_SESSION_BUS_ADDRESS": bus.address}
    process, log = start(display, editor, tmp, "ran.prg", bus_env)
    title = "^Wendro のﾊﾞｰｼﾞｮﾝ情報$"

    def open_version():
        chosen = subprocess.run(["/usr/bin/python3", client, "ﾊﾞｰｼﾞｮﾝ情報 (Z)"], cwd=tmp,
                                env=dict(env, **bus_env), capture_output=True, text=True,
                                timeout=TIMEOUT)
        assert chosen.returncode == 0, chosen.stdout + chosen.stderr
        return wait_for(lambda: visible(display, process, title), "the version window")[0]

    try:
        window = editor_window(display, process)
        # The window takes the focus as it opens: Enter presses its OK.
        open_version()
        display.xdotool("key", "Return")
        wait_for(lambda: not visible(display, process, title), "OK pressed by Enter")
        # Closed by the window manager, it does what OK does.
        version = open_version()
        display.xdotool("windowactivate", "--sync", version)
        display.xdotool("key", "alt+F4")
        wait_for(lambda: not visible(display, process, title), "the version window closed")
        # The editor takes its keys again.
        deadline = time.monotonic() + TIMEOUT
        while not visible(display, process, "^t$"):
            assert time.monotonic() < deadline, "the editor does not run the program"
            display.xdotool("windowactivate", "--sync", window)
            display.xdotool("key", "--window", window, "F5")
            for _ in range(30):
                if visible(display, process, "^t$"):
                    break
                time.sleep(0.1)
        answer(display, log, "^t$", 1, "the program's message box")
        assert events(log)[0]["text"] == "ran", events(log)
    finally:
        stop(process)
        bus.close()


# The stage of screen(2): dark blue.
STAGE_BLUE = (0, 0, 128)


class Picture:
    """A picture of the screen in the binary portable pixmap format (P6), as grab_screen
    writes it for a file name ending in .ppm."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        fields = data.split(maxsplit=4)
        assert fields[0] == b"P6" and fields[3] == b"255", fields[:4]
        self.width, self.height = int(fields[1]), int(fields[2])
        self._pixels = fields[4]

    def count(self, colour, left, top, right, bottom, step=1):
        """How many pixels of every [step]th row and column of [left, right) x [top, bottom)
        have [colour]."""
        wanted = bytes(colour)
        found = 0
        for y in range(top, bottom, step):
            row = self._pixels[(y * self.width + left) * 3:(y * self.width + right) * 3]
            found += sum(1 for i in range(0, len(row), 3 * step) if row[i:i + 3] == wanted)
        return found


def grab(display, tool, tmp):
    path = os.path.join(tmp, "screen.ppm")
    taken = subprocess.run([tool, path], env=display.env, capture_output=True, timeout=TIMEOUT)
    assert taken.returncode == 0, taken.stderr
    return Picture(path)


def stage_seen(picture):
    """Whether the screen shows the stage of the case wait: blue nearly everywhere, and the
    text printed at (100, 100)."""
    step = 8
    blue = picture.count(STAGE_BLUE, 0, 0, picture.width, picture.height, step)
    whole = len(range(0, picture.width, step)) * len(range(0, picture.height, step))
    text_area = (100, 100, 260, 125)
    text = (text_area[2] - text_area[0]) * (text_area[3] - text_area[1])
    return blue > whole * 0.9 and text - picture.count(STAGE_BLUE, *text_area) > 20


def case_wait(display, editor, tmp, tool):
    write_program(tmp, "wait.prg", "screen(2)\r\npointscr(100,100)\r\nwritescr(5秒待ちます)\r\n"
                                   "timer(500)\r\nmsg(after,t)\r\n")
    process, log = start(display, editor, tmp, "wait.prg")
    try:
        window = editor_window(display, process)
        # F5 pressed before the window takes the keyboard is lost: pressed again when the
        # editor has not been minimised for the run within a few seconds. The window manager
        # is held back as the run starts, so that the stage reaches the screen only after the
        # program has come to its pause.
        deadline = time.monotonic() + TIMEOUT
        while not iconic(display, window):
            assert time.monotonic() < deadline, "the run does not start"
            display.xdotool("windowactivate", "--sync", window)
            with display.manager_held():
                display.xdotool("key", "--window", window, "F5")
                time.sleep(0.3)
            for _ in range(30):
                if iconic(display, window):
                    break
                time.sleep(0.1)
        # The pause of five seconds has begun: the screen shows the stage well before its end.
        after_pause = "^t$"
        seen_by = time.monotonic() + 3
        while not stage_seen(grab(display, tool, tmp)):
            assert time.monotonic() < seen_by, "the stage was not seen during the pause"
        # Esc on the stage during the pause acts as the pause ends: the run stops there, and
        # the end message follows without the program's box.
        stage = wait_for(lambda: [w for w in visible(display, process, ".*")
                                  if frame(display, w) == (0, 0, 1024, 768)], "the stage")[0]
        display.xdotool("windowactivate", "--sync", stage)
        display.xdotool("key", "Escape")
        assert not visible(display, process, after_pause), "the pause ended before Esc"
        answer(display, log, "^(t|Kelp Wendro)$", 1, "the end of the run")
        shown = [e["text"] for e in events(log) if e.get("event") == "msgbox"]
        assert shown == ["実行終了"], shown
    finally:
        stop(process)


# The saved place: 3000, 1500 twips and 7500 x 4500, at 15 twips a pixel.
PLACE = {"FormXPos": "3000", "FormYPos": "1500", "FormXSize": "7500", "FormYSize": "4500"}
PLACED = (200, 100, 500, 300)
SCREEN = (0, 0, 1024, 768)


def double_click_title(display, window):
    left, top, width, _ = frame(display, window)
    display.xdotool("mousemove", str(left + width // 2), str(top + 8), "click", "--repeat", "2",
                    "--delay", "80", "1")


def case_place(display, editor, tmp):
    write_program(tmp, "placed.prg", "bell\r\n")
    write_settings(tmp, PLACE)
    # Ten starts with a file and ten without, all at once: the window manager frames each
    # window at its own moment.
    starts = [start(display, editor, tmp, argument)[0] for argument in ["placed.prg", ""] * 10]
    try:
        windows = [editor_window(display, process) for process in starts]
        for window in windows:
            wait_for(lambda: frame(display, window) == PLACED, f"the frame at {PLACED}, "
                     f"not {frame(display, window)}")
        # Still there once every window is placed.
        assert [frame(display, window) for window in windows] == [PLACED] * len(windows)
    finally:
        for process in starts:
            stop(process)
    # Closed maximised, the editor keeps its normal place.
    process, _ = start(display, editor, tmp, "")
    try:
        window = editor_window(display, process)
        wait_for(lambda: frame(display, window) == PLACED, "the frame at its place")
        double_click_title(display, window)
        wait_for(lambda: frame(display, window) == SCREEN, "the maximised frame")
        display.xdotool("windowactivate", "--sync", window)
        display.xdotool("key", "alt+F4")
        assert process.wait(timeout=TIMEOUT) == 0
    finally:
        stop(process)
    saved = read_settings(tmp)
    assert {key: saved[key] for key in PLACE} == PLACE and saved["Windowstate"] == "2", saved
    # It opens maximised, and goes back to its place.
    process, _ = start(display, editor, tmp, "")
    try:
        window = editor_window(display, process)
        wait_for(lambda: frame(display, window) == SCREEN, "the maximised frame")
        double_click_title(display, window)
        wait_for(lambda: frame(display, window) == PLACED, f"the frame back at {PLACED}, "
                 f"not {frame(display, window)}")
    finally:
        stop(process)


CASES = {"run": case_run, "refuse": case_refuse, "menus": case_menus, "unsaved": case_unsaved,
         "version": case_version, "wait": case_wait, "place": case_place}


def run_case(cases, usage, prefix, prepare):
    """Runs the case of [cases] that the command line names, with the program it names made
    ready by prepare(program, folder), on a display of its own and in a scratch folder; a
    fourth argument names a tool the case uses (the screen grabber)."""
    if len(sys.argv) not in (3, 4) or sys.argv[2] not in cases:
        print(usage)
        return 2
    tmp = tempfile.mkdtemp(prefix=prefix)
    display = Display()
    try:
        tools = [os.path.abspath(sys.argv[3])] if len(sys.argv) == 4 else []
        cases[sys.argv[2]](display, prepare(os.path.abspath(sys.argv[1]), tmp), tmp, *tools)
    finally:
        display.close()
        shutil.rmtree(tmp, ignore_errors=True)
    print("1 passed, 0 failed")
    return 0


def main():
    return run_case(CASES, __doc__, "wendroed-", install)


if __name__ == "__main__":
    sys.exit(main())
