#!/usr/bin/env python3
# scripts/check-translations on a copy of translations/ with one fault put in: each fault must
# fail the check and name its text with what is wrong with it.
#     tests/check_translations_catches.py LUPDATE
import os
import re
import shutil
import subprocess
import sys
import tempfile

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
lupdate = sys.argv[1] if len(sys.argv) > 1 else "lupdate"


def empty_second_form(text):
    """One plural form of a counted text emptied, the other left: returns the catalogue and text."""
    message = re.search(r"<source>([^<]*)</source>\s*<translation>\s*<numerusform>[^<]*</numerusform>"
                        r"\s*<numerusform>([^<]*)</numerusform>", text)
    start, end = message.span(2)
    return text[:start] + text[end:], message.group(1)


def drop_placeholder(text):
    """%1 left out of a translation of a text that has it."""
    message = re.search(r"<source>([^<]*%1[^<]*)</source>\s*<translation>([^<]*%1[^<]*)</translation>", text)
    start, end = message.span(2)
    return text[:start] + message.group(2).replace("%1", "") + text[end:], message.group(1)


failed = False
for fault, said in ((empty_second_form, ""), (drop_placeholder, " (a placeholder left out)")):
    with tempfile.TemporaryDirectory() as copy:
        folder = os.path.join(copy, "translations")
        shutil.copytree(os.path.join(root, "translations"), folder)
        catalogue = os.path.join(folder, "quendal_de.ts")
        with open(catalogue, encoding="utf-8") as f:
            changed, source = fault(f.read())
        with open(catalogue, "w", encoding="utf-8") as f:
            f.write(changed)
        run = subprocess.run([os.path.join(root, "scripts", "check-translations"), lupdate, folder],
                             capture_output=True, text=True)
        named = re.search(r"^quendal_de\.ts: not translated: [\w:]+: %s$" % re.escape(repr(source) + said),
                          run.stdout, re.MULTILINE)
        if run.returncode == 0 or not named:
            failed = True
            print("%s: not caught (exit %d) for %r:\n%s%s" % (fault.__name__, run.returncode, source, run.stdout,
                                                             run.stderr))
        else:
            print("%s: caught for %r" % (fault.__name__, source))
sys.exit(1 if failed else 0)
