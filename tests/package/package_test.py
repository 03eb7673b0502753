#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Debian package as a user gets it: built by CPack from the build folder, listed with
dpkg-deb -c and unpacked with dpkg -x into a scratch root, where every file must be in its place,
the desktop entry, icon and AppStream metadata must name each other, and AppStream's own check
of an installed tree must pass.

Usage: package_test.py CPACK CPACK-CONFIG SOURCE-DIR APP-ID VERSION
"""

import re
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PACKAGE = "gesturescope"
EXECUTABLE = "gesturescope"
SECTION = "utils"
# Linked libraries dpkg-shlibdeps must have found; the plugin recommended by hand.
COMPUTED_DEPENDS = {"libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6"}
RECOMMENDS = {"qt6-wayland"}
SCREENSHOT = "docs/gesturescope.png"


class Failure(Exception):
    pass


def run(*args, cwd=None):
    result = subprocess.run(args, cwd=cwd, capture_output=True, text=True)
    if result.returncode != 0:
        raise Failure(f"{' '.join(map(str, args))}: exit {result.returncode}:\n"
                      f"{result.stdout}{result.stderr}")
    return result.stdout


def expected_files(source, app_id):
    """Path in the package -> (mode, the source file it must equal, or None)."""
    app = source / "app"
    return {
        f"usr/bin/{EXECUTABLE}": (0o755, None),
        f"usr/share/applications/{app_id}.desktop": (0o644, app / f"{app_id}.desktop"),
        f"usr/share/icons/hicolor/scalable/apps/{app_id}.svg": (0o644, app / f"{app_id}.svg"),
        f"usr/share/metainfo/{app_id}.metainfo.xml": (0o644, app / f"{app_id}.metainfo.xml"),
    }


def check_control(deb, version):
    fields = dict(re.findall(r"^(\S+): (.*)$", run("dpkg-deb", "-f", deb), re.MULTILINE))
    architecture = run("dpkg", "--print-architecture").strip()
    for name, want in [("Package", PACKAGE), ("Version", version), ("Section", SECTION),
                       ("Architecture", architecture)]:
        if fields.get(name) != want:
            raise Failure(f"{name} is {fields.get(name)!r}, not {want!r}")
    if not re.fullmatch(r"[^<>]+ <[^<>@\s]+@[^<>@\s]+>", fields.get("Maintainer", "")):
        raise Failure(f"Maintainer {fields.get('Maintainer')!r} is not 'Name <address>'")
    depends = {re.split(r"[\s(]", d.strip())[0] for d in fields.get("Depends", "").split(",")}
    missing = COMPUTED_DEPENDS - depends
    if missing:
        raise Failure(f"Depends lacks {sorted(missing)}: {fields.get('Depends')!r}")
    recommends = {r.strip() for r in fields.get("Recommends", "").split(",")}
    if not RECOMMENDS <= recommends:
        raise Failure(f"Recommends is {fields.get('Recommends')!r}, not {sorted(RECOMMENDS)}")


def check_listing(deb, expected):
    files, directories = {}, []
    for line in run("dpkg-deb", "-c", deb).splitlines():
        mode, owner, _size, _date, _time, path = line.split(None, 5)
        if owner != "root/root":
            raise Failure(f"{path} belongs to {owner}")
        path = path.removeprefix("./")
        if mode.startswith("d"):
            directories.append((path, mode))
        else:
            files[path] = mode
    if set(files) != set(expected):
        raise Failure(f"the package holds {sorted(files)}, expected {sorted(expected)}")
    for path, (want, _) in expected.items():
        if files[path] != "-" + symbolic(want):
            raise Failure(f"{path} has mode {files[path]}")
    for path, mode in directories:
        if mode != "drwxr-xr-x":
            raise Failure(f"directory {path} has mode {mode}")


def symbolic(mode):
    return "".join(c if mode & (1 << (8 - i)) else "-" for i, c in enumerate("rwxrwxrwx"))


def check_unpacked(root, expected):
    for path, (mode, source) in expected.items():
        installed = root / path
        if not installed.is_file():
            raise Failure(f"{path} is missing after dpkg -x")
        if installed.stat().st_mode & 0o777 != mode:
            raise Failure(f"{path} unpacked with mode {oct(installed.stat().st_mode & 0o777)}")
        if source is not None and installed.read_bytes() != source.read_bytes():
            raise Failure(f"{path} differs from {source}")
    executable = root / f"usr/bin/{EXECUTABLE}"
    if executable.read_bytes()[:4] != b"\x7fELF":
        raise Failure(f"usr/bin/{EXECUTABLE} is not an executable")


def desktop_entry(path):
    entry, group = {}, None
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("["):
            group = line.strip("[]")
        elif group == "Desktop Entry" and "=" in line:
            key, value = line.split("=", 1)
            entry[key] = value
    return entry


def png_size(path):
    width, height = struct.unpack(">II", path.read_bytes()[16:24])
    return width, height


def check_references(root, source, app_id, version):
    """The desktop entry names the executable and the icon; the metadata names the entry, the
    version and the end-to-end test's screenshot."""
    entry = desktop_entry(root / f"usr/share/applications/{app_id}.desktop")
    exec_name = entry.get("Exec", "").split()[0] if entry.get("Exec") else ""
    if not (root / "usr/bin" / exec_name).is_file() or exec_name != EXECUTABLE:
        raise Failure(f"the desktop entry runs {exec_name!r}, which the package does not hold")
    if entry.get("Icon") != app_id:
        raise Failure(f"the desktop entry's icon is {entry.get('Icon')!r}, not {app_id!r}")

    metainfo = ElementTree.parse(root / f"usr/share/metainfo/{app_id}.metainfo.xml").getroot()
    if metainfo.findtext("id") != app_id:
        raise Failure(f"the metadata's id is {metainfo.findtext('id')!r}")
    launchable = metainfo.findtext("launchable[@type='desktop-id']")
    if not (root / "usr/share/applications" / str(launchable)).is_file():
        raise Failure(f"the metadata launches {launchable!r}, which the package does not hold")
    if metainfo.findtext("icon[@type='stock']") != app_id:
        raise Failure(f"the metadata's icon is {metainfo.findtext('icon')!r}")
    releases = [r.get("version") for r in metainfo.iterfind("releases/release")]
    if not releases or releases[0] != version:
        raise Failure(f"the metadata's newest release is {releases[:1]}, not {version}")

    image = metainfo.find("screenshots/screenshot[@type='default']/image")
    if image is None or not image.text.endswith("/" + SCREENSHOT):
        raise Failure(f"the metadata's screenshot is not {SCREENSHOT}")
    size = png_size(source / SCREENSHOT)
    if (int(image.get("width", 0)), int(image.get("height", 0))) != size:
        raise Failure(f"the metadata gives the screenshot as {image.get('width')}x"
                      f"{image.get('height')}, it is {size[0]}x{size[1]}")


def main():
    if len(sys.argv) != 6:
        print(__doc__, file=sys.stderr)
        return 2
    cpack, config, source, app_id, version = sys.argv[1:]
    source = Path(source)
    scratch = Path(tempfile.mkdtemp(prefix="gesturescope-package-"))
    try:
        run(cpack, "-G", "DEB", "--config", config, "-B", scratch / "out")
        debs = sorted((scratch / "out").glob("*.deb"))
        if len(debs) != 1:
            raise Failure(f"cpack made {[d.name for d in debs]}, not one package")
        deb = debs[0]
        print(f"package: {deb.name}")
        expected = expected_files(source, app_id)

        check_control(deb, version)
        check_listing(deb, expected)
        root = scratch / "root"
        run("dpkg", "-x", deb, root)
        check_unpacked(root, expected)
        check_references(root, source, app_id, version)
        run("appstreamcli", "validate-tree", "--no-net", "--strict", root)
        print(f"package: {len(expected)} files in place, control fields and references agree")
        return 0
    except Failure as failure:
        print(f"package: FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(scratch)


if __name__ == "__main__":
    sys.exit(main())
