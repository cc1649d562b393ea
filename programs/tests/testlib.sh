# shellcheck shell=bash
# What the shell tests share; each sources it first:
#   . "$(dirname "$0")/testlib.sh"
# The count of failed checks and the end of a test (fail, finish), the skip
# when a tool is missing (need), a program's dialogue as the tests see it
# (load_program), the scenarios' list (check_scenario), the terminal in tmux
# (start_tmux, tm) and waiting until the screen shows a text (wait_for).
# Every test exits 0 when all its checks hold, 1 when one fails, 2 when it is
# called wrongly, and 77 (a skip for ctest) when a tool it needs is missing.

tests_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

failures=0
fail_prefix=""  # in front of every failure's text
# Counts a failed check and says which; then runs after_failure, when the
# test defines it, to show more of what was wrong (the screen).
fail() {
    echo "FAIL: $fail_prefix$*"
    failures=$((failures + 1))
    if declare -F after_failure >/dev/null; then after_failure; fi
}

# Ends the test: "ok: TEXT" and 0 when no check failed, else 1.
finish() {
    [ "$failures" -eq 0 ] || exit 1
    echo "ok: $*"
    exit 0
}

# Skips the test (77) unless every tool named is installed, with a line
# that names the Debian package of the first one missing.
need() {
    local tool package
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            case $tool in
                Xvfb) package=xvfb ;;
                xwininfo) package=x11-utils ;;
                import | convert) package=imagemagick ;;
                script) package=bsdutils ;;
                groff) package=groff-base ;;
                *) package=$tool ;;
            esac
            echo "skipped: $tool is not installed (install $package)"
            exit 77
        fi
    done
}

# Sets name to the program's name and reads its dialogue as the tests see it
# (prompts, results, the answers of the scenarios) from NAME.data.
load_program() {  # program
    name=$(basename "$1")
    if [ ! -f "$tests_dir/$name.data" ]; then
        echo "no data for the program $name ($tests_dir/$name.data)"
        exit 2
    fi
    # shellcheck source=/dev/null
    . "$tests_dir/$name.data"
}

# Exits 2 unless terminal_scenarios.txt lists the scenario for the test
# kind (tmux, xterm) and the program.
check_scenario() {  # kind, scenario, program's name
    awk -v kind="$1" -v scenario="$2" -v program="$3" '
        $1 == kind && $2 == scenario && ("," $3 ",") ~ ("," program ",") { found = 1 }
        END { exit !found }' "$tests_dir/terminal_scenarios.txt" && return 0
    echo "unknown scenario $2 of $3 in $1 (see terminal_scenarios.txt)"
    exit 2
}

# tmux on a server of the test's own, which goes when the test ends, with
# its socket file (which the server leaves behind).
start_tmux() {
    socket="circ-terminal-$$"
    trap 'tm kill-server >/dev/null 2>&1; rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$socket"' EXIT
}
tm() { tmux -L "$socket" -f /dev/null "$@"; }

# Waits until the screen (the test's function screen) shows the text, a
# tenth of a second between looks, at most wait_tries of them; look, when
# the test defines it, runs before each (to read the screen anew).
wait_tries=200
wait_for() {  # text
    for _ in $(seq "$wait_tries"); do
        if declare -F look >/dev/null && ! look; then
            sleep 0.1
            continue
        fi
        screen | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    fail "the screen never showed '$1'"
    screen
    return 1
}

# A display of the test's own in the folder given: Xvfb picks a free number
# and writes it there. Sets xvfb to the server's process, which the test's
# cleanup ends, and DISPLAY; exits 77 (skipped) when the server does not
# start.
start_display() {  # folder, width x height
    Xvfb -displayfd 3 -screen 0 "$2x24" -nolisten tcp 3>"$1/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$1/display" ] && break
        sleep 0.1
    done
    [ -s "$1/display" ] || { echo "skipped: Xvfb did not start"; exit 77; }
    export DISPLAY=":$(head -n 1 "$1/display")"
}

# Waits, as wait_for does, until the screen shows the shell's "after-N"
# with the program's status N: the typed command's own "after-$?" is no
# sign that the program has ended.
wait_for_status() {
    for _ in $(seq "$wait_tries"); do
        if declare -F look >/dev/null && ! look; then
            sleep 0.1
            continue
        fi
        screen | grep -q 'after-[0-9]' && return 0
        sleep 0.1
    done
    fail "the screen never showed the program's status"
    screen
    return 1
}
