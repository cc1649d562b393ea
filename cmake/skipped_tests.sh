#!/bin/sh
# Run by ctest after the tests (CTEST_CUSTOM_POST_TEST, which CircTest.cmake
# writes into the build's CTestCustom.cmake): reads the run's log and lists
# each skipped test with its reason, then one line that counts them by the
# Debian package they want. A test says it is skipped with a line of its
# output that begins "skipped: " (circ_skipped_test, the shell and Python
# tests), or with GoogleTest's GTEST_SKIP(), whose reason follows its
# "Skipped" line; a reason names the package that brings what it lacks as
# "(install PACKAGE".
#
#   skipped_tests.sh BUILD_DIR
# ctest writes the log as LastTest.log.tmp while it runs (each test's
# part whole when the test ends), and renames it when it is done, after
# this script.
log=$1/Testing/Temporary/LastTest.log.tmp
[ -f "$log" ] || log=$1/Testing/Temporary/LastTest.log
[ -f "$log" ] || exit 0
tr -d '\r' <"$log" | awk '
    /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); output = 0; next }
    /^Output:$/ { output = 1; reason = ""; skipped = 0; gtest = 0; next }
    output && /^-+$/ && reason == "" && !skipped { next }
    output && /^<end of output>$/ {
        output = 0
        if (skipped) {
            if (reason == "") reason = "(no reason given)"
            count++
            lines[count] = "  " name ": " reason
            if (match(reason, /\(install [a-z0-9][-a-z0-9.+]*/)) {
                package = substr(reason, RSTART + 9, RLENGTH - 9)
                if (!(package in wants)) order[++packages] = package
                wants[package]++
            } else {
                others++
            }
        }
        next
    }
    !output { next }
    gtest && /^\[  SKIPPED \] / { gtest = 0; skipped = 1; next }
    gtest { reason = reason (reason == "" ? "" : " ") $0; next }
    /^skipped: / && !skipped { skipped = 1; reason = substr($0, 10); next }
    /: Skipped$/ { gtest = 1; next }
    /^\[  SKIPPED \] / { skipped = 1 }
    END {
        if (count == 0) exit
        print "Skipped tests, and why:"
        for (i = 1; i <= count; i++) print lines[i]
        line = "circ: " count " test" (count == 1 ? "" : "s") " skipped"
        if (packages > 0) {
            line = line ", for want of "
            for (i = 1; i <= packages; i++)
                line = line (i > 1 ? ", " : "") order[i] " (" wants[order[i]] ")"
        }
        if (others > 0 && packages > 0) line = line "; " others " for " (others == 1 ? "another reason" : "other reasons") " (above)"
        else if (others > 0) line = line ", none for want of a package (the reasons above)"
        print line
    }'
