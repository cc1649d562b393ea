// The page's own code: hands the fields' texts to the C++ (page_answer) as
// the lines typed at the programs' prompts, shows what comes back, and keeps
// the values in the address's fragment. Runs once the module is ready.
Module.onRuntimeInitialized = function () {
  var calculators = {
    circxy: { which: 0, ids: ["x1", "y1", "x2", "y2", "x3", "y3"] },
    circlen: { which: 1, ids: ["l12", "l13", "l23"] },
  };
  var encoder = new TextEncoder();
  var decoder = new TextDecoder();
  var input = Module._page_input();
  var room = Module._page_input_room();

  function field(id) { return document.getElementById(id); }

  // Asks the C++ for one calculator's answer, as lines of text.
  function answer(name) {
    var c = calculators[name];
    var text = c.ids.map(function (id) { return field(id).value.replace(/\n/g, " ") + "\n"; }).join("");
    var bytes = encoder.encode(text);
    if (bytes.length >= room) bytes = bytes.subarray(0, room - 1);
    Module.HEAPU8.set(bytes, input);
    Module.HEAPU8[input + bytes.length] = 0;
    var at = Module._page_answer(c.which), end = at;
    while (Module.HEAPU8[end] !== 0) end++;
    return decoder.decode(Module.HEAPU8.subarray(at, end)).split("\n");
  }

  function show(name) {
    var c = calculators[name], lines = answer(name), i = 0, result = [], exact = [];
    lines.forEach(function (line) {
      if (line.startsWith("F ")) {
        var read = field(c.ids[i++] + "-read");
        read.textContent = (line[2] === "t" ? "read as " : "default ") + line.slice(4);
        read.className = line[2] === "t" ? "read" : "read default";
      } else if (line.startsWith("R ")) {
        result.push(line.slice(2));
      } else if (line.startsWith("X ")) {
        exact.push(line.slice(2));
      }
    });
    var out = field(name + "-result");
    out.textContent = result.join("\n");
    out.classList.toggle("refused", exact.length === 0);
    c.printed = result.join("\n");
    c.exact = exact.join("\n");
    document.querySelectorAll('[data-copy="' + name + '"][data-what="exact"]').forEach(function (b) {
      b.disabled = exact.length === 0;
    });
  }

  // The fragment: the fields typed, by id ("#x1=3&l12=2.5").
  function fragment() {
    var parts = [];
    Object.keys(calculators).forEach(function (name) {
      calculators[name].ids.forEach(function (id) {
        if (field(id).value !== "") parts.push(id + "=" + encodeURIComponent(field(id).value));
      });
    });
    return "#" + parts.join("&");
  }

  function restore() {
    var values = {};
    location.hash.slice(1).split("&").forEach(function (part) {
      var eq = part.indexOf("=");
      if (eq > 0) {
        try { values[part.slice(0, eq)] = decodeURIComponent(part.slice(eq + 1)); } catch (e) { /* not ours */ }
      }
    });
    Object.keys(calculators).forEach(function (name) {
      calculators[name].ids.forEach(function (id) { field(id).value = values[id] || ""; });
      show(name);
    });
  }

  // While a field is typed in, its history entry follows it; leaving the
  // field or pressing Enter keeps that entry, and the next change starts a
  // new one, so that back and forward move between answers.
  var kept = true;
  function record() {
    var url = fragment();
    if (url === (location.hash || "#")) return;
    if (kept) history.pushState(null, "", url);
    else history.replaceState(null, "", url);
    kept = false;
  }

  Object.keys(calculators).forEach(function (name) {
    calculators[name].ids.forEach(function (id) {
      var f = field(id);
      f.autocomplete = "off";
      f.spellcheck = false;
      f.addEventListener("input", function () { show(name); record(); });
      f.addEventListener("change", function () { kept = true; });
      f.addEventListener("keydown", function (e) { if (e.key === "Enter") kept = true; });
    });
  });
  window.addEventListener("popstate", function () { kept = true; restore(); });

  function copy(text) {
    if (navigator.clipboard && window.isSecureContext) {
      navigator.clipboard.writeText(text).catch(function () { copyBySelection(text); });
    } else {
      copyBySelection(text);
    }
  }
  function copyBySelection(text) {
    var area = document.createElement("textarea");
    area.value = text;
    document.body.appendChild(area);
    area.select();
    document.execCommand("copy");
    area.remove();
  }
  document.querySelectorAll("[data-copy]").forEach(function (b) {
    b.addEventListener("click", function () {
      var c = calculators[b.dataset.copy];
      copy(b.dataset.what === "exact" ? c.exact : c.printed);
    });
  });

  restore();
  document.documentElement.dataset.ready = "";
};
