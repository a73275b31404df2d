#!/usr/bin/env python3
"""The checks of modern_checks.py find the faults they are for.

Small hand-written pages, each with one fault, go through the checks that
the modern style's sites go through: the Nu Html Checker (and tidy, its
stand-in) must report the page of broken markup and pass the sound one;
axe-core must report an image without a text, text too pale to read only
in the dark scheme, and one only at a phone's width, and pass the sound
page in every view; the search for withheld details must find a withheld
place and year written as text, as character references and in a file
name. The checks whose tool is missing are skipped with a line saying so.
"""

import argparse
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402
import modern_checks  # noqa: E402
import sitecheck  # noqa: E402

HEAD = ('<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n'
        '<meta name="viewport" content="width=device-width, initial-scale=1">\n<title>{title}</title>\n'
        '<style>body {{ background: #fff; color: #000; }} {style}</style>\n</head>\n<body>\n<main>\n'
        '<h1>{title}</h1>\n')
FOOT = "</main>\n</body>\n</html>\n"

PAGES = {
    "sound.html": ("Sound", "", "<p>\u0141ukasz \u0395\u03bb\u03ad\u03bd\u03b7 \u7530\u4e2d</p>\n"),
    "broken_markup.html": ("Broken", "", "<p>An <b>unclosed</p>\n<p id=\"x\"></p><p id=\"x\"></p>\n"),
    "image_without_text.html": ("Image", "", '<img src="portrait.png">\n'),
    "pale_in_dark.html": ("Dark", "@media (prefers-color-scheme: dark) { body { background: #111; } "
                          "p { color: #222; } }", "<p>Hardly seen at night</p>\n"),
    "pale_on_phone.html": ("Phone", "@media (max-width: 30rem) { p { color: #ddd; } }", "<p>Hardly seen</p>\n"),
}

# The pages the Nu Html Checker must report: the broken one, and the image
# without its text (which HTML itself requires).
MARKUP_FAULTS = {"broken_markup.html", "image_without_text.html"}

# (page, the axe rule that must fail it, the views it fails in)
ACCESS_FAULTS = [
    ("image_without_text.html", "image-alt", {"390x844, light", "390x844, dark", "1280x800, light",
                                              "1280x800, dark"}),
    ("pale_in_dark.html", "color-contrast", {"390x844, dark", "1280x800, dark"}),
    ("pale_on_phone.html", "color-contrast", {"390x844, light", "390x844, dark"}),
]


def write_pages(root):
    os.makedirs(root)
    for name, (title, style, body) in PAGES.items():
        with open(os.path.join(root, name), "w", encoding="utf-8") as f:
            f.write(HEAD.format(title=title, style=style) + body + FOOT)
    return {name: os.path.join(root, name) for name in PAGES}


def markup_problems(tools, paths, failures):
    java, vnu, _ = modern_checks.find_tools(tools)
    if java is None or vnu is None:
        print(f"no Nu Html Checker in {tools}: its check is left out")
    else:
        found = sitecheck.Problems()
        modern_checks.check_with_vnu(java, vnu, list(paths.items()), found)
        for name in paths:
            lines = [line for line in found.lines if line.startswith(f"vnu error: {name}:")]
            expect(failures, f"vnu on {name}", bool(lines), name in MARKUP_FAULTS, found.lines)
    for name in ("sound.html", "broken_markup.html"):
        root = tempfile.mkdtemp()
        shutil.copy(paths[name], root)
        found = sitecheck.Problems()
        sitecheck.check_markup(root, found, allowed=[], encoding="-utf8")
        shutil.rmtree(root)
        expect(failures, f"tidy on {name}", bool(found), name == "broken_markup.html", found.lines)


def access_problems(tools, paths, work, failures):
    axe = modern_checks.read_axe(tools)
    if axe is None:
        print(f"no axe-core in {tools}: its check is left out")
        return
    browser = devtools.Browser(work)
    try:
        found = sitecheck.Problems()
        views = modern_checks.check_views(browser, axe[0], paths["sound.html"], "sound.html",
                                          os.path.join(work, "sound"), found)
        expect(failures, "axe on sound.html", bool(found) or views != 4, False, found.lines)
        for name, rule, expected in ACCESS_FAULTS:
            found = sitecheck.Problems()
            modern_checks.check_views(browser, axe[0], paths[name], name, os.path.join(work, name), found)
            failed = {view for view in ("390x844, light", "390x844, dark", "1280x800, light", "1280x800, dark")
                      if any(f" at {view}: " in line and f" {rule} " in line for line in found.lines)}
            if failed != expected:
                failures.append(f"axe on {name}: {rule} in {sorted(failed)}, not in {sorted(expected)}:\n"
                                + "\n".join(found.lines))
    finally:
        browser.close()


def privacy_problems(work, failures):
    root = os.path.join(work, "privacy")
    site = os.path.join(root, "html")
    os.makedirs(os.path.join(site, "media"))
    gedcom = os.path.join(root, "family.ged")
    with open(gedcom, "w", encoding="utf-8") as f:
        f.write("0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Shown/\n1 BIRT\n2 DATE 1850\n2 PLAC Oldtown\n"
                "0 @I2@ INDI\n1 NAME Ola /Held/\n1 BIRT\n2 DATE 3 MAY 2004\n2 PLAC \u0141\u00f3d\u017a Quay\n"
                "1 OCCU Netmender\n1 NOTE Ola sings.\n1 OBJE\n2 FILE pics/ola.png\n0 TRLR\n")
    pages = {
        "index.html": "Ann Shown 1850 Oldtown; Ola Held",
        "a.html": "Ola was born at &#321;&#243;d&#378; Quay",
        "b.html": "a list: 2004",
        "media/ola.png": "",
    }
    for rel, text in pages.items():
        with open(os.path.join(site, rel), "w", encoding="utf-8") as f:
            f.write(text)
    found = sitecheck.Problems()
    modern_checks.check_privacy({"s": (site, gedcom)}, "s", ["I2"], found)
    leaks = {line.split(" shows ")[0] for line in found.lines}
    if leaks != {"a.html", "b.html", "media/ola.png"}:
        failures.append(f"privacy: leaks found in {sorted(leaks)}, not in a.html, b.html, media/ola.png:\n"
                        + "\n".join(found.lines))


def expect(failures, what, failed, should_fail, lines):
    if failed != should_fail:
        failures.append(f"{what}: {'reported' if failed else 'passed'}, it should have "
                        f"{'been reported' if should_fail else 'passed'}:\n" + "\n".join(lines))


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--tools", required=True)
    args = ap.parse_args(argv)
    work = tempfile.mkdtemp(prefix="kfo-modern-checks-selftest-")
    paths = write_pages(os.path.join(work, "pages"))
    failures = []
    markup_problems(args.tools, paths, failures)
    access_problems(args.tools, paths, work, failures)
    privacy_problems(work, failures)
    for line in failures:
        print(line)
    if failures:
        print(f"{len(failures)} checks went wrong; the pages are kept in {work}")
        return 1
    shutil.rmtree(work)
    print("the modern checks find every fault they are for")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
