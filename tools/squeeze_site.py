#!/usr/bin/python3
"""The page's own files as the site serves them, without what only their readers need: the
comments, which are a third of them, and every byte of the page is loaded.

  squeeze_site.py OUT_DIR FILE...   each FILE into OUT_DIR under its own name

- .js: the lines that hold nothing but a // comment (a comment after code stays, and so does a
  line inside a /* */ or a template string: the page's scripts have neither), the blank lines
  and each line's indent (the line breaks stay, so no statement is joined to the next);
- .css: the /* */ comments, the lines they leave blank and each line's indent;
- .html: the <!-- --> comments, and the line breaks after them.
Anything else is copied as it is. Only the standard library.
"""
import os
import re
import sys


def squeeze(name, text):
    if name.endswith(".js"):
        if "`" in text or "/*" in text:
            return text  # a line could be inside one: left as it is
        lines = (line.lstrip(" \t") for line in text.splitlines(True))
        return "".join(line for line in lines if line.strip() and not line.startswith("//"))
    if name.endswith(".css"):
        text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
        return re.sub(r"\n[ \t]*(?=\n)", "", re.sub(r"\n[ \t]+", "\n", text))
    if name.endswith(".html"):
        return re.sub(r"[ \t]*<!--.*?-->\n?", "", text, flags=re.S)
    return text


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    for path in argv[2:]:
        name = os.path.basename(path)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        with open(os.path.join(argv[1], name), "w", encoding="utf-8") as f:
            f.write(squeeze(name, text))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
