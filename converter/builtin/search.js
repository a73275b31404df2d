// The search box of a site written by kfo: finds persons by the beginning
// of any of their names, whatever the letter case and the accents. The
// index lies beside this script, in script files that are loaded when a
// query needs them (by <script> elements, so that a site opened from a
// file works as well as one from a server): manifest.js names the shards
// by the folded prefixes of their keys, s<n>.js holds shard n.
//
// The page marks its search field with data-kfo-search; the field's form
// leads to the search page, which works without scripts. The texts come
// from the field: data-none (no person found), data-more (more persons
// than shown), data-failed (the index could not be read). The field's
// value on arrival (the search page's ?q=) is searched at once.
(function () {
  "use strict";

  // What no decomposition reaches, as in the converter's table
  // (name_folding_table_gen.py): by the lower-case letter.
  var SPECIAL_FOLDS = {
    "\u00df": "ss", "\u00e6": "ae", "\u0153": "oe", "\u00f8": "o", "\u0142": "l",
    "\u0111": "d", "\u00f0": "d", "\u00fe": "th", "\u0131": "i", "\u0127": "h",
    "\u0167": "t", "\u0140": "l", "\u0133": "ij", "\u03c2": "\u03c3",
    "'": "", "\u2019": "", "\u02bc": ""
  };
  var MAX_RESULTS = 50;
  // The shards one query may load: with the manifest, 1 MB at most. A
  // shard's size in the manifest is that of its rows; its file has a few
  // bytes more around them.
  var MAX_BYTES = 960000;
  var SHARD_WRAPPING = 32;
  // Keys are cut to this many characters.
  var KEY_CHARACTERS = 32;

  // The folded words of a text: decomposed, without marks, in lower case,
  // split at everything that is neither a letter nor a digit.
  function foldWords(text) {
    var lower = text.normalize("NFD").replace(/\p{M}/gu, "").toLowerCase();
    var folded = "";
    for (var ch of lower) folded += Object.prototype.hasOwnProperty.call(SPECIAL_FOLDS, ch) ? SPECIAL_FOLDS[ch] : ch;
    return folded.split(/[^\p{L}\p{N}]+/u).filter(function (w) { return w !== ""; });
  }

  function keyOf(word) {
    return Array.from(word).slice(0, KEY_CHARACTERS).join("");
  }

  if (typeof module !== "undefined" && module.exports) {
    module.exports = { foldWords: foldWords };
    return;
  }

  var here = document.currentScript ? document.currentScript.src.replace(/[^\/]*$/, "") : "";
  var manifest = null;
  var shards = {};
  var waiting = {};  // file -> callbacks
  var failed = false;

  function load(file, done) {
    if (shards[file] !== undefined || (file === "manifest.js" && manifest)) { done(); return; }
    if (waiting[file]) { waiting[file].push(done); return; }
    waiting[file] = [done];
    var script = document.createElement("script");
    script.src = here + file;
    script.onerror = function () {
      failed = true;
      var callbacks = waiting[file];
      delete waiting[file];
      callbacks.forEach(function (f) { f(); });
    };
    document.head.appendChild(script);
  }

  function arrived(file) {
    var callbacks = waiting[file] || [];
    delete waiting[file];
    callbacks.forEach(function (f) { f(); });
  }

  window.kfoSearch = {
    manifest: function (m) { manifest = m; arrived("manifest.js"); },
    shard: function (n, rows) { shards["s" + n + ".js"] = rows; arrived("s" + n + ".js"); }
  };

  // The shards a key needs: its part's, or, for a key too short for one
  // part, those of every part it begins, as many as MAX_BYTES allows.
  function shardsFor(key) {
    var parts = manifest.parts;
    for (var i = 0; i < parts.length; i++)
      if (!parts[i][1] && key.startsWith(parts[i][0])) return { files: parts[i][2], more: false };
    var files = [], bytes = 0, more = false;
    for (var j = 0; j < parts.length && !more; j++) {
      if (!parts[j][0].startsWith(key)) continue;
      parts[j][2].forEach(function (n) {
        if (more || files.indexOf(n) >= 0) return;
        var size = manifest.sizes[n] + SHARD_WRAPPING;
        if (files.length > 0 && bytes + size > MAX_BYTES) { more = true; return; }
        files.push(n);
        bytes += size;
      });
    }
    return { files: files, more: more };
  }

  // Persons whose keys begin with the query's longest word and whose names
  // have words beginning with each of the others.
  function search(query, done) {
    var words = foldWords(query).map(keyOf);
    if (words.length === 0) { done([], false); return; }
    load("manifest.js", function () {
      if (!manifest) { done(null, false); return; }
      var key = words.reduce(function (a, b) { return b.length > a.length ? b : a; });
      var others = words.filter(function (w) { return w !== key; });
      var plan = shardsFor(key);
      var pending = plan.files.length;
      if (pending === 0) { done([], false); return; }
      plan.files.forEach(function (n) {
        load("s" + n + ".js", function () {
          if (--pending === 0) done(collect(plan, key, others), plan.more);
        });
      });
    });
  }

  function collect(plan, key, others) {
    var found = [], seen = {};
    plan.files.forEach(function (n) {
      (shards["s" + n + ".js"] || []).forEach(function (row) {
        if (!row[0].startsWith(key) || seen[row[4]] || found.length > MAX_RESULTS) return;
        if (others.length > 0) {
          var names = foldWords(row[1] + " " + (row[5] || ""));
          var all = others.every(function (w) { return names.some(function (n) { return n.startsWith(w); }); });
          if (!all) return;
        }
        seen[row[4]] = true;
        found.push(row);
      });
    });
    return found;
  }

  var boxes = 0;

  function attach(input) {
    var number = ++boxes;
    var list = document.createElement("ul");
    var status = document.createElement("p");
    var rows = [], active = -1, asked = 0;
    list.id = "kfo-search-list-" + number;
    list.className = "search-results";
    list.setAttribute("role", "listbox");
    list.hidden = true;
    status.className = "search-status";
    status.setAttribute("role", "status");
    input.insertAdjacentElement("afterend", status);
    input.insertAdjacentElement("afterend", list);
    input.setAttribute("role", "combobox");
    input.setAttribute("aria-autocomplete", "list");
    input.setAttribute("aria-expanded", "false");
    input.setAttribute("aria-controls", list.id);
    input.setAttribute("autocomplete", "off");

    function text(name, fallback) { return input.getAttribute("data-" + name) || fallback; }

    function open(row) { window.location.href = here + manifest.root + row[4]; }

    function choose(index) {
      var items = list.children;
      if (active >= 0 && items[active]) items[active].setAttribute("aria-selected", "false");
      active = index;
      if (active >= 0 && items[active]) {
        items[active].setAttribute("aria-selected", "true");
        input.setAttribute("aria-activedescendant", items[active].id);
        items[active].scrollIntoView({ block: "nearest" });
      } else {
        input.removeAttribute("aria-activedescendant");
      }
    }

    function show(found, more) {
      list.textContent = "";
      active = -1;
      input.removeAttribute("aria-activedescendant");
      rows = found ? found.slice(0, MAX_RESULTS) : [];
      rows.forEach(function (row, i) {
        var item = document.createElement("li");
        item.id = list.id + "-" + i;
        item.setAttribute("role", "option");
        item.setAttribute("aria-selected", "false");
        var name = document.createElement("span");
        name.className = "name";
        name.textContent = row[5] ? row[1] + " (" + row[5] + ")" : row[1];
        item.appendChild(name);
        [row[2], row[3]].forEach(function (detail) {
          if (!detail) return;
          var span = document.createElement("span");
          span.className = "life";
          span.textContent = " " + detail;
          item.appendChild(span);
        });
        item.addEventListener("mousedown", function (event) { event.preventDefault(); open(row); });
        list.appendChild(item);
      });
      var shown = rows.length > 0;
      list.hidden = !shown;
      input.setAttribute("aria-expanded", shown ? "true" : "false");
      if (found === null || failed) status.textContent = text("failed", "The search index could not be read.");
      else if (input.value.trim() !== "" && rows.length === 0) status.textContent = text("none", "No person found.");
      else if (more || found.length > MAX_RESULTS) status.textContent = text("more", "More persons match: type more letters.");
      else status.textContent = "";
    }

    function run() {
      var query = input.value, mine = ++asked;
      search(query, function (found, more) { if (mine === asked) show(found, more); });
    }

    input.addEventListener("input", run);
    input.addEventListener("focus", function () {
      load("manifest.js", function () {});
      if (rows.length > 0) {
        list.hidden = false;
        input.setAttribute("aria-expanded", "true");
      }
    });
    input.addEventListener("keydown", function (event) {
      var count = rows.length;
      if (event.key === "ArrowDown" && count > 0) {
        event.preventDefault();
        list.hidden = false;
        input.setAttribute("aria-expanded", "true");
        choose((active + 1) % count);
      } else if (event.key === "ArrowUp" && count > 0) {
        event.preventDefault();
        choose(active <= 0 ? count - 1 : active - 1);
      } else if (event.key === "Enter" && count > 0 && !list.hidden) {
        event.preventDefault();
        open(rows[active >= 0 ? active : 0]);
      } else if (event.key === "Escape") {
        list.hidden = true;
        input.setAttribute("aria-expanded", "false");
        choose(-1);
      }
    });
    input.addEventListener("blur", function () {
      list.hidden = true;
      input.setAttribute("aria-expanded", "false");
    });
    if (input.value.trim() !== "") run();
  }

  function start() {
    var params = new URLSearchParams(window.location.search);
    document.querySelectorAll("input[data-kfo-search]").forEach(function (input) {
      if (params.get("q") && input.hasAttribute("data-search-page")) input.value = params.get("q");
      attach(input);
    });
  }

  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", start);
  else start();
})();
