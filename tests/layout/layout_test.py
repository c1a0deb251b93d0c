#!/usr/bin/env python3
"""The program folder's layout: scripts/layout.sh (what make run does) from a build into
temporary folders. A folder in use keeps the person's files byte for byte and gets the new
executable and guide; a new folder gets a password store too; a layout that fails says so and
leaves the folder as it was.

Usage: layout_test.py BUILD_DIR
"""

import os
import resource
import shutil
import signal
import stat
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LAYOUT = os.path.join(ROOT, "scripts", "layout.sh")

# A folder in use: the person's files, a store of their own and the previous program.
PERSON = {
    "unins000.dll": b"[Password]\r\nChiave=changed by the person\r\n",
    "Archivio.ini": b"[Database]\r\nNome Archivio=Biblioteca\r\n",
    "Database.pro": bytes(range(256)) * 17,
    "Logo.bmp": b"BM" + b"\x07" * 300,
    "Database.xls": b"<html><body><table></table></body></html>",
}
PREVIOUS = {
    "Quorvane": b"#!/bin/sh\necho an older build\n",
    "Guida.pdf": b"%PDF-1.4 an older guide\n",
}

failures = []


def check(what, ok, detail=""):
    print("%s %s%s" % ("PASS" if ok else "FAIL", what, ": " + detail if detail and not ok else ""))
    if not ok:
        failures.append(what)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def snapshot(folder):
    """Every entry under folder, hidden ones too: its bytes (None for a folder) and mode."""
    found = {}
    for base, dirs, files in os.walk(folder):
        for name in dirs + files:
            path = os.path.join(base, name)
            st = os.lstat(path)
            found[os.path.relpath(path, folder)] = (
                None if stat.S_ISDIR(st.st_mode) else read(path), stat.S_IMODE(st.st_mode))
    return found


def fill(folder, files):
    os.makedirs(folder, exist_ok=True)
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    os.chmod(os.path.join(folder, "Quorvane"), 0o755)


def lay_out(build, folder, limit=None):
    def limited():
        # A full disk, as far as the copy can tell: writes past `limit` bytes fail.
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

    return subprocess.run(["sh", LAYOUT, build, folder], capture_output=True, text=True,
                          preexec_fn=limited if limit else None)


def main():
    build = os.path.abspath(sys.argv[1])
    program = read(os.path.join(build, "bin", "Quorvane"))
    guide = read(os.path.join(build, "Guida.pdf"))
    work = tempfile.mkdtemp(prefix="quorvane-layout-")
    try:
        # The store a new folder gets is the one mkstore writes.
        subprocess.run([os.path.join(build, "bin", "mkstore"), os.path.join(work, "store")],
                       check=True)
        default_store = read(os.path.join(work, "store"))

        # A folder in use.
        folder = os.path.join(work, "in use")
        fill(folder, {**PERSON, **PREVIOUS})
        r = lay_out(build, folder)
        check("a folder in use is laid out", r.returncode == 0, r.stdout + r.stderr)
        after = snapshot(folder)
        for name, data in PERSON.items():
            check("the person's %s keeps its bytes" % name, after.get(name, (None,))[0] == data)
        check("the executable is the new build's", after.get("Quorvane", (None,))[0] == program)
        check("the executable can run", after.get("Quorvane", (0, 0))[1] & 0o111 == 0o111)
        check("the guide is the new build's", after.get("Guida.pdf", (None,))[0] == guide)
        check("nothing else is left in the folder",
              sorted(after) == sorted(list(PERSON) + list(PREVIOUS)), repr(sorted(after)))

        # A new folder, some levels down.
        folder = os.path.join(work, "new", "Quorvane")
        r = lay_out(build, folder)
        check("a new folder is laid out", r.returncode == 0, r.stdout + r.stderr)
        after = snapshot(folder)
        check("a new folder holds the executable, the guide and a store",
              sorted(after) == ["Guida.pdf", "Quorvane", "unins000.dll"], repr(sorted(after)))
        check("the new store is the default one",
              after.get("unins000.dll", (None,))[0] == default_store)
        check("a new folder's executable and guide are the build's",
              after.get("Quorvane", (None,))[0] == program
              and after.get("Guida.pdf", (None,))[0] == guide)

        # Layouts that fail: each says so and leaves the folder as it was.
        def in_use(folder):
            fill(folder, {**PERSON, **PREVIOUS})

        def guide_a_folder(folder):
            fill(folder, {**PERSON, "Quorvane": PREVIOUS["Quorvane"]})
            os.makedirs(os.path.join(folder, "Guida.pdf"))

        def read_only(folder):
            in_use(folder)
            os.chmod(folder, 0o555)

        blocker = os.path.join(work, "a file")
        with open(blocker, "wb") as f:
            f.write(b"not a folder")
        cases = [
            # what, folder, its set-up, file size limit
            ("a disk that fills up during the copy", os.path.join(work, "full"), in_use,
             min(len(program), len(guide)) // 2),
            ("a folder that would lie in a file", os.path.join(blocker, "Quorvane"), None, None),
            ("a folder in the build folder", os.path.join(build, "layout-test"), None, None),
            ("a folder where the guide is a folder", os.path.join(work, "odd"), guide_a_folder,
             None),
        ]
        if os.geteuid() != 0:  # root writes anywhere
            cases.append(("a folder that cannot be written", os.path.join(work, "read-only"),
                          read_only, None))
        for what, folder, set_up, limit in cases:
            if set_up:
                set_up(folder)
            before = snapshot(folder) if os.path.lexists(folder) else None
            r = lay_out(build, folder, limit)
            check(what + ": the layout fails", r.returncode != 0, r.stdout)
            check(what + ": it says so", "was not laid out" in r.stderr, r.stderr)
            after = snapshot(folder) if os.path.lexists(folder) else None
            check(what + ": the folder is as it was", after == before,
                  "before %r, after %r" % (sorted(before or {}), sorted(after or {})))
            if os.path.isdir(folder):
                os.chmod(folder, 0o755)
        check("no password store lies under the build folder",
              not any("unins000.dll" in files for _, _, files in os.walk(build)))
    finally:
        shutil.rmtree(work, ignore_errors=True)

    print("layout: %d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
