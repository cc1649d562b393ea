// The page in a real browser: Debian's Chromium, headless, a fresh profile,
// the network off, over the DevTools protocol (devtools.js). Types into the
// fields as a user does and reads back the results and the read-as texts,
// and compares them with the native programs' output for a table of cases;
// checks that a share link restores every field in a new profile, that back
// and forward move between answers, that the page made no request but for
// itself, and that nothing is cut off or overlaps at 360 x 640 and
// 1280 x 800 (screenshots of both are left in the output folder).
//   node browser_test.js CHROMIUM PAGE.html NATIVE_CIRCXY NATIVE_CIRCLEN OUTPUT_FOLDER
"use strict";
const { execFileSync, spawnSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const { launch } = require("./devtools.js");

const [chromium, pagePath, circxy, circlen, outFolder] = process.argv.slice(2);
for (const program of [circxy, circlen]) {
  if (!fs.existsSync(program)) {
    console.log(`skipped: no native program ${program} (build the default preset first)`);
    process.exit(0);
  }
}
const pageUrl = pathToFileURL(path.resolve(pagePath)).href;
const fields = { circxy: ["x1", "y1", "x2", "y2", "x3", "y3"], circlen: ["l12", "l13", "l23"] };

const units = ["none", "mm", "cm", "m", "in", "ft"];
const work = fs.mkdtempSync(path.join(require("node:os").tmpdir(), "circ-page-test-"));

// The cases: the texts typed (missing ones empty), and where it matters what
// a field must say it was read as.
const cases = [
  { program: "circxy", texts: [], read: { x1: "default 3.121", y2: "default 5" } },
  { program: "circxy", texts: ["0", "0", "4", "0", "0", "3"], read: { x2: "read as 4" } },
  { program: "circxy", texts: ["1.5", "-2.25", "10.125", "7", "0.001", "3.5"] },
  { program: "circxy", texts: ["1,234", "3,5", "12mm", "0x10", "abc", " 7"],
    read: { x1: "read as 1", y1: "read as 3", x2: "read as 12", y2: "read as 16", x3: "default -1.121", y3: "read as 7" } },
  { program: "circxy", texts: ["0", "0", "1000", "0", "500", "0.000001"] },          // a needle
  { program: "circxy", texts: ["0", "0", "1", "1", "2", "2.0000000000000004"] },      // nearly collinear
  { program: "circxy", texts: ["5", "1", "7", "1", "9", "1"] },                       // collinear
  { program: "circxy", texts: ["1", "1", "1", "1", "2", "3"] },                       // coincident
  { program: "circxy", texts: ["0", "-1", "1", "0", "-1", "0"] },                     // a centre exactly zero
  { program: "circxy", texts: ["0", "0", "1", "0", "0.5", "1e-300"] },                // a circle too large to print
  { program: "circxy", texts: ["0", "0", "1e300", "0", "2e300", "1e290"] },           // too large
  { program: "circxy", texts: ["10000", "10000", "13000", "14000", "10000", "18000"] },
  { program: "circxy", texts: ["inf", "0", "1", "0", "0", "1"], read: { x1: "read as inf" } },
  { program: "circlen", texts: [], read: { l12: "default 2", l13: "default 1.1" } },
  { program: "circlen", texts: ["3", "4", "5"] },
  { program: "circlen", texts: ["1", "2", "3"] },                                     // refused: flat
  { program: "circlen", texts: ["-5", "-5", "-5"] },                                  // refused: negative
  { program: "circlen", texts: ["2", "2", "3.9"] },
  { program: "circlen", texts: ["1", "1", "1e-12"] },                                 // a needle
  { program: "circlen", texts: ["1,5", "2mm", "x"], read: { l12: "read as 1", l13: "read as 2", l23: "default 1.1" } },
  { program: "circlen", texts: ["3000", "4000", "5000"] },
  { program: "circlen", texts: ["1e308", "1e308", "1e308"] },                         // a diameter beyond the doubles
];

let failures = 0;
function check(ok, what) {
  if (!ok) {
    failures++;
    console.log(`FAIL: ${what}`);
  }
}

// What the native program prints for the texts typed at its prompts: its
// result lines, or its one message.
function native(program, texts) {
  const run = spawnSync(program === "circxy" ? circxy : circlen, [], {
    input: texts.map((t) => t + "\n").join(""), encoding: "utf8",
  });
  // Each prompt stands on the line of the answer that follows it.
  const out = run.stdout.replace(/\] \? /g, "] ?\n").split("\n"), err = run.stderr.split("\n");
  if (program === "circxy") {
    const lines = out.filter((l) => l.startsWith("radius of circle = ") || l.startsWith("circle center coordinates"));
    return lines.length ? lines : err.filter((l) => l.startsWith("NO CIRCLE"));
  }
  const refusal = "NO SOLUTION FOR THOSE DIMENSIONS - CHECK YOUR MEASUREMENTS";
  if (out.some((l) => l.includes(refusal))) return [refusal];
  return out.filter((l) => l.startsWith("RADIUS = ") || l.startsWith("DIAMETER = "));
}

