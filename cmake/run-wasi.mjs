// SPDX-License-Identifier: MIT
// Runs a WASI command module under Node's built-in WASI, as a native program would run:
//   node --no-warnings run-wasi.mjs MODULE.wasm [ARGUMENT...]
// The module gets the arguments (its own path first), the environment and the three standard
// streams, and no folder of the file system. Its exit status becomes this process's; a trap (what
// abort() becomes in WebAssembly) is reported on standard error and gives status 134, as SIGABRT
// does to a native program.
import { readFile } from "node:fs/promises";
import process from "node:process";
import { WASI } from "node:wasi";

const [path, ...args] = process.argv.slice(2);
if (path === undefined) {
  process.stderr.write("usage: node --no-warnings run-wasi.mjs MODULE.wasm [ARGUMENT...]\n");
  process.exit(2);
}
const wasi = new WASI({ version: "preview1", args: [path, ...args], env: process.env,
                        returnOnExit: true });
try {
  const module = await WebAssembly.compile(await readFile(path));
  const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
  process.exitCode = wasi.start(instance);
} catch (error) {
  if (!(error instanceof WebAssembly.RuntimeError)) {
    throw error;  // not a module, or one that does not fit WASI: Node reports it and exits with 1
  }
  process.stderr.write(`${path}: trap: ${error.message}\n`);
  process.exitCode = 134;
}
