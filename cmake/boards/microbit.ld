/* SPDX-License-Identifier: MIT */
/* qemu's microbit board: a Nordic nRF51 with a Cortex-M0, 256 KB of flash and 16 KB of RAM. */
MEMORY
{
  FLASH (rx) : ORIGIN = 0x00000000, LENGTH = 256K
  RAM (rwx) : ORIGIN = 0x20000000, LENGTH = 16K
}
INCLUDE cortex-m.ld
