# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs one test program as one ctest entry: every case in one process, so that the program (and a
# window test's QApplication, under the sanitizers) starts once, not once per case. On a failure it
# names each failing case in its last line, so that ctest's output says which case failed, not only
# which program:
#   - a case that fails is named as gtest names it;
#   - a case that ends the process (a crash, a sanitizer's report, a hang past TIMEOUT) is named as
#     the one that was running, and the cases after it run in a new process, as they would have
#     alone;
#   - a failure after the last case (a leak found as the process ends) is traced to the cases that
#     fail when run alone.
#
#   cmake -DPROGRAM=path [-DTIMEOUT=seconds] -P tests/run-gtest.cmake
# GTEST_FILTER in the environment chooses the cases, as gtest's own option does:
#   GTEST_FILTER='CalendarWindow.*' ./test.sh -R calendar_window_tests
cmake_minimum_required(VERSION 3.25)
if(NOT PROGRAM)
  message(FATAL_ERROR "usage: cmake -DPROGRAM=path [-DTIMEOUT=seconds] -P run-gtest.cmake")
endif()
if(NOT TIMEOUT)
  set(TIMEOUT 1200)
endif()
get_filename_component(name "${PROGRAM}" NAME)

# The cases asked for; the ones already run are added to its negative part.
set(chosen "*")
if(DEFINED ENV{GTEST_FILTER} AND NOT "$ENV{GTEST_FILTER}" STREQUAL "")
  set(chosen "$ENV{GTEST_FILTER}")
endif()
unset(ENV{GTEST_FILTER})

# run_cases(FILTER): runs the program on the cases FILTER chooses. Sets status (0 when the process
# ended well), finished (the cases that ran to their end), failed and skipped (those of them that
# failed, that skipped themselves) and running (the case the process ended in, or empty).
function(run_cases filter)
  execute_process(COMMAND "${PROGRAM}" "--gtest_filter=${filter}"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ECHO_OUTPUT_VARIABLE TIMEOUT ${TIMEOUT})
  # Brackets would change how CMake splits the lists below.
  string(REPLACE "[" "<" out "${out}")
  string(REPLACE "]" ">" out "${out}")
  string(REGEX MATCHALL "(^|\n)< *(RUN|OK|FAILED|SKIPPED) *> [^ ,;\r\n]+" marks "${out}")
  set(done "")
  set(bad "")
  set(left_out "")
  set(now "")
  foreach(mark IN LISTS marks)
    string(STRIP "${mark}" mark)
    if(NOT mark MATCHES "^< *([A-Z]+) *> (.+)$")
      continue()
    endif()
    set(kind "${CMAKE_MATCH_1}")
    set(case "${CMAKE_MATCH_2}")
    # gtest's closing count ("2 tests, listed below") is no case.
    if(NOT case MATCHES "\\.")
      continue()
    endif()
    if(kind STREQUAL "RUN")
      set(now "${case}")
    else()
      list(APPEND done "${case}")
      if(kind STREQUAL "FAILED")
        list(APPEND bad "${case}")
      elseif(kind STREQUAL "SKIPPED")
        list(APPEND left_out "${case}")
      endif()
      if(now STREQUAL case)
        set(now "")
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES done)
  list(REMOVE_DUPLICATES bad)
  list(REMOVE_DUPLICATES left_out)
  set(status "${result}" PARENT_SCOPE)
  set(finished "${done}" PARENT_SCOPE)
  set(failed "${bad}" PARENT_SCOPE)
  set(skipped "${left_out}" PARENT_SCOPE)
  set(running "${now}" PARENT_SCOPE)
endfunction()

# with_excluded(OUT CASES): the chosen cases less CASES, as a gtest filter.
function(with_excluded out cases)
  set(filter "${chosen}")
  if(cases)
    list(JOIN cases ":" excluded)
    if(filter MATCHES "-")
      string(APPEND filter ":${excluded}")
    else()
      string(APPEND filter "-${excluded}")
    endif()
  endif()
  set(${out} "${filter}" PARENT_SCOPE)
endfunction()

set(all_done "")
set(all_failed "")
set(all_skipped "")
set(ended_in "")
set(passes 0)
while(TRUE)
  with_excluded(filter "${all_done}")
  run_cases("${filter}")
  math(EXPR passes "${passes} + 1")
  list(APPEND all_done ${finished})
  list(APPEND all_failed ${failed})
  list(APPEND all_skipped ${skipped})
  if(status STREQUAL "0")
    break()
  endif()
  if(running)
    # The process ended inside this case: it failed, and the rest run in a new process.
    list(APPEND all_done "${running}")
    list(APPEND all_failed "${running}")
    list(APPEND ended_in "${running} (${status})")
    continue()
  endif()
  if(NOT all_failed)
    # Every case passed, yet the process failed as it ended (or before the first case): the
    # cases that fail alone are the ones to blame.
    list(LENGTH all_done count)
    if(count EQUAL 0)
      message(FATAL_ERROR "${name}: the program failed before any case ran (${status})")
    endif()
    message("${name}: every case passed, but the process ended with ${status}; running each case alone")
    set(alone "")
    foreach(case IN LISTS all_done)
      run_cases("${case}")
      if(NOT status STREQUAL "0")
        list(APPEND alone "${case}")
      endif()
    endforeach()
    if(alone)
      list(JOIN alone ", " names)
      message(FATAL_ERROR "${name}: FAILED cases (each fails alone, after its end): ${names}")
    endif()
    message(FATAL_ERROR "${name}: FAILED: no case fails alone; the cases fail only together (${status})")
  endif()
  break()
endwhile()

list(LENGTH all_done ran)
# Cases that skip themselves (they need root, or a bind mount) are named, as ctest names a skipped
# test of its own.
set(skip_note "")
if(all_skipped)
  list(LENGTH all_skipped count)
  list(JOIN all_skipped ", " names)
  set(skip_note "; ${count} skipped: ${names}")
endif()
if(all_failed)
  list(REMOVE_DUPLICATES all_failed)
  list(LENGTH all_failed count)
  list(JOIN all_failed ", " names)
  set(note "")
  if(ended_in)
    list(JOIN ended_in ", " ended)
    set(note "; the process ended in ${ended}")
  endif()
  message(FATAL_ERROR "${name}: FAILED ${count} of ${ran} cases: ${names}${note}${skip_note}")
endif()
list(LENGTH all_skipped skipped_count)
math(EXPR passed "${ran} - ${skipped_count}")
message("${name}: ${passed} cases passed${skip_note}")
