/* SPDX-License-Identifier: MIT */
/* The layout of a test program on a Cortex-M board whose file names FLASH and RAM: the vector
   table first, code and constants in flash, initialised data copied to RAM by the start-up code,
   then zeroed data, the heap (from `end`) and the stack (down from the top of RAM). */
ENTRY(Reset_Handler)
SECTIONS
{
  .text :
  {
    KEEP(*(.vectors))
    *(.text*)
    KEEP(*(.init))
    KEEP(*(.fini))
    *(.rodata*)
    . = ALIGN(4);
    __preinit_array_start = .;
    KEEP(*(.preinit_array))
    __preinit_array_end = .;
    __init_array_start = .;
    KEEP(*(SORT(.init_array.*)))
    KEEP(*(.init_array))
    __init_array_end = .;
    __fini_array_start = .;
    KEEP(*(SORT(.fini_array.*)))
    KEEP(*(.fini_array))
    __fini_array_end = .;
  } > FLASH
  .ARM.extab : { *(.ARM.extab* .gnu.linkonce.armextab.*) } > FLASH
  .ARM.exidx :
  {
    __exidx_start = .;
    *(.ARM.exidx* .gnu.linkonce.armexidx.*)
    __exidx_end = .;
  } > FLASH
  . = ALIGN(4);
  board_data_load = .;
  .data : AT (board_data_load)
  {
    board_data_start = .;
    *(.data*)
    *(.got*)
    . = ALIGN(4);
    board_data_end = .;
  } > RAM
  .bss (NOLOAD) :
  {
    board_bss_start = .;
    *(.bss*)
    *(COMMON)
    . = ALIGN(4);
    board_bss_end = .;
  } > RAM
  board_stack_top = ORIGIN(RAM) + LENGTH(RAM);
  /* the names that newlib's start-up and sbrk look for */
  __bss_start__ = board_bss_start;
  __bss_end__ = board_bss_end;
  end = board_bss_end;
  __end__ = board_bss_end;
  __stack = board_stack_top;
}
