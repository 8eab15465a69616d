#!/usr/bin/env bash
# Fails, naming the files, when a C++ source of the repository drifts from .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
drifted=()
for file in "${files[@]}"; do
    if ! clang-format --dry-run --Werror "$file" > /dev/null 2>&1; then
        drifted+=("$file")
    fi
done
if [ ${#drifted[@]} -ne 0 ]; then
    echo "Not formatted as .clang-format says (run: clang-format -i FILE):" >&2
    printf '  %s\n' "${drifted[@]}" >&2
    exit 1
fi
echo "Formatting: ${#files[@]} files as .clang-format says"
