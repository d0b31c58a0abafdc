// SPDX-License-Identifier: MIT
// Runs the plugin's check: wide_arith works from inside a shared object.
#include <cstdio>

extern "C" int plugin_check();

int main() {
  const int status = plugin_check();
  std::printf("plugin: %s\n", status == 0 ? "ok" : "wrong result");
  return status;
}
