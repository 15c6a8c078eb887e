#!/usr/bin/env python3
"""preset-host on a real X server, as a person and a screen reader meet it.

Each case starts its own Xvfb (the display number chosen by the server), a
private D-Bus session with an accessibility bus, and preset-host on the xcb
platform with a preset folder, a settings file and a home in a temporary
folder. The host is driven by real X input events (xdotool); the controls are
found, and checked, through the AT-SPI tree the host publishes (pyatspi).

    host_on_xvfb.py --host PRESET_HOST --shot PRESETUI_X11_SHOT CASE

Cases: PickChangeSaveAsOk, ScreenshotMatchesTheOffscreenRender,
AccessibilityTreeNamesEveryControl, AccessibilityTreeInGerman. Exit code 0 when the case passes, 1 when
it fails, 77 (skipped) only when Xvfb cannot start.
"""

import argparse
import ctypes
import json
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
SCREEN = "1600x1000x24"
OFFSCREEN_SCREEN = "800x600x24"
FONT = "DejaVu Sans,9"
WAIT = 20.0  # seconds for a window, a control or an exit; the usual wait is well under one


class Failure(Exception):
    pass


def log(text):
    print(text, flush=True)


def wait_for(what, probe, timeout=WAIT, interval=0.05):
    """probe() until it gives something true; fails naming what it waited for."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            result = probe()
            if result:
                return result
        except Exception as error:  # a control that went away while it was read
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}{detail}")
        time.sleep(interval)


class Session:
    """Xvfb, a D-Bus session and the accessibility bus, with a temporary home."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="presetui-x11-")
        self.processes = []
        self.env = {}

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            self._stop(process)
        shutil.rmtree(self.folder, ignore_errors=True)
        return False

    @staticmethod
    def _stop(process):
        if process.poll() is not None:
            return
        try:
            # Each was started in a process group of its own, with what it starts.
            os.killpg(process.pid, signal.SIGTERM)
            process.wait(timeout=5)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()

    def path(self, *parts):
        return os.path.join(self.folder, *parts)

    def start_x(self, screen=SCREEN):
        xvfb = shutil.which("Xvfb")
        if not xvfb:
            raise SkipCase("Xvfb is not installed (Debian package xvfb; ./dev installs it)")
        read_end, write_end = os.pipe()
        errors = open(self.path("xvfb.log"), "w+")
        try:
            process = subprocess.Popen(
                [xvfb, "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=errors, start_new_session=True)
        finally:
            os.close(write_end)
        self.processes.append(process)
        number = b""
        deadline = time.monotonic() + WAIT
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(read_end, 64) if ready else b""
            if not chunk:
                os.close(read_end)
                errors.seek(0)
                lines = errors.read().strip().splitlines()
                errors.close()
                raise SkipCase("Xvfb could not start: " + (lines[-1] if lines else "it gave no display number"))
            number += chunk
        os.close(read_end)
        errors.close()
        display = ":" + number.decode().strip()
        home = self.path("home")
        runtime = self.path("runtime")
        for folder in (home, runtime, self.path("presets")):
            os.makedirs(folder, mode=0o700, exist_ok=True)
        self.env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS",
                     "AT_SPI_BUS_ADDRESS", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_STYLE_OVERRIDE"):
            self.env.pop(name, None)
        self.env.update({
            "DISPLAY": display, "HOME": home, "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": self.path("home", ".config"), "XDG_DATA_HOME": self.path("home", ".local", "share"),
            "XDG_CACHE_HOME": self.path("home", ".cache"),
            "LANGUAGE": "en", "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "NO_AT_BRIDGE": "0",
        })
        log(f"Xvfb on {display} ({screen})")
        return display

    def start_dbus(self):
        """A private session bus, its accessibility bus, and that bus's address on the X root window."""
        daemon = shutil.which("dbus-daemon")
        if not daemon:
            raise Failure("dbus-daemon is not installed (Debian package dbus; ./dev installs it)")
        read_end, write_end = os.pipe()
        process = subprocess.Popen(
            [daemon, "--session", "--nofork", "--nopidfile", f"--print-address={write_end}"],
            pass_fds=(write_end,), env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        os.close(write_end)
        self.processes.append(process)
        with os.fdopen(read_end) as stream:
            ready, _, _ = select.select([stream], [], [], WAIT)
            address = stream.readline().strip() if ready else ""
        if not address:
            raise Failure("dbus-daemon printed no address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ.update({key: self.env[key] for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR",
                                                          "HOME")})
        reply = subprocess.run(
            ["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply=literal", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True, text=True, timeout=WAIT)
        a11y = reply.stdout.strip()
        if reply.returncode != 0 or not a11y:
            raise Failure("the accessibility bus did not start (Debian package at-spi2-core): " + reply.stderr.strip())
        # A desktop's bus launcher leaves the address on the root window; Qt reads
        # it there at start and connects at once. (Asked over D-Bus instead, Qt 5
        # registers its tree before that connection is up and is never listed.)
        set_root_text(self.env["DISPLAY"], "AT_SPI_BUS", a11y)
        # And pyatspi, in this process, to the same bus.
        os.environ["AT_SPI_BUS_ADDRESS"] = a11y
        return a11y

    def start_host(self, host, *arguments, accessible=True):
        env = dict(self.env)
        env["QT_QPA_PLATFORM"] = "xcb"
        if accessible:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        command = [host, "--presets", self.path("presets"), "--settings", self.path("settings.ini"), *arguments]
        log("host: " + " ".join(command[1:]))
        # Its log goes to a file: a pipe nobody reads while it runs could fill and stop it.
        with open(self.path("host.log"), "a") as errors:
            process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=errors, text=True,
                                       start_new_session=True)
        self.processes.append(process)
        return process

    def host_log(self):
        with open(self.path("host.log")) as stream:
            return stream.read()

    def write_settings(self, text):
        with open(self.path("settings.ini"), "w") as stream:
            stream.write(text)


class SkipCase(Exception):
    pass


def set_root_text(display, name, text):
    """Sets a STRING property of the root window (libX11 through ctypes: no extra tool)."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                    ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        raise Failure(f"cannot open the display {display}")
    try:
        xa_string = 31
        value = text.encode()
        x11.XChangeProperty(connection, x11.XDefaultRootWindow(connection), x11.XInternAtom(connection, name.encode(), 0),
                            xa_string, 8, 0, value, len(value))
        x11.XSync(connection, 0)
    finally:
        x11.XCloseDisplay(connection)


# --- X input -----------------------------------------------------------------

def xdotool(session, *arguments):
    result = subprocess.run(["xdotool", *arguments], env=session.env, capture_output=True, text=True, timeout=WAIT)
    if result.returncode != 0:
        raise Failure(f"xdotool {' '.join(arguments)} failed: {result.stderr.strip()}")
    return result.stdout


def click(session, control, what):
    x, y, width, height = extents(control)
    if width <= 0 or height <= 0:
        raise Failure(f"{what} has no area on the screen")
    xdotool(session, "mousemove", "--sync", str(x + width // 2), str(y + height // 2))
    xdotool(session, "click", "1")
    log(f"clicked {what} at {x + width // 2},{y + height // 2}")


def keys(session, *names):
    xdotool(session, "key", "--delay", "30", *names)
    log("keys " + " ".join(names))


def host_windows(session, host):
    """The shown top-level windows of the host, largest first, as (id, width, height)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(host.pid)], env=session.env,
                           capture_output=True, text=True, timeout=WAIT)
    windows = []
    for line in found.stdout.split():
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", line], env=session.env,
                                  capture_output=True, text=True, timeout=WAIT).stdout
        values = dict(item.split("=", 1) for item in geometry.split() if "=" in item)
        if "WIDTH" in values:
            windows.append((int(line), int(values["WIDTH"]), int(values["HEIGHT"])))
    return sorted(windows, key=lambda w: -w[1] * w[2])


