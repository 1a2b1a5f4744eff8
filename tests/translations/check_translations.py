"""Checks the window's translations (translations/sorvane_*.ts) against the texts in src/:

- every language of the language choice has its file, and every text in it a finished
  translation, with every plural form the language has filled in;
- a translation keeps the placeholders of its text: "%@" and "%lld" in the same order (they are
  filled in order), Qt's "%1", "%L1" and "%n" as many times each (they may move), and the blanks
  at either end (those texts are joined to others);
- the files are up to date: lupdate, run on a copy of the sources exactly as
  scripts/update-translations.sh runs it, changes none of them;
- a right-to-left language's translation that names a side of the window or points along a line
  follows the mirrored layout: what the English text finds "on the left" it finds on the right,
  and a path of steps points with "←" (a ">" or a "<" points against the reading, and a "<" is
  even drawn as ">" in a right-to-left line);
- every text the code looks up is in every file, found here without lupdate (whose reading of
  C++ loses texts it cannot place, such as one marked inside the call of a helper named
  "translate", or one whose count is a cast): texts looked up or marked with their context
  (areaText, translate, QT_TRANSLATE_NOOP, ...) and texts of tr() under their class.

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
# The right-to-left languages among them, with the words their translations name the sides with.
RIGHT_TO_LEFT = {"ar": {"left": "\u0627\u0644\u064a\u0633\u0627\u0631",    # اليسار
                        "right": "\u0627\u0644\u064a\u0645\u064a\u0646"}}  # اليمين
SIDE = re.compile(r"\bon the (left|right)\b", re.IGNORECASE)
AGAINST_THE_READING = re.compile("[<>\u2192]")
IN_ORDER = re.compile(r"%lld|%@")
QT_STYLE = re.compile(r"%L?\d+|%n")


def messages(path):
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def mirrored_problems(where, source, text, sides):
    """What in a right-to-left translation contradicts its mirrored layout."""
    found = []
    if AGAINST_THE_READING.search(text):
        found.append("%s: %r points against the reading direction: use \u2190" % (where, text))
    for side in SIDE.findall(source):
        other = "right" if side.lower() == "left" else "left"
        if sides[side.lower()] in text or sides[other] not in text:
            found.append("%s: %r must name the %s, where the mirrored window shows it"
                         % (where, text, other))
    return found


def problems_in(path, forms, sides=None):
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
            elif sides:
                found += mirrored_problems(where, source, text, sides)
    return found


LITERAL = r'"(?:[^"\\\n]|\\.)*"'
LITERALS = r'%s(?:\s*%s)*' % (LITERAL, LITERAL)
# Calls that name their context and text: (context, text) are their first two arguments (areaText
# is the window's own lookup, read as translate).
MARKED = re.compile(r'\b(?:QT_TRANSLATE_N?_?NOOP3?|SORVANE_TRANSLATABLE|areaText|'
                    r'(?:QCoreApplication|QApplication|QObject)::translate)\s*\(\s*(%s)\s*,\s*(%s)'
                    % (LITERALS, LITERALS))
TR = re.compile(r'(?<![\w.>:])(?:(\w+)::)?tr\s*\(\s*(%s)' % LITERALS)
# What opens a block: a class body, or a member function's definition (for the class whose
# context tr() takes there).
CLASS_HEAD = re.compile(r'\b(?:class|struct)\s+(\w+)\b[^()]*$')
MEMBER_HEAD = re.compile(r'\b(\w+)::~?\w+\s*\($')
DECLARED = re.compile(r'Q_DECLARE_TR_FUNCTIONS\s*\(\s*(\w+)\s*\)')


def without_comments(code):
    """The code with its comments blanked out (line breaks kept), its literals untouched."""
    out = []
    i = 0
    while i < len(code):
        if code.startswith("//", i):
            end = code.find("\n", i)
            i = len(code) if end < 0 else end
        elif code.startswith("/*", i):
            end = code.find("*/", i + 2)
            end = len(code) if end < 0 else end + 2
            out.append("\n" * code.count("\n", i, end))
            i = end
        elif code[i] in "\"'":
            quote = code[i]
            j = i + 1
            while j < len(code) and code[j] != quote:
                j += 2 if code[j] == "\\" else 1
            out.append(code[i:j + 1])
            i = j + 1
        else:
            out.append(code[i])
            i += 1
    return "".join(out)


def literal_text(literals):
    """The text of adjacent C++ string literals, their escapes read."""
    data = bytearray()
    for body in re.findall(LITERAL, literals):
        body = body[1:-1]
        i = 0
        while i < len(body):
            c = body[i]
            if c != "\\":
                data += c.encode("utf-8")
                i += 1
                continue
            e = body[i + 1]
            if e in "uU":
                width = 4 if e == "u" else 8
                data += chr(int(body[i + 2:i + 2 + width], 16)).encode("utf-8")
                i += 2 + width
            elif e == "x":
                digits = re.match(r"[0-9a-fA-F]+", body[i + 2:]).group(0)
                data.append(int(digits, 16) & 0xFF)
                i += 2 + len(digits)
            else:
                data += {"n": "\n", "t": "\t", "r": "\r", "0": "\0"}.get(e, e).encode("utf-8")
                i += 2
    return data.decode("utf-8")


def enclosing_classes(code, positions):
    """For each of `positions` (ascending), the classes whose bodies, or whose member functions'
    definitions, hold it, innermost first (a local class may take its tr() from the class of
    the function around it)."""
    blank = re.sub(LITERAL, lambda m: '"' + " " * (len(m.group(0)) - 2) + '"', code)
    found = []
    opened = []
    start = 0
    wanted = iter(positions)
    position = next(wanted, None)
    for i, c in enumerate(blank):
        while position is not None and position <= i:
            found.append([owner for owner in reversed(opened) if owner])
            position = next(wanted, None)
        if position is None:
            break
        if c == "{":
            head = blank[start:i]
            cls = CLASS_HEAD.search(head)
            member = MEMBER_HEAD.search(head.split("(", 1)[0] + "(") if "(" in head else None
            opened.append(cls.group(1) if cls else member.group(1) if member else None)
            start = i + 1
        elif c == "}":
            if opened:
                opened.pop()
            start = i + 1
        elif c == ";":
            start = i + 1
    return found


def code_keys(repository):
    """(context, text, where) of every text the code under src/ looks up. The context of a tr()
    is a tuple of the contexts it may have ("::Class" for a class's own, of any namespace), None
    outside any class this reading can place."""
    keys = []
    sources = []
    for folder, _, files in os.walk(os.path.join(repository, "src")):
        sources += [os.path.join(folder, name) for name in files
                    if name.endswith((".cpp", ".h"))]
    codes = {}
    # Classes that declare the context of their tr() themselves.
    declared = {}
    for path in sorted(sources):
        with open(path, encoding="utf-8") as source:
            codes[path] = without_comments(source.read())
        matches = list(DECLARED.finditer(codes[path]))
        owners = enclosing_classes(codes[path], [match.start() for match in matches])
        for match, around in zip(matches, owners):
            if around:
                declared[around[0]] = match.group(1)
    for path, code in codes.items():
        where = os.path.relpath(path, repository)
        for match in MARKED.finditer(code):
            keys.append((literal_text(match.group(1)), literal_text(match.group(2)), where))
        matches = list(TR.finditer(code))
        owners = enclosing_classes(code, [match.start() for match in matches])
        for match, around in zip(matches, owners):
            around = [match.group(1)] if match.group(1) else around
            contexts = tuple(declared.get(owner, "::" + owner) for owner in around)
            keys.append((contexts or None, literal_text(match.group(2)), where))
    return keys


def missing_keys(repository, keys):
    """The texts the code looks up that a file lacks."""
    missing = []
    for path in sorted(glob.glob(os.path.join(repository, "translations", "*.ts"))):
        present = {(context, message.findtext("source")) for context, message in messages(path)}
        for context, text, where in keys:
            if context is None:
                found = any(source == text for _, source in present)
            elif isinstance(context, tuple):
                found = any(source == text and any(
                    name == option or (option.startswith("::") and
                                       (name == option[2:] or name.endswith(option)))
                    for option in context) for name, source in present)
            else:
                found = (context, text) in present
            if not found:
                shown = context if isinstance(context, str) else " or ".join(
                    option.lstrip(":") for option in context or ("?",))
                missing.append("%s lacks %r of context %s, which %s looks up"
                               % (os.path.basename(path), text, shown, where))
    return missing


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
        found += problems_in(path, forms, RIGHT_TO_LEFT.get(language))
    found += stale_files(repository, lupdate)
    found += missing_keys(repository, code_keys(repository))
    for problem in found:
        print("FAIL: " + problem)
    print("%d passed, %d failed" % (0 if found else 1, 1 if found else 0))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
