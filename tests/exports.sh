# Usage: exports.sh <nm> <library>. Hosts link against exactly the names in exports.txt.
"$1" --dynamic --defined-only --demangle "$2" | cut -d ' ' -f 3- | grep -v '^__odr_asan' |
    LC_ALL=C sort -u | diff "$(dirname "$0")/exports.txt" -
