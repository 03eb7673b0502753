#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The packages for Windows users, installed, run and removed under Wine as a user would.

In a fresh Wine prefix (a fresh Windows), on a virtual X server:
  1. the installer, run silently (/S), installs into Program Files\\gesturescope, makes a
     Start-menu shortcut to the program with its icon and an entry in the installed programs
     (display name, version, publisher, icon, estimated size, uninstaller), and touches
     nothing else: every file and registry key that is new afterwards is listed and must be
     one of those;
  2. the installed program works: a circle turns the window green and writes its three lines,
     a stroke that is no gesture writes nothing, the close button ends it with 0;
  3. installing a second time over the first leaves the same files and entry;
  4. the uninstaller (/S, as the entry's QuietUninstallString gives it) removes everything the
     installer made: what differs from before the install is listed, and must be nothing;
  5. the zip, unpacked into a folder whose path holds a space and non-ASCII letters, runs the
     same end-to-end check with nothing installed.

Usage: package_test.py --runner wine_run.sh --wine WINE64 --prefix DIR --probe window_probe.exe
                       --strokes main_window_strokes.json --installer SETUP.exe --zip PACKAGE.zip
"""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import time
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from e2e_test import Failure, StrokeTable  # noqa: E402
from wine_e2e_test import add_wine_arguments, run_in_wine, session  # noqa: E402

PROGRAM_DIR = "C:\\Program Files\\gesturescope"
UNINSTALL_KEY = ("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
                 "\\gesturescope")
SHORTCUT = "ProgramData/Microsoft/Windows/Start Menu/Programs/gesturescope.lnk"
# What the end-to-end check draws: a gesture, then a stroke that is none.
SEQUENCE = ["circle", "scribble"]
# A folder a user might unpack into, with a space and letters beyond ASCII.
ZIP_FOLDER = "users/Public/Downloads/Gesten für Zoë"

# The registry files of a prefix, and the root each one's keys hang from.
HIVES = {"system.reg": "HKEY_LOCAL_MACHINE", "user.reg": "HKEY_CURRENT_USER"}


def unix_path(prefix, windows_path):
    """Where a C: path of the prefix lies on this machine."""
    drive, rest = windows_path.split(":", 1)
    assert drive.upper() == "C"
    return os.path.join(prefix, "drive_c", *rest.strip("\\").split("\\"))


def read_registry(prefix):
    """{key: {value name: value text}} of the prefix's machine and user hives, as Wine keeps
    them on disk (written out once every Wine program of the prefix has ended)."""
    keys = {}
    for name, root in HIVES.items():
        path = os.path.join(prefix, name)
        current = None
        with open(path, encoding="utf-8", errors="surrogateescape") as hive:
            for line in hive:
                line = line.rstrip("\n")
                if line.startswith("["):
                    # [Software\\Wine\\...] 1702800000: the key, then when it was written.
                    text = line[1:line.rindex("]")]
                    current = keys.setdefault(root + "\\" + text.replace("\\\\", "\\"), {})
                elif current is not None and "=" in line and not line.startswith("#"):
                    value, _, data = line.partition("=")
                    current[value.strip('"')] = decode(data)
    return keys


def decode(data):
    """A registry value as Wine writes it: "text" with backslash escapes, dword:hex, or
    anything else (binary, expandable strings) as written."""
    if data.startswith("dword:"):
        return int(data[6:], 16)
    if not (len(data) >= 2 and data[0] == '"' and data[-1] == '"'):
        return data
    text, escaped = [], False
    for char in data[1:-1]:
        if escaped:
            text.append({"n": "\n", "r": "\r", "t": "\t", "0": "\0"}.get(char, char))
            escaped = False
        elif char == "\\":
            escaped = True
        else:
            text.append(char)
    return "".join(text)


def read_files(prefix):
    """Every file and folder of the prefix's C: drive, as paths relative to it."""
    drive = os.path.join(prefix, "drive_c")
    found = set()
    for folder, dirs, files in os.walk(drive):
        for name in dirs + files:
            found.add(os.path.relpath(os.path.join(folder, name), drive))
    return found


class Snapshot:
    def __init__(self, prefix):
        self.files = read_files(prefix)
        self.registry = read_registry(prefix)

    def new_since(self, earlier):
        """What this snapshot has that `earlier` does not: files, keys and values."""
        files = sorted(self.files - earlier.files)
        keys = sorted(set(self.registry) - set(earlier.registry))
        values = sorted(f"{key} {value}" for key in set(self.registry) & set(earlier.registry)
                        for value in set(self.registry[key]) - set(earlier.registry[key]))
        return files, keys, values

    def gone_since(self, earlier):
        return earlier.new_since(self)


def read_shortcut(path):
    """A shell link's target path and icon location (MS-SHLLINK: the header's flags, the
    item list skipped, the link info's local base path, then the counted strings)."""
    data = open(path, "rb").read()
    if struct.unpack_from("<I", data, 0)[0] != 0x4C:
        raise Failure(f"{path} is not a shell link")
    flags, = struct.unpack_from("<I", data, 0x14)
    offset = 0x4C
    if flags & 0x1:  # an item list
        size, = struct.unpack_from("<H", data, offset)
        offset += 2 + size
    target = None
    if flags & 0x2:  # link info
        size, header, _, _, base = struct.unpack_from("<IIIII", data, offset)
        if header >= 0x24:
            unicode_base, = struct.unpack_from("<I", data, offset + 0x1C)
            end = data.index(b"\0\0", offset + unicode_base)
            end += (end - offset - unicode_base) % 2
            target = data[offset + unicode_base:end].decode("utf-16-le")
        else:
            end = data.index(b"\0", offset + base)
            target = data[offset + base:end].decode("cp1252")
        offset += size
    strings = {}
    unicode = bool(flags & 0x80)
    for bit, name in ((0x4, "name"), (0x8, "relative"), (0x10, "workdir"), (0x20, "args"),
                      (0x40, "icon")):
        if flags & bit:
            count, = struct.unpack_from("<H", data, offset)
            offset += 2
            width = 2 if unicode else 1
            raw = data[offset:offset + count * width]
            # (Wine counts the string's closing null too.)
            strings[name] = raw.decode("utf-16-le" if unicode else "cp1252").rstrip("\0")
            offset += count * width
    return target, strings.get("icon")


def settle(wine, timeout=120):
    """Waits until every program of the prefix has ended, and with them Wine's server, which
    then writes the registry out."""
    subprocess.run([wine.wineserver, "-w"], env=wine.env, capture_output=True, timeout=timeout)


def run_and_settle(wine, *command, timeout=180):
    done = wine.run(*command, timeout=timeout)
    settle(wine, timeout)
    return done


def show(title, files, keys, values):
    print(f"package: {title}: {len(files)} files and folders, {len(keys)} keys, "
          f"{len(values)} values")
    for item in files + keys + values:
        print(f"package:     {item}")


def check_install(prefix, before, version):
    """The installer's work: its files, shortcut and entry, and nothing else."""
    after = Snapshot(prefix)
    files, keys, values = after.new_since(before)
    show("new after the install", files, keys, values)
    program_files = os.path.join("Program Files", "gesturescope")
    strays = [f for f in files if f != SHORTCUT and not (
        f == program_files or f.startswith(program_files + os.sep))]
    strays += [k for k in keys if k != UNINSTALL_KEY]
    strays += values  # no value of a key that was there before may change
    if strays:
        raise Failure(f"the installer touched more than its own: {strays}")
    for name in ("gesturescope.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll",
                 "platforms/qwindows.dll", "styles/qwindowsvistastyle.dll", "Uninstall.exe",
                 "THIRD-PARTY.txt", "licenses/LGPL-3.0.txt", "licenses/gesturescope-LICENSE.txt"):
        if os.path.join(program_files, *name.split("/")) not in files:
            raise Failure(f"{name} is not installed")

    entry = after.registry.get(UNINSTALL_KEY)
    if entry is None:
        raise Failure("no entry in the installed programs")
    exe = PROGRAM_DIR + "\\gesturescope.exe"
    uninstaller = f'"{PROGRAM_DIR}\\Uninstall.exe"'
    want = {"DisplayName": "gesturescope", "DisplayVersion": version,
            "Publisher": "The gesturescope developers", "DisplayIcon": exe + ",0",
            "InstallLocation": PROGRAM_DIR, "UninstallString": uninstaller,
            "QuietUninstallString": uninstaller + " /S", "NoModify": 1, "NoRepair": 1}
    wrong = {value: entry.get(value) for value, data in want.items() if entry.get(value) != data}
    if wrong:
        raise Failure(f"the installed programs' entry has {wrong}, not {want}")
    size_kb = entry.get("EstimatedSize", 0)
    folder = unix_path(prefix, PROGRAM_DIR)
    actual_kb = sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(folder)
                    for f in fs) / 1024
    if not 0.9 * actual_kb <= size_kb <= 1.1 * actual_kb:
        raise Failure(f"estimated size {size_kb} KB, the folder holds {actual_kb:.0f} KB")
    print(f"package: entry {UNINSTALL_KEY}: " + ", ".join(
        f"{value}={data}" for value, data in sorted(entry.items())))

    target, icon = read_shortcut(os.path.join(prefix, "drive_c", SHORTCUT))
    if target != exe or icon != exe:
        raise Failure(f"the shortcut goes to {target!r} with icon {icon!r}, not {exe!r}")
    print(f"package: shortcut {SHORTCUT} -> {target}, icon {icon}")
    return after


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    add_wine_arguments(parser)
    parser.add_argument("--installer", required=True, help="the installer")
    parser.add_argument("--zip", required=True, help="the portable zip")
    parser.add_argument("--version", required=True, help="the version the entry must give")
    arguments = parser.parse_args()
    table = StrokeTable(arguments.strokes)
    for package in (arguments.installer, arguments.zip):
        if not os.path.isfile(package):
            print(f"package: FAILED: no {package}: build the `package` target", file=sys.stderr)
            return 1

    def install_run_remove(wine):
        shutil.rmtree(arguments.prefix, ignore_errors=True)
        wine.set_screen(96, own_desktop=True)  # makes the prefix
        # Wine notes the display's devices in the registry when the first program that uses
        # the display starts: let that be the probe, before the snapshot, not the installer.
        wine.run(arguments.probe, "clipboard")
        settle(wine)
        before = Snapshot(arguments.prefix)

        installer = os.path.abspath(arguments.installer)
        started = time.monotonic()
        done = run_and_settle(wine, installer, "/S")
        if done.returncode != 0:
            raise Failure(f"the silent install ended with {done.returncode}: {done.stdout}")
        print(f"package: installed silently in {time.monotonic() - started:.1f} s")
        installed = check_install(arguments.prefix, before, arguments.version)

        session(wine, PROGRAM_DIR + "\\gesturescope.exe", arguments.probe, table, SEQUENCE)
        settle(wine)
        print("package: the installed program draws, logs and closes with 0")

        done = run_and_settle(wine, installer, "/S")
        if done.returncode != 0:
            raise Failure(f"installing again ended with {done.returncode}: {done.stdout}")
        again = check_install(arguments.prefix, before, arguments.version)
        if again.files != installed.files:
            raise Failure(f"installing again changed the files: "
                          f"{sorted(again.files ^ installed.files)}")
        print("package: installed a second time over the first: the same files and entry")

        done = run_and_settle(wine, PROGRAM_DIR + "\\Uninstall.exe", "/S")
        if done.returncode != 0:
            raise Failure(f"the silent uninstall ended with {done.returncode}: {done.stdout}")
        # The uninstaller runs from a copy of itself in the temporary folder, which it leaves
        # to Windows to delete at the next restart (as every such uninstaller does): restart.
        pending = Snapshot(arguments.prefix).new_since(before)
        show("after the uninstall, before a restart", *pending)
        run_and_settle(wine, "wineboot", "--restart")
        after = Snapshot(arguments.prefix)
        files, keys, values = after.new_since(before)
        show("left after the uninstall and a restart, beyond what was there before", files, keys,
             values)
        if files or keys or values:
            raise Failure("the uninstaller left some of what the installer made")
        gone = after.gone_since(before)
        if any(gone):
            show("gone after the uninstall that was there before", *gone)
            raise Failure("the uninstaller removed what it had not installed")
        print("package: uninstalled silently: nothing of it is left, nothing else is gone")

        folder = os.path.join(arguments.prefix, "drive_c", *ZIP_FOLDER.split("/"))
        os.makedirs(folder)
        with zipfile.ZipFile(arguments.zip) as archive:
            tops = {name.split("/")[0] for name in archive.namelist()}
            if len(tops) != 1:
                raise Failure(f"the zip holds {sorted(tops)}, not one folder")
            archive.extractall(folder)
        program = "C:\\" + ZIP_FOLDER.replace("/", "\\") + "\\" + tops.pop() + "\\gesturescope.exe"
        print(f"package: the zip unpacked, running {program}")
        session(wine, program, arguments.probe, table, SEQUENCE)
        print("package: the unpacked zip draws, logs and closes with 0")

    return run_in_wine(arguments, "package", install_run_remove)


if __name__ == "__main__":
    sys.exit(main())