// The drawing that the native program writes with --drawing and --unit.
function nativeDrawing(program, texts, format, unit) {
  const file = path.join(work, `native.${format}`);
  fs.rmSync(file, { force: true });
  const args = ["--drawing", file, ...(unit === "none" ? [] : ["--unit", unit])];
  spawnSync(program === "circxy" ? circxy : circlen, args, { input: texts.map((t) => t + "\n").join("") });
  return fs.existsSync(file) ? fs.readFileSync(file) : null;
}

// Chromium drops, without an event, a frame's downloads beyond about ten a
// second; the saves here are paced under that.
const downloadGap = 150;
let lastSave = 0;

// Clicks a save button with the mouse, as a user does, and gives the file
// downloaded, or null when the button is disabled.
async function save(browser, page, program, format) {
  const selector = `[data-save="${program}"][data-format="${format}"]`;
  if (await page.evaluate(`document.querySelector('${selector}').disabled`)) return null;
  const wait = lastSave + downloadGap - Date.now();
  if (wait > 0) await new Promise((r) => setTimeout(r, wait));
  lastSave = Date.now();
  const seen = browser.events.length;
  const at = await page.evaluate(`(() => {
    const b = document.querySelector('${selector}');
    b.scrollIntoView({ block: "center" });
    const r = b.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  })()`);
  for (const type of ["mousePressed", "mouseReleased"])
    await page.send("Input.dispatchMouseEvent", { type, x: at.x, y: at.y, button: "left", clickCount: 1 });
  const start = Date.now();
  for (;;) {
    const news = browser.events.slice(seen);
    const begun = news.find((e) => e.method === "Browser.downloadWillBegin");
    const done = begun && news.find((e) => e.method === "Browser.downloadProgress" && e.params.guid === begun.params.guid && e.params.state !== "inProgress");
    if (done) {
      check(begun.params.suggestedFilename === `${program}.${format}`, `the download is named ${begun.params.suggestedFilename}`);
      check(done.params.state === "completed", `the download of ${program}.${format} ended ${done.params.state}`);
      const file = path.join(work, begun.params.guid);
      const bytes = fs.readFileSync(file);
      fs.rmSync(file);
      return bytes;
    }
    if (Date.now() - start > 10000) throw new Error(`no download of ${program}.${format}`);
    await new Promise((r) => setTimeout(r, 10));
  }
}

// The native prompts, "LABEL [DEFAULT] ? ", from a run with no input.
function nativePrompts(program) {
  const out = execFileSync(program === "circxy" ? circxy : circlen, [], { input: "", encoding: "utf8" });
  return [...out.matchAll(/((?:point \d - [xy])|(?:length \d-\d)) \[([^\]]*)\] \? /g)].map((m) => [m[1], m[2]]);
}

// Types text into a field as a user does: focus, select what is there, and
// type over it (Backspace for an empty text), then Enter.
async function type(page, id, text) {
  await page.evaluate(`(() => { const f = document.getElementById(${JSON.stringify(id)}); f.focus(); f.select(); })()`);
  if (text === "") {
    await key(page, "Backspace", 8);
  } else {
    await page.send("Input.insertText", { text });
  }
}

