"""Checks the window's translations (translations/sorvane_*.ts) against the texts in src/:

- every language of the language choice has its file, and every text in it a finished
  translation, with every plural form the language has filled in;
- a translation keeps the placeholders of its text: "%@" and "%lld" in the same order (they are
  filled in order), Qt's "%1", "%L1" and "%n" as many times each (they may move), and the blanks
  at either end (those texts are joined to others);
- the files are up to date: lupdate, run on a copy of the sources exactly as
  scripts/update-translations.sh runs it, changes none of them.

Usage: check_translations.py REPOSITORY (LUPDATE names the lupdate executable)."""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Every language of the language choice but the system's and English, by file suffix, with the
# number of plural forms Qt gives it.
LANGUAGES = {"fr": 2, "es": 2, "ja": 1, "ar": 6, "pt_BR": 2, "pl": 3, "ru": 3, "uk": 3,
             "zh_Hans": 1, "zh_Hant": 1}
IN_ORDER = re.compile(r"%lld|%@")
QT_STYLE = re.compile(r"%L?\d+|%n")


def messages(path):
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def problems_in(path, forms):
    found = []
    for context, message in messages(path):
        source = message.findtext("source")
        where = "%s: %s %r" % (os.path.basename(path), context, source)
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("unfinished", "vanished",
                                                              "obsolete"):
            found.append("%s has no finished translation" % where)
            continue
        if message.get("numerus") == "yes":
            texts = [form.text or "" for form in translation.iter("numerusform")]
            if len(texts) != forms:
                found.append("%s has %d plural forms, not %d" % (where, len(texts), forms))
        else:
            texts = [translation.text or ""]
        for text in texts:
            if not text.strip():
                found.append("%s has an empty translation" % where)
            elif IN_ORDER.findall(text) != IN_ORDER.findall(source):
                found.append("%s: %r changes the %%@/%%lld placeholders" % (where, text))
            elif sorted(QT_STYLE.findall(text)) != sorted(QT_STYLE.findall(source)):
                found.append("%s: %r changes the %%1/%%n placeholders" % (where, text))
            elif (text[:1].isspace(), text[-1:].isspace()) != (source[:1].isspace(),
                                                                 source[-1:].isspace()):
                found.append("%s: %r changes the blanks at its ends" % (where, text))
    return found


def stale_files(repository, lupdate):
    """The .ts files that lupdate, run on a copy of the sources, would change."""
    with tempfile.TemporaryDirectory(prefix="sorvane-translations-") as copy:
        for folder in ("src", "translations", "scripts"):
            shutil.copytree(os.path.join(repository, folder), os.path.join(copy, folder),
                            symlinks=True)
        run = subprocess.run(["bash", os.path.join(copy, "scripts", "update-translations.sh")],
                             env=dict(os.environ, LUPDATE=lupdate), capture_output=True,
                             text=True)
        if run.returncode != 0:
            return ["lupdate failed: " + run.stderr]
        stale = []
        for path in sorted(glob.glob(os.path.join(repository, "translations", "*.ts"))):
            with open(path, "rb") as ours, \
                    open(os.path.join(copy, "translations", os.path.basename(path)),
                         "rb") as updated:
                if ours.read() != updated.read():
                    stale.append("%s is out of date with the sources: run "
                                 "scripts/update-translations.sh and translate what it adds"
                                 % os.path.basename(path))
        return stale


def main():
    repository = sys.argv[1]
    lupdate = os.environ.get("LUPDATE", "/usr/lib/qt6/bin/lupdate")
    found = []
    for language, forms in LANGUAGES.items():
        path = os.path.join(repository, "translations", "sorvane_%s.ts" % language)
        if not os.path.exists(path):
            found.append("translations/sorvane_%s.ts is missing" % language)
            continue
        found += problems_in(path, forms)
    found += stale_files(repository, lupdate)
    for problem in found:
        print("FAIL: " + problem)
    print("%d passed, %d failed" % (0 if found else 1, 1 if found else 0))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
