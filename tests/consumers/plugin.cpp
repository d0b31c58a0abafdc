// SPDX-License-Identifier: MIT
// A shared object that uses wide_arith, as a plugin or a language binding would: a static
// wide_arith must be position-independent to link into it.
#include <wide_arith/wide_arith.h>

#include <cstdint>

#if defined(_WIN32)
#define PLUGIN_API __declspec(dllexport)
#else
#define PLUGIN_API __attribute__((visibility("default")))
#endif

extern "C" PLUGIN_API int plugin_check() {
  return wide_arith::Prodquo(-6, 7, 4) == -10 && wide_arith::MulShr64(-6, 7, 2) == -10 ? 0 : 1;
}