async function key(page, name, code) {
  const k = { key: name, code: name, windowsVirtualKeyCode: code, nativeVirtualKeyCode: code };
  await page.send("Input.dispatchKeyEvent", { type: "rawKeyDown", ...k });
  if (name === "Enter") await page.send("Input.dispatchKeyEvent", { type: "char", text: "\r", ...k });
  await page.send("Input.dispatchKeyEvent", { type: "keyUp", ...k });
}

function readPage(page, program) {
  return page.evaluate(`(() => ({
    result: document.getElementById(${JSON.stringify(program + "-result")}).textContent,
    unit: document.getElementById(${JSON.stringify(program + "-unit")}).value,
    read: Object.fromEntries(${JSON.stringify(fields[program])}.map((id) =>
      [id, document.getElementById(id + "-read").textContent])),
    values: Object.fromEntries(${JSON.stringify(fields[program])}.map((id) =>
      [id, document.getElementById(id).value])),
  }))()`);
}

async function load(page, url) {
  await page.send("Page.navigate", { url });
  await page.waitFor("document.documentElement.dataset.ready !== undefined");
}

// Whether anything is cut off at the right or overlaps another element.
function layoutProblems(page) {
  return page.evaluate(`(() => {
    const problems = [];
    const width = document.documentElement.clientWidth;
    if (document.documentElement.scrollWidth > width) problems.push("the page is wider than the window");
    const items = [...document.querySelectorAll("h1, h2, p, label, input, select, .read, .result, button, img, footer")].filter((e) => !e.hidden);
    const boxes = items.map((e) => [e, e.getBoundingClientRect()]);
    for (const [e, r] of boxes) if (r.right > width + 0.5 || r.left < -0.5) problems.push("cut off: " + (e.id || e.textContent.slice(0, 30)));
    for (let i = 0; i < boxes.length; i++) for (let j = i + 1; j < boxes.length; j++) {
      const [a, p] = boxes[i], [b, q] = boxes[j];
      if (a.contains(b) || b.contains(a)) continue;
      if (p.left < q.right - 0.5 && q.left < p.right - 0.5 && p.top < q.bottom - 0.5 && q.top < p.bottom - 0.5)
        problems.push("overlap: " + (a.id || a.textContent.slice(0, 30)) + " / " + (b.id || b.textContent.slice(0, 30)));
    }
    return problems;
  })()`);
}

async function screenshot(page, width, height, name) {
  await page.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: 1, mobile: width < 600 });
  await new Promise((r) => setTimeout(r, 100));
  const problems = await layoutProblems(page);
  check(problems.length === 0, `layout at ${width} x ${height}: ${problems.join("; ")}`);
  const { data } = await page.send("Page.captureScreenshot", { format: "png" });
  fs.writeFileSync(path.join(outFolder, `${name}.png`), Buffer.from(data, "base64"));
  // And the whole page, to look at.
  const whole = await page.send("Page.captureScreenshot", { format: "png", captureBeyondViewport: true,
    clip: { x: 0, y: 0, width, height: await page.evaluate("document.documentElement.scrollHeight"), scale: 1 } });
  fs.writeFileSync(path.join(outFolder, `${name}-whole.png`), Buffer.from(whole.data, "base64"));
}