# --- AT-SPI ------------------------------------------------------------------

def atspi():
    try:
        import pyatspi  # imported late: the session's bus must be set first
    except ImportError as error:
        raise Failure(f"pyatspi cannot be imported ({error}; Debian package python3-pyatspi, ./dev installs it)")
    return pyatspi


def host_application(host):
    pyatspi = atspi()

    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.get_process_id() == host.pid:
                return application
        return None

    return wait_for("preset-host in the AT-SPI tree", find)


def showing(accessible):
    pyatspi = atspi()
    state = accessible.getState()
    return state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_VISIBLE)


def walk(accessible, depth=0):
    """Every showing object under accessible (itself included)."""
    if accessible is None or depth > 40:
        return
    try:
        if depth > 0 and not showing(accessible):
            return
        count = accessible.childCount
    except Exception:
        return
    yield accessible
    for index in range(count):
        try:
            child = accessible.getChildAtIndex(index)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def role(accessible):
    return accessible.getRoleName()


def extents(accessible):
    pyatspi = atspi()
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def find(application, role_name, name, what=None):
    def probe():
        for accessible in walk(application):
            if role(accessible) == role_name and accessible.name == name:
                return accessible
        return None

    return wait_for(what or f"a shown {role_name} '{name}'", probe)


def wait_for_list(box, what):
    """Until the combo box's list is open on the screen."""
    wait_for(f"{what} to open", lambda: box.childCount and showing(box.getChildAtIndex(0)))


