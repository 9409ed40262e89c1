#!/usr/bin/python3
"""The message catalogs in po/: extract the template, check the translations, and write the
page's catalog.

  po.py extract SOURCE_DIR OUT.pot       the template, from the C++ (Tr("...") and
                                         TrMark("...")), the page's script (tr("...")) and
                                         its HTML (data-i18n elements)
  po.py check SOURCE_DIR                 fails when po/clipdemo.pot is not what extract gives,
                                         or a catalog has a missing, fuzzy or obsolete entry, or
                                         a translation drops or adds a {N} placeholder or a
                                         <span class="..."> of the page's markup
  po.py json PO OUT.json [LEAVE_OUT [KEEP]]
                                         the catalog as one JSON object msgid -> msgstr; with
                                         LEAVE_OUT, a pattern of source files, without the
                                         messages that only those files use; with KEEP, only
                                         those of them that a file of KEEP uses

Only the standard library: the build and the tests run it with Debian's python3.
"""
import html
import json
import os
import re
import subprocess
import sys
import tempfile

CPP_DIRS = ["trace", "cliptrace", "window", "web", "site"]
SCRIPT_EXT = (".js",)
HTML_EXT = (".html",)
PLACEHOLDER = re.compile(r"(?<!\{)\{(\d+)\}")


def unquote(s):
    return json.loads(s) if s.startswith('"') else s


def parse_po(path):
    """Entries as dicts: msgid, msgstr, fuzzy, obsolete, and the files of its "#: FILE:LINE"
    references where it has any; the header is the entry with msgid ''."""
    entries, cur, field = [], None, None

    def flush():
        if cur is not None and "msgid" in cur:
            entries.append(cur)

    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if not line.strip():
                flush()
                cur, field = None, None
                continue
            if cur is None:
                cur = {"fuzzy": False, "obsolete": False}
            if line.startswith("#~"):
                cur["obsolete"] = True
                line = line[2:].strip()
                if not line:
                    continue
            elif line.startswith("#,"):
                cur["fuzzy"] = cur["fuzzy"] or "fuzzy" in line
                continue
            elif line.startswith("#:"):
                cur.setdefault("files", []).extend(r.rsplit(":", 1)[0] for r in line[2:].split())
                continue
            elif line.startswith("#"):
                continue
            m = re.match(r'^(msgctxt|msgid_plural|msgid|msgstr(?:\[\d+\])?)\s+(".*")$', line)
            if m:
                field = m.group(1)
                cur[field] = unquote(m.group(2))
            elif line.startswith('"') and field:
                cur[field] += unquote(line)
    flush()
    return entries


def sources(root):
    found = []
    for d in CPP_DIRS:
        for base, _, files in os.walk(os.path.join(root, d)):
            for name in sorted(files):
                found.append(os.path.relpath(os.path.join(base, name), root))
    return sorted(found)


HTML_TEXT = re.compile(r'data-i18n(?:-([a-z-]+))?="([^"]*)"')
# An element marked with a bare data-i18n: its content is the message.
HTML_WHOLE = re.compile(r'<([a-z][a-z0-9]*)\b[^>]*\sdata-i18n(?=[\s>])[^>]*>(.*?)</\1>', re.S)
SPAN = re.compile(r'<span class="([a-z-]+)">([^<]*)</span>')
MARKUP = re.compile(r'<[^>]*>')
BLANKS = re.compile(r'[ \t\r\n]+')


def html_content(raw):
    """The message of a bare data-i18n element's content, as the page's script reads it back
    from the element (site/start.js): entities decoded, runs of blanks made one space, and no
    markup but <span class="...">text</span>, kept as written so a translation can place it."""
    parts, at = [], 0
    for m in SPAN.finditer(raw):
        parts.append(html.unescape(raw[at:m.start()]))
        parts.append('<span class="%s">%s</span>' % (m.group(1), html.unescape(m.group(2))))
        at = m.end()
    parts.append(html.unescape(raw[at:]))
    text = BLANKS.sub(" ", "".join(parts)).strip()
    if MARKUP.sub("", SPAN.sub("", text)) != SPAN.sub("", text):
        raise ValueError("markup other than <span class=...> in a data-i18n element: %r" % raw)
    return text


def spans(message):
    """The classes of a message's spans: a translation may move them but keeps each one."""
    return sorted(c for c, _ in SPAN.findall(message))


def html_messages(root, rel):
    """data-i18n="msgid" names an element's text, a bare data-i18n makes its content the
    message; data-i18n-<attribute>="msgid" names an attribute's."""
    with open(os.path.join(root, rel), encoding="utf-8") as f:
        text = f.read()
    found = []
    for m in HTML_TEXT.finditer(text):
        found.append((m.start(), html.unescape(m.group(2))))
    for m in HTML_WHOLE.finditer(text):
        found.append((m.start(), html_content(m.group(2))))
    return [(msgid, f"{rel}:{text.count(chr(10), 0, at) + 1}") for at, msgid in sorted(found)]


def po_string(s):
    return json.dumps(s, ensure_ascii=False)


