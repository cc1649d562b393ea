# What the Debian packages' checks share; sourced by check_*_package.sh.

# Fails unless lintian passes the package with no error and no warning;
# pedantic and informational tags are shown.
lintian_clean() {
    local passed=true report
    report=$(lintian --fail-on error,warning --info --pedantic "$1" 2>&1) || passed=false
    printf '%s\n' "$report" | grep -v 'running with root privileges' || true
    $passed || { echo "FAIL: lintian reports errors or warnings"; exit 1; }
}

# Unpacks the package into a new scratch folder, removed at exit, named in
# $root.
unpack_package() {
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    dpkg-deb -x "$1" "$root"
}
