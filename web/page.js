// The page's own code: hands the fields' texts to the C++ (page_answer) as
// the lines typed at the programs' prompts, shows what comes back with the
// drawing (page_drawing), and keeps the values in the address's fragment.
// Runs once the module is ready; nothing is fetched, sent or stored.
Module.onRuntimeInitialized = function () {
  var calculators = {
    circxy: { which: 0, ids: ["x1", "y1", "x2", "y2", "x3", "y3"], unit: "xu" },
    circlen: { which: 1, ids: ["l12", "l13", "l23"], unit: "lu" },
  };
  var units = ["none", "mm", "cm", "m", "in", "ft"];
  var encoder = new TextEncoder();
  var decoder = new TextDecoder();
  var input = Module._page_input();
  var room = Module._page_input_room();

  function field(id) { return document.getElementById(id); }

  function text(at, size) {
    if (size === undefined) {
      size = 0;
      while (Module.HEAPU8[at + size] !== 0) size++;
    }
    return decoder.decode(Module.HEAPU8.subarray(at, at + size));
  }

  // Asks the C++ for one calculator's answer, as lines of text.
  function answer(name) {
    var c = calculators[name];
    var typed = c.ids.map(function (id) { return field(id).value.replace(/\n/g, " ") + "\n"; }).join("");
    var bytes = encoder.encode(typed);
    if (bytes.length >= room) bytes = bytes.subarray(0, room - 1);
    Module.HEAPU8.set(bytes, input);
    Module.HEAPU8[input + bytes.length] = 0;
    return text(Module._page_answer(c.which)).split("\n");
  }

  // The drawing of the calculator's last answer, the bytes that the program
  // writes with --drawing and --unit (the unit chosen, or the given one);
  // null when there is none.
  function drawing(name, format, unit) {
    var c = calculators[name];
    if (unit === undefined) unit = Number(field(name + "-unit").value);
    var at = Module._page_drawing(c.which, format === "dxf" ? 1 : 0, unit);
    var size = Module._page_drawing_size();
    return size < 0 ? null : Module.HEAPU8.slice(at, at + size);
  }

  function show(name) {
    var c = calculators[name], i = 0, result = [], exact = [];
    answer(name).forEach(function (line) {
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
    // The page shows the drawing that fits a page, whose labels stay
    // legible; at true size a drawing may be metres wide.
    var svg = drawing(name, "svg", 0), picture = field(name + "-drawing");
    picture.hidden = svg === null;
    if (svg !== null) {
      picture.src = "data:image/svg+xml;charset=utf-8," + encodeURIComponent(decoder.decode(svg));
      picture.alt = "The drawing: " + (exact.length ? result.join("; ") : result[0] || "");
    }
    document.querySelectorAll('[data-save="' + name + '"]').forEach(function (b) { b.disabled = svg === null; });
  }

  // The fragment: the fields typed and the units chosen, by id
  // ("#x1=3&l12=2.5&lu=mm").
  function fragment() {
    var parts = [];
    Object.keys(calculators).forEach(function (name) {
      var c = calculators[name];
      c.ids.forEach(function (id) {
        if (field(id).value !== "") parts.push(id + "=" + encodeURIComponent(field(id).value));
      });
      var unit = units[Number(field(name + "-unit").value)];
      if (unit !== "none") parts.push(c.unit + "=" + unit);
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
      var c = calculators[name];
      c.ids.forEach(function (id) { field(id).value = values[id] || ""; });
      field(name + "-unit").value = String(Math.max(0, units.indexOf(values[c.unit] || "none")));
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
    field(name + "-unit").addEventListener("change", function () { show(name); kept = true; record(); kept = true; });
  });
  window.addEventListener("popstate", function () { kept = true; restore(); });

  function copy(value) {
    if (navigator.clipboard && window.isSecureContext) {
      navigator.clipboard.writeText(value).catch(function () { copyBySelection(value); });
    } else {
      copyBySelection(value);
    }
  }
  function copyBySelection(value) {
    var area = document.createElement("textarea");
    area.value = value;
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

  // Saves the drawing as the file the program writes: circxy.svg, circlen.dxf.
  document.querySelectorAll("[data-save]").forEach(function (b) {
    b.addEventListener("click", function () {
      var content = drawing(b.dataset.save, b.dataset.format);
      if (content === null) return;
      var type = b.dataset.format === "svg" ? "image/svg+xml" : "image/vnd.dxf";
      var link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob([content], { type: type }));
      link.download = b.dataset.save + "." + b.dataset.format;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
    });
  });

  restore();
  // When the first results stand on the page, from the start of navigation
  // (web/bench.js reads it).
  performance.mark("first-result");
  document.documentElement.dataset.ready = "";
};
