#!/usr/bin/env bash
# scripts/check-layers and the build's own check of the folders' uses lines, on small
# copies of the tree made from the real uses lines and README. The clean copies pass; each
# planted include, link or disagreement fails with a message that names it.
#   CheckLayersTest.sh <source dir> <cmake program>
set -uo pipefail
source_dir=$1
cmake=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/check-layers.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The folders with a uses line, as the build and the check find them.
folders=()
for file in "$source_dir"/*/CMakeLists.txt; do
  if grep -q '^trevka_folder(' "$file"; then
    folder=${file%/CMakeLists.txt}
    folders+=("${folder##*/}")
  fi
done
((${#folders[@]} > 0)) || { echo "no folder of $source_dir has a uses line"; exit 1; }

# --- scripts/check-layers ------------------------------------------------------------

# Every CMakeLists.txt of the folders, the README and the check itself, in a git tree,
# with stand-in headers: a header in each of platform/, link/ and scene/, the SDK's public
# header and one of its inner ones. Every file but those a case plants is committed.
tree=$work/tree
mkdir -p "$tree/scripts" "$tree/platform" "$tree/link" "$tree/scene" "$tree/sdk/include" "$tree/sdk/src"
cp "$source_dir/scripts/check-layers" "$tree/scripts/"
cp "$source_dir/README.md" "$tree/"
for folder in "${folders[@]}"; do
  (cd "$source_dir" && find "$folder" -name CMakeLists.txt) | while read -r file; do
    mkdir -p "$tree/${file%/*}"
    cp "$source_dir/$file" "$tree/$file"
  done
done
touch "$tree/platform/PlatformThing.h" "$tree/link/LinkThing.h" "$tree/scene/SceneThing.h" \
      "$tree/sdk/include/SdkApi.h" "$tree/sdk/src/SdkInside.h"
# Includes the lists allow: the program's shell uses all of these, of the SDK its header.
printf '#include "SceneThing.h"\n#include <LinkThing.h>\n#include "SdkApi.h"\n#include <QString>\n' \
  > "$tree/app/Allowed.cpp"
printf '#include "PlatformThing.h"\n#include "../platform/PlatformThing.h"\n' > "$tree/link/Allowed.cpp"
printf '#include "SdkInside.h"\n#include "../include/SdkApi.h"\n' > "$tree/sdk/src/Allowed.cpp"
git -C "$tree" init -q
git -C "$tree" add -A
git -C "$tree" -c user.name=test -c user.email=test@localhost commit -qm clean

target_of() { # <folder>: the first library its CMakeLists.txt defines
  sed -n 's/^add_library(\([A-Za-z0-9_]*\).*/\1/p' "$tree/$1/CMakeLists.txt" | head -n1
}
downloads_target=$(target_of downloads)
scene_target=$(target_of scene)

check() { # runs the check in the tree, leaving its output in $output
  output=$("$tree/scripts/check-layers" 2>&1)
}

reset_tree() {
  git -C "$tree" reset -q --hard
  git -C "$tree" clean -qfd
}

# expect_fault <case> <expected message part> <plant command...>: plants (and, but for
# the untracked case, adds to git), checks, and undoes.
expect_fault() {
  local name=$1 expected=$2
  shift 2
  "$@"
  [[ $name == *"not added"* ]] || git -C "$tree" add -A
  echo "--- $name"
  if check; then
    fail "$name: the check passed"
  elif [[ $output != *"$expected"* ]]; then
    fail "$name: no message with: $expected"
  fi
  echo "$output"
  reset_tree
}

plant() { # <file> <line>
  mkdir -p "$(dirname "$tree/$1")"
  printf '%s\n' "$2" >>"$tree/$1"
}

echo "--- the clean tree"
if check; then echo "$output"; else fail "the clean tree: $output"; fi

expect_fault "an include in angle brackets" \
  'downloads/Angle.cpp:1: includes <SceneThing.h> (scene/SceneThing.h), but downloads/ may use only' \
  plant downloads/Angle.cpp '#include <SceneThing.h>'
expect_fault "a file not added to git" \
  'link/NotAdded.cpp:2: includes "SceneThing.h" (scene/SceneThing.h), but link/ may use only' \
  plant link/NotAdded.cpp $'#include "PlatformThing.h"\n#include "SceneThing.h"'
for extension in c cc cpp cxx h hh hpp hxx; do
  expect_fault "a .$extension file" \
    "platform/sensors/Planted.$extension:1: includes \"LinkThing.h\" (link/LinkThing.h), but platform/ may use nothing of the other folders" \
    plant "platform/sensors/Planted.$extension" '#include "LinkThing.h"'
done
expect_fault "an include by a path up out of the folder" \
  'downloads/Up.cpp:1: includes "../scene/SceneThing.h" (scene/SceneThing.h), but downloads/ may use only' \
  plant downloads/Up.cpp '#include "../scene/SceneThing.h"'
expect_fault "a layer folder including the SDK's internals" \
  'app/Inside.cpp:1: includes "SdkInside.h" (sdk/src/SdkInside.h), but of sdk/ other folders may include only sdk/include/' \
  plant app/Inside.cpp '#include "SdkInside.h"'
expect_fault "a layer folder including the SDK's internals by their path" \
  'app/Inside.cpp:1: includes <src/SdkInside.h> (sdk/src/SdkInside.h), but of sdk/ other folders may include only sdk/include/' \
  plant app/Inside.cpp '#include <src/SdkInside.h>'
expect_fault "a folder that may not use the SDK including its header" \
  'link/Api.cpp:1: includes "SdkApi.h" (sdk/include/SdkApi.h), but link/ may use only' \
  plant link/Api.cpp '#include "SdkApi.h"'
expect_fault "the SDK including a layer folder" \
  'sdk/src/Up.cpp:1: includes "PlatformThing.h" (platform/PlatformThing.h), but sdk/ may use nothing of the other folders' \
  plant sdk/src/Up.cpp '#include "PlatformThing.h"'
expect_fault "downloads/ including scene/" \
  'downloads/Scene.cpp:1: includes "SceneThing.h" (scene/SceneThing.h), but downloads/ may use only' \
  plant downloads/Scene.cpp '#include "SceneThing.h"'
expect_fault "a target_link_libraries that runs upward" \
  "$downloads_target links $scene_target of scene/, but downloads/ may use only" \
  plant downloads/CMakeLists.txt "target_link_libraries($downloads_target PRIVATE $scene_target)"
expect_fault "an upward link in a generator expression" \
  "$downloads_target links $scene_target of scene/, but downloads/ may use only" \
  plant downloads/CMakeLists.txt "target_link_libraries($downloads_target
  PUBLIC \$<LINK_ONLY:$scene_target>)"

split_uses_line() { sed -i '1s/(USES/(\n  USES/' "$tree/link/CMakeLists.txt"; }
expect_fault "a uses line over two lines" \
  'link/CMakeLists.txt: the trevka_folder(...) line must stand whole on one line' split_uses_line

readme_says_scene() { # the README's line of downloads/ names scene/ too
  awk '/^- `downloads\/`/ { item = 1 } /^- `/ && !/^- `downloads\/`/ { item = 0 }
       item && !done && sub(/Uses /, "Uses `scene/`, ") { done = 1 } { print }' \
    "$tree/README.md" >"$tree/README.new" && mv "$tree/README.new" "$tree/README.md"
}
expect_fault "a README that says more than the uses line" \
  'README.md: the Layout line of downloads/ differs from downloads/CMakeLists.txt; it says scene/ too' \
  readme_says_scene

# --- the build -------------------------------------------------------------------------

# A project of one small library per folder, each with the real uses line and linking a
# library of every folder it uses; each checks that those are there already.
project=$work/project
mkdir -p "$project/cmake"
cp "$source_dir/cmake/TrevkaFolders.cmake" "$project/cmake/"
cat >"$project/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.18)
project(folders C)
include(cmake/TrevkaFolders.cmake)
trevka_add_folders()
trevka_check_folder_links()
EOF
for folder in "${folders[@]}"; do
  mkdir -p "$project/$folder"
  line=$(grep -m1 '^trevka_folder(' "$source_dir/$folder/CMakeLists.txt")
  words=${line#trevka_folder(}
  words=${words%%)*}
  uses=()
  for word in ${words#USES}; do
    [[ $word == PUBLIC_HEADERS ]] && break
    uses+=("$word")
  done
  : >"$project/$folder/$folder.c"
  {
    echo "$line"
    for used in "${uses[@]}"; do
      echo "if(NOT TARGET lib_$used)"
      echo "  message(FATAL_ERROR \"$folder/ was added before $used/, which it uses\")"
      echo "endif()"
    done
    echo "add_library(lib_$folder STATIC $folder.c)"
    for used in "${uses[@]}"; do echo "target_link_libraries(lib_$folder PRIVATE lib_$used)"; done
  } >"$project/$folder/CMakeLists.txt"
done
cp -r "$project" "$work/clean-project"

configure() {
  output=$("$cmake" -S "$project" -B "$work/build" 2>&1)
}

# expect_refusal <case> <expected message part> <plant command...>
expect_refusal() {
  local name=$1 expected=$2
  shift 2
  "$@"
  echo "--- the build: $name"
  if configure; then
    fail "the build: $name: configured"
  elif [[ $(tr -s ' \n' ' ' <<<"$output") != *"$expected"* ]]; then
    fail "the build: $name: no message with: $expected"
  fi
  grep -A4 'CMake Error' <<<"$output"
  rm -rf "$project"
  cp -r "$work/clean-project" "$project"
}

echo "--- the build: the clean project"
if configure; then echo "configured"; else fail "the build: the clean project: $output"; fi

add_to() { echo "$2" >>"$project/$1/CMakeLists.txt"; }
expect_refusal "a target_link_libraries that runs upward" \
  'downloads/: lib_downloads links lib_scene of scene/, but downloads/ may use only' \
  add_to downloads 'target_link_libraries(lib_downloads PRIVATE lib_scene)'
expect_refusal "an upward link in a generator expression" \
  'downloads/: lib_downloads links lib_scene of scene/, but downloads/ may use only' \
  add_to downloads 'target_link_libraries(lib_downloads INTERFACE $<LINK_ONLY:lib_scene>)'
expect_refusal "the SDK linking a layer folder" \
  'sdk/: lib_sdk links lib_platform of platform/, but sdk/ may use nothing of the other folders' \
  add_to sdk 'target_link_libraries(lib_sdk PUBLIC lib_platform)'
link_uses_scene() { sed -i '1s/(USES/(USES scene/' "$project/link/CMakeLists.txt"; }
expect_refusal "uses lines that run in a circle" \
  'The uses lines of link/, scene/ run in a circle: no folder may use one above it' link_uses_scene
split_line() { sed -i '1s/(USES/(\n  USES/' "$project/link/CMakeLists.txt"; }
expect_refusal "a uses line over two lines" \
  'link/CMakeLists.txt: the trevka_folder(...) line must stand whole on one line' split_line

if ((failures)); then
  echo "$failures case(s) failed"
  exit 1
fi
echo "every planted case failed the checks, and the clean copies passed"
