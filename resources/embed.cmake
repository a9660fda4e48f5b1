# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a C++ source that holds the given files as byte arrays and the table that names them.
# Called as: cmake -DOUT=<file> -DLIST=<list file> -P embed.cmake, where the list file holds one
# entry a line: TYPE|NAME|path.
file(STRINGS "${LIST}" entries)
set(body "// Generated from the files in resources/; do not edit.\n#include \"resources/ResourceTable.h\"\n\nnamespace resources {\nnamespace {\n")
set(table "")
set(index 0)
string(REPEAT "0x..," 24 row)
foreach(entry ${entries})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 type)
  list(GET parts 1 name)
  list(GET parts 2 path)
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # CMake's regular expressions know no {n}: spell out one row of 24 bytes.
  string(REGEX REPLACE "(${row})" "\\1\n" bytes "${bytes}")
  string(APPEND body "const uint8_t data${index}[${size}] = {\n${bytes}\n};\n")
  string(APPEND table "    {\"${type}\", \"${name}\", {data${index}, ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
if(index EQUAL 0)
  string(APPEND body "const Entry entries[1] = {{\"\", \"\", {}}};\n}  // namespace\n\nstd::span<const Entry> Table() { return {entries, 0}; }\n\n}  // namespace resources\n")
else()
  string(APPEND body "const Entry entries[] = {\n${table}};\n}  // namespace\n\nstd::span<const Entry> Table() { return entries; }\n\n}  // namespace resources\n")
endif()
file(WRITE "${OUT}.tmp" "${body}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
