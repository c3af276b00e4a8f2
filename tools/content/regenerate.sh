#!/usr/bin/env bash
# Makes the levels past 300 again from the word lists, grows the hidden lists of levels 1-300,
# writes the dictionaries, daily words, tournament data and manifest, then checks and measures
# what it wrote. Exits non-zero when the generator stops or check.py finds a fault.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
/usr/bin/python3 "$here/generate.py" --renew "$@" || exit 1
/usr/bin/python3 "$here/check.py"
status=$?
/usr/bin/python3 "$here/measure.py" || exit 1
exit $status
