#!/usr/bin/env bash
# Keeps the libraries layered as they are built: every include points down or sideways, never up,
# and every header is implemented inside the library whose include root holds it. It reads the tree:
# the include roots are the folders whose CMakeLists.txt names the folder itself as an include
# directory, the files are every .h and .cpp below the layers' folders.
# Usage: check_layers.sh <source dir>
# Prints each fault and exits 1; prints what it read and exits 0 when there is none.
set -euo pipefail

src=$(cd "$1" && pwd)

# The layers, lowest first: a folder or file (the longest one holding a file decides), its rank and
# its name. A file may include headers of its own rank or below. The chart library's umbrella header
# includes the whole library, its figure layer too.
layer_table="
device                  0 device-core
platform/qj_util        1 utility-stand-in
platform/qj_draw        1 drawing-stand-in
library                 2 chart-library
library/qj_divo/figure  3 figure
library/qj_divo/qj_divo.h 3 chart-umbrella-header
cairo                   3 cairo-device
files                   4 figure-files
qt                      4 qt-device
csv                     4 csv-reader
view                    5 view-logic
qt/qj_divo/qt           6 qt-widget
gtk                     6 gtk-widget
tools                   5 tools
"
layer_folders=()
layer_ranks=()
layer_names=()
while read -r folder rank name; do
    [[ -n $folder ]] || continue
    layer_folders+=("$folder")
    layer_ranks+=("$rank")
    layer_names+=("$name")
done <<<"$layer_table"

faults=0
fault() {
    echo "layering fault: $*"
    faults=$((faults + 1))
}