async function main() {
  fs.mkdirSync(outFolder, { recursive: true });
  const browser = await launch(chromium);
  try {
    const page = await browser.open({ fresh: true });
    await page.send("Network.enable");
    await page.send("Page.enable");
    await page.send("Network.emulateNetworkConditions", { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await browser.send("Browser.setDownloadBehavior", { behavior: "allowAndName", downloadPath: work, eventsEnabled: true, browserContextId: page.context });
    await load(page, pageUrl);

    // The labels and placeholders are the programs' prompts and defaults.
    for (const program of ["circxy", "circlen"]) {
      const shown = await page.evaluate(`${JSON.stringify(fields[program])}.map((id) => {
        const f = document.getElementById(id);
        return [document.querySelector('label[for="' + id + '"]').textContent, f.placeholder];
      })`);
      check(JSON.stringify(shown) === JSON.stringify(nativePrompts(program)),
            `${program}'s labels and placeholders ${JSON.stringify(shown)} are not its prompts ${JSON.stringify(nativePrompts(program))}`);
    }

    // The version as --version begins, and the licence by name.
    const footer = await page.evaluate(`document.querySelector("footer").textContent`);
    for (const program of [circxy, circlen]) {
      const version = execFileSync(program, ["--version"], { encoding: "utf8" }).split("\n");
      check(footer.includes(version[0]), `the page's foot ${JSON.stringify(footer)} lacks ${JSON.stringify(version[0])}`);
      const licence = version.find((l) => l.startsWith("License "))?.split(" ")[1];
      check(licence && footer.includes(`${licence} License`), `the page's foot does not name the licence ${licence}`);
    }

    for (const [n, c] of cases.entries()) {
      const ids = fields[c.program];
      const unit = units[n % units.length];
      await page.evaluate(`(() => { const s = document.getElementById("${c.program}-unit"); s.value = "${units.indexOf(unit)}"; s.dispatchEvent(new Event("change")); })()`);
      for (let i = 0; i < ids.length; i++) await type(page, ids[i], c.texts[i] ?? "");
      await key(page, "Enter", 13);
      const got = await readPage(page, c.program);
      const want = native(c.program, c.texts);
      const what = `${c.program} ${JSON.stringify(c.texts)}`;
      check(got.result === want.join("\n"), `${what}: the page shows ${JSON.stringify(got.result)}, the program prints ${JSON.stringify(want.join("\n"))}`);
      for (const [id, text] of Object.entries(c.read ?? {}))
        check(got.read[id] === text, `${what}: ${id} says ${JSON.stringify(got.read[id])}, not ${JSON.stringify(text)}`);

      // The saved drawings are the native program's files; circlen's refusal
      // has none.
      const refused = want[0].startsWith("NO SOLUTION");
      for (const format of ["svg", "dxf"]) {
        const saved = await save(browser, page, c.program, format);
        if (refused) {
          check(saved === null, `${what}: a refusal has a ${format} to save`);
          continue;
        }
        const expected = nativeDrawing(c.program, c.texts, format, unit);
        check(saved !== null && expected !== null && saved.equals(expected),
              `${what}: the saved ${format} in ${unit} is not the program's (${saved?.length} and ${expected?.length} bytes)`);
        if (saved !== null && expected !== null && !saved.equals(expected)) {
          fs.writeFileSync(path.join(outFolder, `differs-${n}-page.${format}`), saved);
          fs.writeFileSync(path.join(outFolder, `differs-${n}-native.${format}`), expected);
        }
      }
      check(await page.evaluate(`document.getElementById("${c.program}-drawing").hidden`) === refused,
            `${what}: the drawing is ${refused ? "shown for a refusal" : "not shown"}`);

      // The share link, opened in a new profile, shows the same.
      const link = await page.evaluate("location.href");
      const other = await browser.open({ fresh: true });
      await load(other, link);
      const shared = await readPage(other, c.program);
      check(JSON.stringify(shared) === JSON.stringify(got), `${what}: the link ${link} shows ${JSON.stringify(shared)}`);
      await other.close();
    }

    // Back and forward move between the answers given: each field left,
    // or Enter pressed, keeps one.
    for (const [id, text] of [["l12", "3"], ["l13", "4"], ["l23", "5"], ["l23", "6"]]) {
      await type(page, id, text);
      await key(page, "Enter", 13);
    }
    await page.evaluate("history.back()");
    await page.waitFor(`document.getElementById("l23").value === "5"`);
    const back = await readPage(page, "circlen");
    check(back.result === native("circlen", ["3", "4", "5"]).join("\n"), `back: ${JSON.stringify(back)}`);
    await page.evaluate("history.back()");
    await page.waitFor(`document.getElementById("l23").value === "1e308"`);
    await page.evaluate("history.forward()");
    await page.evaluate("history.forward()");
    await page.waitFor(`document.getElementById("l23").value === "6"`);
    const forward = await readPage(page, "circlen");
    check(forward.result === native("circlen", ["3", "4", "6"]).join("\n"), `forward: ${JSON.stringify(forward)}`);

    // The copy buttons: the result as printed, and its values to 17 digits,
    // which give the program's doubles back (its --exact writes the
    // shortest digits that do).
    await browser.send("Browser.grantPermissions", { permissions: ["clipboardReadWrite", "clipboardSanitizedWrite"], browserContextId: page.context });
    await page.send("Emulation.setFocusEmulationEnabled", { enabled: true });
    for (const [program, texts] of [["circxy", ["0.1", "0.2", "4", "0", "0", "3"]], ["circlen", ["0.3", "0.4", "0.5"]]]) {
      for (let i = 0; i < texts.length; i++) await type(page, fields[program][i], texts[i]);
      const copied = {};
      for (const what of ["printed", "exact"]) {
        await page.evaluate(`navigator.clipboard.writeText("")`);
        await page.evaluate(`document.querySelector('[data-copy="${program}"][data-what="${what}"]').click()`);
        await page.waitFor(`navigator.clipboard.readText().then((t) => t !== "")`);
        copied[what] = await page.evaluate("navigator.clipboard.readText()");
      }
      check(copied.printed === native(program, texts).join("\n"), `${program}: copied ${JSON.stringify(copied.printed)}`);
      const exact = execFileSync(program === "circxy" ? circxy : circlen, ["--exact", ...texts], { encoding: "utf8" });
      const numbers = (t) => [...t.matchAll(/-?[0-9][0-9.e+-]*/g)].map((m) => Number(m[0]));
      const labels = (t) => t.replace(/-?[0-9][0-9.e+-]*/g, "#").trim();
      check(JSON.stringify(numbers(copied.exact)) === JSON.stringify(numbers(exact)) && labels(copied.exact) === labels(exact),
            `${program}: the exact values copied, ${JSON.stringify(copied.exact)}, are not the program's ${JSON.stringify(exact)}`);
    }

    // Every control is reached with Tab, in the page's order.
    const controls = await page.evaluate(`[...document.querySelectorAll("input, select, button")].filter((e) => !e.disabled).map((e) => e.id || e.textContent + " " + (e.dataset.copy || e.dataset.save))`);
    await page.evaluate(`document.querySelector("input, select, button").focus()`);
    const reached = [await page.evaluate("document.activeElement.id")];
    for (let i = 1; i < controls.length; i++) {
      await key(page, "Tab", 9);
      reached.push(await page.evaluate("(() => { const e = document.activeElement; return e.id || e.textContent + ' ' + (e.dataset.copy || e.dataset.save); })()"));
    }
    check(JSON.stringify(reached) === JSON.stringify(controls), `Tab reaches ${JSON.stringify(reached)}, not ${JSON.stringify(controls)}`);

    // The defaults, at a phone's size and a desktop's.
    for (const id of [...fields.circxy, ...fields.circlen]) await type(page, id, "");
    for (const program of ["circxy", "circlen"])
      await page.evaluate(`(() => { const s = document.getElementById("${program}-unit"); s.value = "0"; s.dispatchEvent(new Event("change")); })()`);
    await page.evaluate("document.activeElement.blur()");
    await screenshot(page, 1280, 800, "page-1280x800");
    await screenshot(page, 360, 640, "page-360x640");
    // The longest results wrap inside the page.
    const huge = ["0", "0", "1", "0", "0.5", "1e-300"];
    for (let i = 0; i < 6; i++) await type(page, fields.circxy[i], huge[i]);
    await screenshot(page, 360, 640, "page-360x640-long");

    // No request but for the page itself.
    const requests = page.events.filter((e) => e.method === "Network.requestWillBeSent").map((e) => e.params.request.url);
    const foreign = requests.filter((u) => u !== pageUrl && !u.startsWith("data:") && !u.startsWith("blob:"));
    check(requests.includes(pageUrl), `the page's own request was not seen: ${JSON.stringify(requests)}`);
    check(foreign.length === 0, `requests other than the page: ${JSON.stringify(foreign)}`);
    const errors = page.events.filter((e) => e.method === "Runtime.exceptionThrown");
    check(errors.length === 0, `exceptions in the page: ${JSON.stringify(errors.map((e) => e.params.exceptionDetails))}`);
  } finally {
    await browser.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
  console.log(`${cases.length} cases; ${failures} failures; screenshots in ${outFolder}`);
  process.exit(failures ? 1 : 0);
}

main().catch((e) => { console.log(`FAIL: ${e.stack}`); process.exit(1); });