def text_of(accessible):
    try:
        text = accessible.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


# --- Cases ---------------------------------------------------------------------

def pick_change_save_as_ok(session, options):
    """Pick a preset, change its video codec, save it under a new name, OK."""
    session.start_x()
    session.start_dbus()
    host = session.start_host(options.host)
    application = host_application(host)
    presets = find(application, "combo box", "Preset", "the preset box, named 'Preset'")
    click(session, presets, "the preset box")
    # The list opens on the current preset; the next one is the 720p preset.
    wait_for_list(presets, "the preset list")
    keys(session, "Down", "Return")
    codec = wait_for("the 720p preset's video codec box", lambda: next(
        (a for a in walk(application) if role(a) == "combo box" and a.name == "Codec"), None))
    click(session, codec, "the video codec box")
    wait_for_list(codec, "the codec list")
    keys(session, "Down", "Return")
    save_as = find(application, "push button", "Save as")
    click(session, save_as, "Save as")
    name_edit = wait_for("the name dialog's text field", lambda: next(
        (a for a in walk(application) if role(a) == "text" and a.name and a.getState().contains(
            atspi().STATE_FOCUSED)), None))
    log(f"name dialog field: '{name_edit.name}'")
    keys(session, "ctrl+a")
    xdotool(session, "type", "--delay", "20", "Holiday clip")
    keys(session, "Return")
    saved = wait_for("the saved preset's file", lambda: os.listdir(session.path("presets")))
    ok = find(application, "push button", "OK")
    click(session, ok, "OK")
    try:
        out, _ = host.communicate(timeout=WAIT)
    except subprocess.TimeoutExpired:
        raise Failure("preset-host did not exit after OK")
    err = session.host_log()
    log(f"exit code {host.returncode}; saved {saved}")
    keep(session, "x11-accepted.txt", text=out)
    if host.returncode != 0:
        raise Failure(f"preset-host exited with {host.returncode} after OK; standard error:\n{err}")
    accepted = parse_preset(out, "the accepted preset on standard output")
    printed = subprocess.run([options.host, "--print", os.path.join(session.path("presets"), saved[0])],
                             env=dict(session.env, QT_QPA_PLATFORM="offscreen"), capture_output=True, text=True,
                             timeout=WAIT)
    if printed.returncode != 0:
        raise Failure("the saved preset's file cannot be printed:\n" + printed.stderr)
    stored = parse_preset(printed.stdout, "the saved preset's file")
    video = accepted.get("data", {}).get("streams", {}).get("0", {})
    size = video.get("resizeFilter", {}).get("resize", {})
    codec = video.get("videoCodec", {}).get("codecId")
    log(f"accepted '{accepted.get('name')}' ({accepted.get('id')}): {codec}, {size.get('width')} x {size.get('height')}")
    problems = []
    if accepted.get("name") != "Holiday clip":
        problems.append(f"named '{accepted.get('name')}', not as typed")
    # The second preset of the list is the 720p one; its codec was H.264.
    if (size.get("width"), size.get("height")) != (1280, 720):
        problems.append(f"frame size {size.get('width')} x {size.get('height')}, not the picked preset's 1280 x 720")
    if codec in (None, "h264"):
        problems.append(f"video codec {codec}: the change in the codec box did not reach the preset")
    if stored != accepted:
        problems.append("the saved file is not the accepted preset")
    if problems:
        raise Failure("the accepted preset: " + "; ".join(problems) + "\n" + out)


def parse_preset(text, what):
    try:
        tree = json.loads(text)
    except ValueError as error:
        raise Failure(f"{what} is not a property tree ({error}):\n{text}")
    # The serializer's root node has an empty name.
    return tree.get("", tree) if isinstance(tree, dict) else {}