def extract(root, out):
    files = sources(root)
    cpp = [f for f in files if f.endswith((".cpp", ".h"))]
    js = [f for f in files if f.endswith(SCRIPT_EXT)]
    htm = [f for f in files if f.endswith(HTML_EXT)]
    with tempfile.TemporaryDirectory() as tmp:
        parts = []
        common = ["xgettext", "--from-code=UTF-8", "--no-wrap", "--sort-by-file",
                  "--package-name=clipdemo", "--msgid-bugs-address=", "--omit-header"]
        if cpp:
            p = os.path.join(tmp, "cpp.pot")
            subprocess.run(common + ["--language=C++", "--keyword=Tr", "--keyword=TrMark", "-o", p] + cpp,
                           cwd=root, check=True)
            parts.append(p)
        if js:
            p = os.path.join(tmp, "js.pot")
            subprocess.run(common + ["--language=JavaScript", "--keyword=tr", "-o", p] + js,
                           cwd=root, check=True)
            parts.append(p)
        messages = []
        for rel in htm:
            messages += html_messages(root, rel)
        if messages:
            p = os.path.join(tmp, "html.pot")
            with open(p, "w", encoding="utf-8") as f:
                # The page's text is not ASCII: msgcat wants its charset named.
                f.write('msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n\n')
                seen = {}
                for msgid, where in messages:
                    seen.setdefault(msgid, []).append(where)
                for msgid, wheres in seen.items():
                    f.write(f"#: {' '.join(wheres)}\nmsgid {po_string(msgid)}\nmsgstr \"\"\n\n")
            parts.append(p)
        parts = [p for p in parts if os.path.exists(p) and os.path.getsize(p) > 0]
        header = ('# The words of clipdemo beside its form: cliptrace, the pass view, the page.\n'
                  '# Made by tools/po.py extract; do not edit by hand.\n'
                  'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n')
        body = ""
        if parts:
            # Every part's references are kept: a message that the page's HTML shares with the
            # program is in the page's catalog by its HTML's (--use-first kept the first part's).
            body = subprocess.run(["msgcat", "--no-wrap", "--sort-by-file"] + parts,
                                  check=True, stdout=subprocess.PIPE, text=True).stdout
            # The parts' charset header is msgcat's only one; ours takes its place.
            body = re.sub(r'\Amsgid ""\nmsgstr ".*"\n(?:".*"\n)*\n', "", body)
        with open(out, "w", encoding="utf-8") as f:
            f.write(header + body)


def ids(entries):
    return {e["msgid"] for e in entries if e["msgid"] and not e["obsolete"]}


def check(root):
    problems = []
    pot = os.path.join(root, "po", "clipdemo.pot")
    with tempfile.TemporaryDirectory() as tmp:
        fresh = os.path.join(tmp, "fresh.pot")
        extract(root, fresh)
        want, have = ids(parse_po(fresh)), ids(parse_po(pot))
    for m in sorted(want - have):
        problems.append(f"po/clipdemo.pot lacks {po_string(m)} (run: tools/po.py extract . po/clipdemo.pot)")
    for m in sorted(have - want):
        problems.append(f"po/clipdemo.pot still has {po_string(m)}, which no source uses")
    for name in sorted(os.listdir(os.path.join(root, "po"))):
        if not name.endswith(".po"):
            continue
        entries = parse_po(os.path.join(root, "po", name))
        by_id = {e["msgid"]: e for e in entries if not e["obsolete"]}
        for m in sorted(want):
            e = by_id.get(m)
            if e is None or not e.get("msgstr"):
                problems.append(f"po/{name}: no translation of {po_string(m)}")
                continue
            if e["fuzzy"]:
                problems.append(f"po/{name}: fuzzy translation of {po_string(m)}")
            a = sorted(PLACEHOLDER.findall(m))
            b = sorted(PLACEHOLDER.findall(e["msgstr"]))
            if a != b:
                problems.append(f"po/{name}: placeholders {a} of {po_string(m)} become {b}")
            if ("<span" in m or "<span" in e["msgstr"]) and (
                    spans(m) != spans(e["msgstr"]) or MARKUP.search(SPAN.sub("", e["msgstr"]))):
                problems.append(f"po/{name}: the translation of {po_string(m)} changes its <span> markup")
            if m.endswith("\n") != e["msgstr"].endswith("\n"):
                problems.append(f"po/{name}: the translation of {po_string(m)} changes its final newline")
        for m in sorted(set(by_id) - want - {""}):
            problems.append(f"po/{name}: {po_string(m)} is no longer used; remove it")
    for p in problems:
        print(p)
    return 1 if problems else 0


def to_json(po, out, leave_out=None, keep=None):
    """The catalog as JSON; with leave_out, a pattern of source files, without the messages
    that only those files use (by the template beside the catalog, po/clipdemo.pot); with keep
    too, another pattern, only those of them that a file of keep uses: a part's own catalog."""
    entries = parse_po(po)
    if leave_out:
        pattern = re.compile(leave_out)
        pot = os.path.join(os.path.dirname(os.path.abspath(po)), "clipdemo.pot")
        files = {e["msgid"]: e["files"] for e in parse_po(pot) if e.get("files")}
        only_there = {m for m, f in files.items() if all(pattern.search(name) for name in f)}
        if keep:
            part = re.compile(keep)
            wanted = {m for m in only_there if any(part.search(name) for name in files[m])}
            entries = [e for e in entries if e["msgid"] in wanted]
        else:
            entries = [e for e in entries if e["msgid"] not in only_there]
    table = {e["msgid"]: e["msgstr"] for e in entries
             if e["msgid"] and e.get("msgstr") and not e["fuzzy"] and not e["obsolete"]}
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, "w", encoding="utf-8") as f:
        json.dump(table, f, ensure_ascii=False, separators=(",", ":"), sort_keys=True)


def main(argv):
    if len(argv) == 4 and argv[1] == "extract":
        extract(os.path.abspath(argv[2]), os.path.abspath(argv[3]))
        return 0
    if len(argv) == 3 and argv[1] == "check":
        return check(os.path.abspath(argv[2]))
    if len(argv) in (4, 5, 6) and argv[1] == "json":
        to_json(argv[2], argv[3], *argv[4:])
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