# Sets layer to the index in the layer table of the longest folder holding path (relative to src);
# -1 for none. (The lookups set a variable rather than print, sparing a subshell each.)
layer_of() {
    local path=$1 best=-1 best_length=0 i folder
    for i in "${!layer_folders[@]}"; do
        folder=${layer_folders[i]}
        if [[ ($path == "$folder"/* || $path == "$folder") && ${#folder} -gt $best_length ]]; then
            best=$i
            best_length=${#folder}
        fi
    done
    layer=$best
}

# Include roots: a CMakeLists.txt whose target_include_directories names its own folder.
roots=()
while IFS= read -r cmake_file; do
    folder=$(dirname "$cmake_file")
    folder=${folder#"$src"/}
    case $folder in tests | tests/* | fuzz* | bench* | demo* | examples* | build* | "$src") continue ;; esac
    if tr '\n' ' ' <"$cmake_file" | grep -Eo 'target_include_directories\([^)]*\)' |
        grep -Eq '\$\{CMAKE_CURRENT_SOURCE_DIR\}([>) ]|$)'; then
        roots+=("$folder")
    fi
done < <(find "$src" -name 'build*' -prune -o -name CMakeLists.txt -print | sort)
if [[ ${#roots[@]} -eq 0 ]]; then
    fault "no include root found below $src"
fi
for root in "${roots[@]}"; do
    layer_of "$root/x"
    if [[ $layer -lt 0 ]]; then
        fault "include root $root/ belongs to no layer: give its folder a rank in $(basename "$0")"
    fi
done

# Sets root to the include root holding path (relative to src), the longest; empty for none.
root_of() {
    local path=$1 best="" candidate
    for candidate in "${roots[@]}"; do
        if [[ $path == "$candidate"/* && ${#candidate} -gt ${#best} ]]; then
            best=$candidate
        fi
    done
    root=$best
}

# Every file of the layers.
files=()
for folder in "${layer_folders[@]}"; do
    [[ -d $src/$folder ]] || continue
    while IFS= read -r file; do
        files+=("${file#"$src"/}")
    done < <(find "$src/$folder" -name 'build*' -prune -o \( -name '*.h' -o -name '*.cpp' \) -print)
done
if [[ ${#files[@]} -gt 0 ]]; then
    mapfile -t files < <(printf '%s\n' "${files[@]}" | sort -u)
fi

# A header path that two include roots hold is ambiguous: which one is included depends on the order
# of the include directories.
declare -A holder
for file in "${files[@]}"; do
    [[ $file == *.h ]] || continue
    root_of "$file"
    [[ -n $root ]] || continue
    relative=${file#"$root"/}
    if [[ -n ${holder[$relative]:-} && ${holder[$relative]} != "$root" ]]; then
        fault "$relative is held by two include roots: ${holder[$relative]}/ and $root/"
    fi
    holder[$relative]=$root
done

# Sets target to the file (relative to src) that an include of name from file means; empty when it
# is none of the tree's (the standard library, cairo, Qt...).
resolve() {
    local file=$1 name=$2 near
    near=${file%/*}/$name
    target=""
    if [[ -f $src/$near ]]; then
        target=$near
    elif [[ -n ${holder[$name]:-} ]]; then
        target=${holder[$name]}/$name
    fi
}

# The names a header declares for a .cpp to define (classes, and free functions declared without a
# body: "class NAME", "NAME"), or a .cpp defines (the class of a member, or a free function outside
# an anonymous namespace). Only statements that start at the line's start count: members inside a
# class are indented.
names_of() {
    awk -v mode="$1" '
        function report(token,    parts, n) {
            gsub(/<[^<>]*>/, "", token)
            n = split(token, parts, "::")
            if (n > 1) {
                print "class " parts[1]
            } else if (token != "operator") {
                print token
            }
        }
        # Looks for the end of a pending statement in text: its first ";" or "{" once the
        # parentheses are closed.
        function scan(text,    i, c) {
            for (i = 1; i <= length(text); ++i) {
                c = substr(text, i, 1)
                if (c == "(") { ++depth }
                else if (c == ")") { --depth }
                else if (depth == 0 && (c == ";" || c == "{")) {
                    if ((mode == "declared") == (c == ";")) { report(pending) }
                    pending = ""
                    return
                }
            }
        }
        /^namespace *\{/ { anonymous = 1; next }
        anonymous && /^\} *\/\/ *namespace *$/ { anonymous = 0; next }
        pending != "" { scan($0); next }
        /^(class|struct|union) +[A-Za-z_][A-Za-z0-9_]*/ {
            if (mode == "declared" && $0 !~ /;[ \t]*$/) {
                name = $2
                sub(/[^A-Za-z0-9_].*/, "", name)
                print "class " name
            }
            next
        }
        /^[ \t#\/}{]/ || /^(template|using|typedef|static|namespace|enum|extern|public|private|protected|friend|inline|constexpr)[ :<]/ { next }
        mode == "defined" && anonymous { next }
        /\(/ {
            head = substr($0, 1, index($0, "(") - 1)
            if (match(head, /[A-Za-z_~][A-Za-z0-9_:<>~]*[ \t]*$/)) {
                pending = substr(head, RSTART, RLENGTH)
                sub(/[ \t]+$/, "", pending)
                depth = 0
                scan(substr($0, index($0, "(")))
            }
        }
    ' "$2"
}

includes=0
for file in "${files[@]}"; do
    layer_of "$file"
    own_layer=$layer
    own_rank=${layer_ranks[own_layer]}
    root_of "$file"
    own_root=$root
    defined=""
    while IFS= read -r name; do
        resolve "$file" "$name"
        [[ -n $target ]] || continue
        includes=$((includes + 1))
        layer_of "$target"
        target_layer=$layer
        [[ $target_layer -ge 0 ]] || continue
        if [[ ${layer_ranks[target_layer]} -gt $own_rank ]]; then
            fault "$file (${layer_names[own_layer]}) includes $name of a higher layer" \
                "(${layer_names[target_layer]}, $target)"
        fi
        root_of "$target"
        target_root=$root
        if [[ $file == *.cpp && -n $target_root && $target_root != "$own_root" ]]; then
            if [[ -z $defined ]]; then
                defined=$(names_of defined "$src/$file" | sort -u)
                defined=${defined:-none}
            fi
            shared=$(comm -12 <(echo "$defined") <(names_of declared "$src/$target" | sort -u) | head -3 | tr '\n' ' ')
            if [[ -n $shared ]]; then
                fault "$target (include root $target_root/) is implemented by $file" \
                    "(folder ${own_root:-$(dirname "$file")}/): ${shared% }"
            fi
        fi
    done < <(sed -n -E 's/^[ \t]*#[ \t]*include[ \t]*"([^"]+)".*/\1/p; s/^[ \t]*#[ \t]*include[ \t]*<(qj_divo\/[^>]+)>.*/\1/p' \
        "$src/$file")
done

if [[ ${#files[@]} -eq 0 || $includes -eq 0 ]]; then
    fault "nothing to check below $src: ${#files[@]} files, $includes includes of the tree's own headers"
fi
if [[ $faults -gt 0 ]]; then
    echo "$faults layering faults"
    exit 1
fi
echo "layers hold: ${#files[@]} files, $includes includes of the tree's own headers, ${#roots[@]} include roots"
