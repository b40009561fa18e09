// The browser build's stand-ins for what libc++ 13 lacks (src/backends/web/libcxx) against the
// native standard library: the same program prints the same text in both.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert");
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

const repo = path.resolve(__dirname, "../..");

test("floating-point to_chars and from_chars in the browser build match the native ones", { timeout: 120000 }, () => {
  const source = path.join(__dirname, "libcxx/charconv-check.cc");
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "crewhunt-charconv-"));
  execFileSync("g++", ["-std=c++20", "-O2", "-x", "c++", source, "-o", path.join(dir, "native")]);
  execFileSync("em++", ["-std=c++20", "-O2", "-isystem", path.join(repo, "src/backends/web/libcxx"), "-x", "c++", source, "-o", path.join(dir, "check.js")], {
    env: { ...process.env, NODE_PATH: "/usr/share/nodejs", EMCC_SKIP_SANITY_CHECK: "1" },
    stdio: ["ignore", "ignore", "pipe"],
  });
  const native = execFileSync(path.join(dir, "native"), { encoding: "utf8" });
  const browser = execFileSync("node", ["--no-experimental-fetch", path.join(dir, "check.js")], { encoding: "utf8" });
  fs.rmSync(dir, { recursive: true, force: true });
  assert.ok(native.split("\n").length > 20);
  assert.strictEqual(browser, native);
});
