#!/usr/bin/env python3
"""Runs the real wendroed on a virtual display (Xvfb, with openbox drawing title bars when it
is installed) and drives it as a user does.

  run    starts the editor on a program file, presses F5, and finds the program's message
         box in the event log after pressing Enter on it
  refuse starts the editor on a .txt file: the message is logged and the editor ends
  menus  reads the menu bar, the menus and their entries through the accessibility
         interface (AT-SPI) as a screen reader does, and chooses one of them

The editor runs from a folder of its own: a copy of build/bin/wendroed beside the runtime
file (the build's own when there is one, else an empty stand-in) and the program.
Usage: editor_on_display.py WENDROED CASE
"""
import json
import os
import shutil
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
    "表示": ["行番号 (L)", "色分け (C)", "注意の波線 (M)"],
    "ﾃﾞﾊﾞｯｸﾞ": ["ｴﾗｰの行へ移動 (E)", "次の注意行へ移動 (N)"],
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


CASES = {"run": case_run, "refuse": case_refuse, "menus": case_menus}


def run_case(cases, usage, prefix, prepare):
    """Runs the case of [cases] that the command line names, with the program it names made
    ready by prepare(program, folder), on a display of its own and in a scratch folder."""
    if len(sys.argv) != 3 or sys.argv[2] not in cases:
        print(usage)
        return 2
    tmp = tempfile.mkdtemp(prefix=prefix)
    display = Display()
    try:
        cases[sys.argv[2]](display, prepare(os.path.abspath(sys.argv[1]), tmp), tmp)
    finally:
        display.close()
        shutil.rmtree(tmp, ignore_errors=True)
    print("1 passed, 0 failed")
    return 0


def main():
    return run_case(CASES, __doc__, "wendroed-", install)


if __name__ == "__main__":
    sys.exit(main())
