// The page's speed in headless Chromium (the browser already running):
//   - the first result: from the start of navigation to the moment the
//     first results stand on the page (the page's "first-result" mark), over
//     fresh loads of the page from disk;
//   - a recomputation: one field changed as a user types, its input event
//     handled whole (the fields read, the circle, the result and read-as
//     texts, the drawing written and set on the page), and the C++ alone
//     (the answer and the SVG), for both calculators.
// Prints the median and the slowest of each.
//   node bench.js CHROMIUM PAGE.html [LOADS] [CHANGES A BATCH]
"use strict";
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const { launch } = require("./tests/devtools.js");

const [chromium, pagePath, loadsText = "30", changesText = "100"] = process.argv.slice(2);
const url = pathToFileURL(path.resolve(pagePath)).href;
const loads = Number(loadsText), changes = Number(changesText), batches = 10;

function summary(name, times) {
  const sorted = [...times].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  console.log(`${name}: median ${median.toFixed(3)} ms, slowest ${sorted[sorted.length - 1].toFixed(3)} ms (${times.length} ${name.startsWith("first") ? "loads" : `batches of ${changes}`})`);
}

async function main() {
  const browser = await launch(chromium);
  try {
    const page = await browser.open({ fresh: true });
    await page.send("Page.enable");
    const first = [];
    for (let i = 0; i <= loads; i++) {
      await page.send("Page.navigate", { url: `${url}#x1=${i}` });
      await page.waitFor("document.documentElement.dataset.ready !== undefined");
      const t = await page.evaluate(`performance.getEntriesByName("first-result")[0].startTime`);
      if (i > 0) first.push(t);  // the first load also warms the browser's caches
      await page.send("Page.navigate", { url: "about:blank" });
      await page.waitFor(`location.href === "about:blank"`);
    }
    await page.send("Page.navigate", { url });
    await page.waitFor("document.documentElement.dataset.ready !== undefined");
    // The browser's clock has a tenth of a millisecond's grain: each time is
    // the mean over a batch of changes.
    const measured = await page.evaluate(`(() => {
      const times = { circxy: [], circlen: [], cxx: [] };
      const ids = { circxy: "x1", circlen: "l12" };
      let n = 0;
      for (let batch = 0; batch < ${batches}; batch++) {
        for (const name of ["circxy", "circlen"]) {
          const f = document.getElementById(ids[name]);
          const t0 = performance.now();
          for (let i = 0; i < ${changes}; i++) {
            f.value = String(1 + ++n / 1000);
            f.dispatchEvent(new Event("input", { bubbles: true }));
          }
          times[name].push((performance.now() - t0) / ${changes});
        }
        const t0 = performance.now();
        for (let i = 0; i < ${changes}; i++) {
          Module._page_answer(0);
          Module._page_drawing(0, 0, 0);
        }
        times.cxx.push((performance.now() - t0) / ${changes});
      }
      return times;
    })()`);
    console.log(`page: ${url}`);
    summary("first result after the start of navigation", first);
    summary("circxy recomputed (field, circle, texts, drawing)", measured.circxy);
    summary("circlen recomputed (field, circle, texts, drawing)", measured.circlen);
    summary("circxy's C++ alone (answer and SVG)", measured.cxx);
  } finally {
    await browser.close();
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