def screenshot_matches_the_offscreen_render(session, options):
    # The offscreen platform's screen: a dialog that fits itself to its screen
    # meets the same one on both.
    session.start_x(OFFSCREEN_SCREEN)
    session.start_dbus()
    # One font for both: each platform has its own default (9 pt on X, 12 pt offscreen).
    host = session.start_host(options.host, "--preset", "mp4-h264-1080p", "--font", FONT, accessible=False)
    windows = wait_for("the dialog's window", lambda: host_windows(session, host))
    window, width, height = windows[0]
    log(f"window {window}: {width}x{height}")
    real = session.path("real.png")

    def settled():
        # Two grabs alike: the dialog has drawn itself.
        previous = session.path("previous.png")
        grab(session, options, window, previous)
        time.sleep(0.2)
        grab(session, options, window, real)
        return compare(options, previous, real)[2] == 0

    wait_for("the dialog to settle on the screen", settled, interval=0.2)
    offscreen = session.path("offscreen.png")
    rendered = subprocess.run([options.host, "--presets", session.path("presets"), "--settings",
                               session.path("settings.ini"), "--preset", "mp4-h264-1080p", "--font", FONT, "--screenshot", offscreen,
                               "--tab", "video"], env=dict(session.env, QT_QPA_PLATFORM="offscreen"),
                              capture_output=True, text=True, timeout=WAIT)
    if rendered.returncode != 0:
        raise Failure("the offscreen render failed:\n" + rendered.stderr)
    real_size, off_size, differing, compared = compare(options, real, offscreen)
    share = differing / compared if compared else 1.0
    log(f"real {real_size}, offscreen {off_size}: {differing} of {compared} pixels differ ({share:.2%})")
    keep(session, "x11-real.png", path=real)
    keep(session, "x11-offscreen.png", path=offscreen)
    if real_size != off_size:
        raise Failure(f"the window on the X server is {real_size}, the offscreen render {off_size}")
    # The X window has the keyboard focus (a focus frame, a blinking caret):
    # a few pixels, not a different layout.
    if share > 0.01:
        raise Failure(f"{share:.2%} of the pixels differ from the offscreen render")
    host.terminate()


def keep(session, name, path=None, text=None):
    """With PRESETUI_X11_KEEP=FOLDER, what a case saw stays there to look at."""
    folder = os.environ.get("PRESETUI_X11_KEEP")
    if not folder:
        return
    os.makedirs(folder, exist_ok=True)
    if path:
        shutil.copy(path, os.path.join(folder, name))
    else:
        with open(os.path.join(folder, name), "w") as stream:
            stream.write(text)


def grab(session, options, window, path):
    result = subprocess.run([options.shot, "grab", str(window), path], env=dict(session.env, QT_QPA_PLATFORM="xcb"),
                            capture_output=True, text=True, timeout=WAIT)
    if result.returncode != 0:
        raise Failure("grab failed: " + result.stderr)


