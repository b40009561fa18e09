#!/bin/sh
# Plays one autoplay run of the real binary for the tests that read it afterwards (a CTest
# fixture): the output, the exit code and the data directory, in a fresh folder. Passes whatever
# the game does; the tests judge the run.
#   record-run.sh BINARY FOLDER LEVELS SEED
rm -rf "$2" && mkdir -p "$2/data" || exit 1
"$1" --headless --autoplay --levels "$3" --seed "$4" --data-dir "$2/data" > "$2/output.txt" 2>&1
echo "$?" > "$2/status"
