#!/usr/bin/env python3
"""Writes name_folding_table.inc, the folding of names for searching, as data.

    converter/common/name_folding_table_gen.py [UnicodeData.txt] > converter/common/name_folding_table.inc

The input is the Unicode Character Database file (Debian's unicode-data
package installs it as /usr/share/unicode/UnicodeData.txt, the default).
The output is committed; the build does not run this script.

A character folds as the search script of the site folds what a reader
types: its canonical decomposition (NFD), without the combining marks,
each remaining character in its simple lower case, and then the special
cases below, which no decomposition reaches (sharp s, the ligatures, the
letters with a stroke). Letters and digits make words, marks vanish, every
other character separates words. Hangul syllables decompose by rule in
name_folding.cpp, as NFD decomposes them.

Two tables come out:
  word runs    {first, last, kind}: the characters of words, kind 0 a
               letter or digit that stays, 1 a mark (or an apostrophe)
               that vanishes; every character outside the runs separates.
  mappings     {character, "folded"}: each letter whose folded form is not
               itself, the folded form in UTF-8.
"""
import re
import sys

DEFAULT_SOURCE = "/usr/share/unicode/UnicodeData.txt"

# What no decomposition reaches, by the lower-case letter (the page script
# keeps the same table, SPECIAL_FOLDS in search.js). An empty folding
# removes the character: "O'Brien" is found as "obrien".
SPECIAL_FOLDS = {
    0x00DF: "ss",  # sharp s
    0x00E6: "ae",  # ae
    0x0153: "oe",  # oe
    0x00F8: "o",  # o with stroke
    0x0142: "l",  # l with stroke
    0x0111: "d",  # d with stroke
    0x00F0: "d",  # eth
    0x00FE: "th",  # thorn
    0x0131: "i",  # dotless i
    0x0127: "h",  # h with stroke
    0x0167: "t",  # t with stroke
    0x0140: "l",  # l with middle dot
    0x0133: "ij",  # ij
    0x03C2: "\u03c3",  # final sigma as sigma
    0x0027: "",  # apostrophe
    0x2019: "",  # right single quotation mark, the typographer's apostrophe
    0x02BC: "",  # modifier letter apostrophe
}


def read_characters(path):
    """code -> (category, canonical decomposition or None, lower case or None)"""
    characters = {}
    range_start = None
    with open(path, encoding="ascii") as data:
        for line in data:
            fields = line.rstrip("\n").split(";")
            code = int(fields[0], 16)
            category = fields[2]
            if fields[1].endswith(", First>"):
                range_start = code
                continue
            if fields[1].endswith(", Last>"):
                for c in range(range_start, code + 1):
                    characters[c] = (category, None, None)
                continue
            decomposition = None
            if fields[5] and not fields[5].startswith("<"):
                decomposition = [int(x, 16) for x in fields[5].split()]
            lower = int(fields[13], 16) if fields[13] else None
            characters[code] = (category, decomposition, lower)
    return characters


def decompose(code, characters):
    category, decomposition, _ = characters.get(code, ("Cn", None, None))
    if decomposition is None:
        return [code]
    result = []
    for part in decomposition:
        result.extend(decompose(part, characters))
    return result


def is_mark(code, characters):
    return characters.get(code, ("Cn",))[0].startswith("M")


def is_word_character(code, characters):
    return characters.get(code, ("Cn",))[0][0] in "LNM"


def fold(code, characters):
    folded = ""
    for part in decompose(code, characters):
        if is_mark(part, characters):
            continue
        lower = characters.get(part, ("Cn", None, None))[2]
        part = lower if lower is not None else part
        folded += SPECIAL_FOLDS.get(part, chr(part))
    return folded


def is_hangul_syllable(code):
    return 0xAC00 <= code < 0xAC00 + 11172


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_SOURCE
    characters = read_characters(path)
    kinds = {}  # code -> 0 stays, 1 vanishes
    mappings = []
    for code in sorted(set(characters) | set(SPECIAL_FOLDS)):
        if code in SPECIAL_FOLDS and SPECIAL_FOLDS[code] == "":
            kinds[code] = 1
            continue
        if not is_word_character(code, characters):
            continue
        if is_mark(code, characters):
            kinds[code] = 1
            continue
        kinds[code] = 0
        if is_hangul_syllable(code):
            continue
        folded = fold(code, characters)
        if folded == "":
            kinds[code] = 1
        elif folded != chr(code):
            mappings.append((code, folded))
    runs = []
    for code in sorted(kinds):
        if runs and runs[-1][1] == code - 1 and runs[-1][2] == kinds[code]:
            runs[-1][1] = code
        else:
            runs.append([code, code, kinds[code]])
    try:
        with open(path.replace("UnicodeData.txt", "ReadMe.txt"), encoding="utf-8", errors="replace") as readme:
            match = re.search(r"Version (\d+\.\d+\.\d+)", readme.read())
        version = match.group(1) if match else "unknown"
    except OSError:
        version = "unknown"
    out = sys.stdout
    out.write("// The folding of names for searching, from Unicode %s. Written by\n" % version)
    out.write("// name_folding_table_gen.py from UnicodeData.txt; do not edit by hand.\n")
    out.write("#ifdef KFO_WORD_RUNS\n")
    for first, last, kind in runs:
        out.write("{0x%04X, 0x%04X, %d},\n" % (first, last, kind))
    out.write("#else\n")
    for code, folded in mappings:
        literal = "".join("\\x%02X" % b for b in folded.encode("utf-8"))
        out.write('{0x%04X, "%s"},\n' % (code, literal))
    out.write("#endif\n")


if __name__ == "__main__":
    main()
