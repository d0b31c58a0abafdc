/* SPDX-License-Identifier: MIT */
/* qemu's mps2-an385 board: Arm's MPS2 with a Cortex-M3, 4 MB of code memory and 4 MB of RAM. */
MEMORY
{
  FLASH (rx) : ORIGIN = 0x00000000, LENGTH = 4M
  RAM (rwx) : ORIGIN = 0x20000000, LENGTH = 4M
}
INCLUDE cortex-m.ld