def compare(options, first, second):
    result = subprocess.run([options.shot, "compare", first, second], capture_output=True, text=True, timeout=WAIT,
                            env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    if result.returncode != 0:
        raise Failure("compare failed: " + result.stderr)
    size_a, size_b, differing, compared = result.stdout.split()
    return size_a, size_b, int(differing), int(compared)


CONTROLS = {"combo box", "text", "slider", "check box", "spin button", "push button", "toggle button",
            "radio button", "page tab"}


def tree_faults(seen):
    """What a screen reader would announce wrongly among the shown objects."""
    problems = []
    for accessible in seen:
        kind = role(accessible)
        name = accessible.name or ""
        if "<" in name or "&" in name.replace("&&", ""):
            problems.append(f"{kind} '{name}': markup or a mnemonic marker in its name")
        if kind in CONTROLS and not re.search(r"\w\w", name):
            problems.append(f"a {kind} without a name (description '{accessible.description}')")
        if kind == "combo box":
            items = accessible.getChildAtIndex(0) if accessible.childCount else None
            current = None
            try:
                selection = items.querySelection() if items is not None else None
                chosen = selection.getSelectedChild(0) if selection and selection.nSelectedChildren else None
                current = chosen.name if chosen is not None else None
            except NotImplementedError:
                pass
            if current is not None and current == name:
                problems.append(f"combo box '{name}' is named by its current item")
        if kind == "image" and not name:
            problems.append("a shown picture without a name")
        if name and accessible.description and accessible.description.strip().lower() == name.strip().lower():
            problems.append(f"{kind} '{name}': its description repeats its name")
    return problems


def missing(seen, expected):
    present = {(role(a), a.name) for a in seen}
    problems = []
    for kind, name in expected:
        if (kind, name) not in present:
            near = sorted(n for k, n in present if k == kind)
            problems.append(f"no shown {kind} '{name}' (shown {kind}s: {near})")
    return problems


def open_tab(session, application, title, shows):
    tab = find(application, "page tab", title)
    click(session, tab, f"the {title} tab")
    wait_for(f"the {title} tab's '{shows}'", lambda: any(a.name == shows for a in walk(application)))
    return list(walk(application))


def accessibility_tree_names_every_control(session, options):
    """The tree a screen reader reads: names from labels, roles, values."""
    session.start_x()
    session.start_dbus()
    session.write_settings("[General]\nshowAdvancedSettings=true\n")
    host = session.start_host(options.host, "--preset", "mp4-h264-1080p", "--debug")
    application = host_application(host)
    find(application, "combo box", "Preset")
    wait_for("the frame size box", lambda: any(a.name == "Frame size" for a in walk(application)))
    seen = list(walk(application))
    problems = tree_faults(seen)
    problems += missing(seen, [
        ("combo box", "Preset"), ("combo box", "Codec"), ("combo box", "Frame size"), ("combo box", "Resize quality"),
        ("combo box", "Bitrate type"), ("slider", "Quality"), ("check box", "Advanced settings"),
        ("check box", "Scale proportionally"), ("image", "Source picture"), ("image", "Result picture"),
        ("text", "Initial preset data"), ("text", "Current preset data"), ("push button", "OK"),
        ("push button", "Save as"), ("page tab", "Video"), ("page tab", "Audio")])
    pyatspi = atspi()
    advanced = next((a for a in seen if role(a) == "check box" and a.name == "Advanced settings"), None)
    if advanced is not None and not advanced.getState().contains(pyatspi.STATE_CHECKED):
        problems.append("the advanced toggle is not checked while the advanced settings are shown")
    slider = next((a for a in seen if role(a) == "slider" and a.name == "Quality"), None)
    shown = next((a.name for a in seen if role(a) == "label" and re.match(r"^\d+ \(", a.name or "")), None)
    if slider is not None:
        value = slider.queryValue()
        number = int(re.match(r"^(\d+)", shown).group(1)) if shown else None
        log(f"quality slider: {value.currentValue} of {value.minimumValue}-{value.maximumValue}; the label shows "
            f"'{shown}'")
        if number is None or int(value.currentValue) != number:
            problems.append(f"the quality slider announces {value.currentValue}, the screen shows '{shown}'")
    for view in ("Initial preset data", "Current preset data"):
        accessible = next((a for a in seen if role(a) == "text" and a.name == view), None)
        content = text_of(accessible) if accessible is not None else None
        if accessible is not None and not (content or "").lstrip().startswith("{"):
            problems.append(f"the text view '{view}' reads '{(content or '')[:40]}', not the preset's data")
    log(f"{len(seen)} shown objects read")

    # What changes as the user works keeps its name: a new frame size, the
    # advanced settings hidden.
    frame_size = find(application, "combo box", "Frame size")
    width = find(application, "text", "Width (px)")
    before = text_of(width)
    click(session, frame_size, "the frame size box")
    wait_for_list(frame_size, "the frame size list")
    keys(session, "Down", "Return")
    wait_for("a new width after a new frame size", lambda: text_of(width) != before)
    log(f"width {before} -> {text_of(width)}")
    if frame_size.name != "Frame size":
        problems.append(f"the frame size box is named '{frame_size.name}' after a change")
    # Two boxes that both read "Same as input" have names of their own.
    audio = open_tab(session, application, "Audio", "Sample rate")
    problems += tree_faults(audio)
    problems += missing(audio, [("combo box", "Codec"), ("combo box", "Sample rate"), ("combo box", "Channels")])
    log(f"{len(audio)} shown objects read on the Audio tab")
    if advanced is not None:
        click(session, advanced, "the advanced toggle")
        try:
            wait_for("the advanced toggle to read unchecked",
                     lambda: not advanced.getState().contains(pyatspi.STATE_CHECKED))
        except Failure as failure:
            problems.append(str(failure))
        if advanced.name != "Advanced settings":
            problems.append(f"the advanced toggle is named '{advanced.name}' once clicked")
    if problems:
        raise Failure("the AT-SPI tree:\n  " + "\n  ".join(problems))
    host.terminate()


def accessibility_tree_in_german(session, options):
    """The names a screen reader hears follow the dialog's language."""
    session.start_x()
    session.start_dbus()
    session.write_settings("[General]\nshowAdvancedSettings=true\n")
    host = session.start_host(options.host, "--preset", "mp4-h264-1080p", "--debug", "--language", "de")
    application = host_application(host)
    find(application, "combo box", "Voreinstellung", "the preset box, named 'Voreinstellung'")
    wait_for("the frame size box", lambda: any(a.name == "Bildgröße" for a in walk(application)))
    seen = list(walk(application))
    problems = tree_faults(seen)
    problems += missing(seen, [
        ("combo box", "Bildgröße"), ("check box", "Erweiterte Einstellungen"), ("image", "Ausgangsbild"),
        ("image", "Ergebnisbild"), ("text", "Ursprüngliche Daten der Voreinstellung")])
    audio = open_tab(session, application, "Audio", "Abtastrate")
    problems += tree_faults(audio)
    problems += missing(audio, [("combo box", "Abtastrate"), ("combo box", "Kanäle")])
    log(f"{len(seen)} and {len(audio)} shown objects read")
    if problems:
        raise Failure("the AT-SPI tree in German:\n  " + "\n  ".join(problems))
    # Cancel, found by its German name: nothing printed, exit code 1.
    click(session, find(application, "push button", "Abbrechen"), "Abbrechen")
    try:
        out, _ = host.communicate(timeout=WAIT)
    except subprocess.TimeoutExpired:
        raise Failure("preset-host did not exit after Cancel")
    log(f"exit code {host.returncode} after Cancel")
    if host.returncode != 1 or out:
        raise Failure(f"after Cancel: exit code {host.returncode} (1 expected), standard output '{out[:200]}'")


def opens_without_a_runtime_folder_quietly(session, options):
    """A root shell on a display has no XDG_RUNTIME_DIR: the dialog opens, Escape cancels, and Qt says nothing
    about the missing folder; the host's own folder for the run is gone afterwards."""
    session.start_x()
    session.env.pop("XDG_RUNTIME_DIR", None)
    temporary = session.path("tmp")
    os.makedirs(temporary, mode=0o700, exist_ok=True)
    session.env["TMPDIR"] = temporary
    host = session.start_host(options.host, accessible=False)
    wait_for("the dialog's window", lambda: host_windows(session, host) or None)
    # The dialog has the keyboard focus from the start.
    keys(session, "Escape")
    try:
        out, _ = host.communicate(timeout=WAIT)
    except subprocess.TimeoutExpired:
        raise Failure("Escape did not close the dialog")
    if host.returncode != 1 or out:
        raise Failure(f"Cancel should print nothing and exit 1; exit {host.returncode}, printed:\n{out}")
    said = [line for line in session.host_log().splitlines() if "XDG_RUNTIME_DIR" in line]
    if said:
        raise Failure("Qt warned about the runtime folder:\n" + "\n".join(said))
    left = os.listdir(temporary)
    if left:
        raise Failure("left behind in TMPDIR: " + ", ".join(left))


CASES = {
    "PickChangeSaveAsOk": pick_change_save_as_ok,
    "OpensWithoutARuntimeFolderQuietly": opens_without_a_runtime_folder_quietly,
    "ScreenshotMatchesTheOffscreenRender": screenshot_matches_the_offscreen_render,
    "AccessibilityTreeNamesEveryControl": accessibility_tree_names_every_control,
    "AccessibilityTreeInGerman": accessibility_tree_in_german,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host", required=True)
    parser.add_argument("--shot", required=True)
    parser.add_argument("case", choices=sorted(CASES))
    options = parser.parse_args()
    for tool in ("xdotool", "dbus-send"):
        if not shutil.which(tool):
            print(f"FAILED: {tool} is not installed (./dev installs it)", flush=True)
            return 1
    started = time.monotonic()
    with Session() as session:
        try:
            CASES[options.case](session, options)
        except SkipCase as reason:
            print(f"SKIPPED: {reason}", flush=True)
            return SKIPPED
        except Failure as failure:
            print(f"FAILED: {failure}", flush=True)
            if os.path.exists(session.path("host.log")):
                print("preset-host's log (last lines):\n" + "".join(session.host_log().splitlines(True)[-20:]))
            return 1
    print(f"PASSED in {time.monotonic() - started:.1f} s", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
