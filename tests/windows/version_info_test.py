#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What Windows reads from gesturescope.exe itself: its version information and its manifest.

The version information (the file's Properties, Details) must give file and product version
1.0.0.0 in both the fixed part and the strings, in exactly one language block, US English with
code page 1252, and no other. The manifest must ask for common controls 6.0.0.0 (the themed
controls) and run as the invoker, without UI access (no elevation prompt).

Usage: version_info_test.py --version 1.0.0.0 gesturescope.exe
"""

import argparse
import sys
import xml.etree.ElementTree as ET

try:
    import pefile
except ImportError:  # run by a Python that is not Debian's, which has python3-pefile
    print("version-info: no pefile module (Debian package python3-pefile)", file=sys.stderr)
    sys.exit(1)

US_ENGLISH, CODE_PAGE_1252 = 0x0409, 1252
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"


def fixed_versions(pe):
    fixed = pe.VS_FIXEDFILEINFO[0]

    def text(ms, ls):
        return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
    return (text(fixed.FileVersionMS, fixed.FileVersionLS),
            text(fixed.ProductVersionMS, fixed.ProductVersionLS))


def language_blocks(pe):
    """The string tables' language and code page keys, and the Translation entries."""
    tables, translations = [], []
    for info in pe.FileInfo[0]:
        key = info.Key.decode()
        if key == "StringFileInfo":
            for table in info.StringTable:
                tables.append((table.LangID.decode(), {k.decode(): v.decode()
                                                       for k, v in table.entries.items()}))
        elif key == "VarFileInfo":
            for var in info.Var:
                for name, value in var.entry.items():
                    translations.append((name.decode() if isinstance(name, bytes) else name,
                                         value))
    return tables, translations


def manifests(pe):
    found = []
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id != pefile.RESOURCE_TYPE["RT_MANIFEST"]:
            continue
        for name in kind.directory.entries:
            for language in name.directory.entries:
                data = language.data.struct
                found.append(pe.get_data(data.OffsetToData, data.Size))
    return found


def check(path, version):
    pe = pefile.PE(path)
    problems = []

    file_version, product_version = fixed_versions(pe)
    if (file_version, product_version) != (version, version):
        problems.append(f"fixed file/product version {file_version}/{product_version}")

    tables, translations = language_blocks(pe)
    want_key = f"{US_ENGLISH:04x}{CODE_PAGE_1252:04x}".upper()
    if [key.upper() for key, _ in tables] != [want_key]:
        problems.append(f"string tables {[key for key, _ in tables]}, not one {want_key}")
    for _, strings in tables:
        for name in ("FileVersion", "ProductVersion"):
            if strings.get(name) != version:
                problems.append(f"{name} string {strings.get(name)!r}")
    # pefile gives a Translation as "0x0409 0x04e4"; any other variable is something else.
    want_translation = f"0x{US_ENGLISH:04x} 0x{CODE_PAGE_1252:04x}"
    if translations != [("Translation", want_translation)]:
        problems.append(f"variables {translations}, not one Translation {want_translation}")

    found = manifests(pe)
    if len(found) != 1:
        problems.append(f"{len(found)} manifests, not one")
    else:
        root = ET.fromstring(found[0])
        controls = [identity.attrib for identity in root.iter(f"{ASM_V1}assemblyIdentity")
                    if identity.get("name") == "Microsoft.Windows.Common-Controls"]
        if [c.get("version") for c in controls] != ["6.0.0.0"]:
            problems.append(f"common controls {controls}, not version 6.0.0.0")
        levels = [level.attrib for level in root.iter(f"{ASM_V3}requestedExecutionLevel")]
        if levels != [{"level": "asInvoker", "uiAccess": "false"}]:
            problems.append(f"execution level {levels}, not asInvoker without UI access")

    for _, strings in tables:
        print("version-info: " + ", ".join(f"{k}={v}" for k, v in strings.items()))
    print(f"version-info: fixed {file_version}/{product_version}, blocks "
          f"{[key for key, _ in tables]}, {translations}, {len(found)} manifest(s)")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--version", required=True, help="the version the file must carry")
    parser.add_argument("program", help="gesturescope.exe")
    arguments = parser.parse_args()
    problems = check(arguments.program, arguments.version)
    for problem in problems:
        print(f"version-info: FAILED: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
