// The page script folds what a reader types as the converter folds names:
// both are held to the table of cases in converter/common/name_folding_cases.txt
// (a text, a tab, its folded words each followed by a blank).
//   node search_folding_check.js <search.js> <name_folding_cases.txt>
"use strict";
const fs = require("fs");
const path = require("path");

const [script, casesFile] = process.argv.slice(2);
const { foldWords } = require(path.resolve(script));
let passed = 0;
let failed = 0;
for (const line of fs.readFileSync(casesFile, "utf8").split("\n")) {
  if (line === "" || line.startsWith("#")) continue;
  const [text, expected] = line.split("\t");
  const got = foldWords(text).map((w) => w + " ").join("");
  if (got === expected) {
    passed++;
  } else {
    failed++;
    console.log(`${JSON.stringify(text)} folds to ${JSON.stringify(got)}, not ${JSON.stringify(expected)}`);
  }
}
if (passed < 20) {
  failed++;
  console.log(`only ${passed} cases read from ${casesFile}`);
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
