# Shared by the scripts: where the source is, how many jobs, and ccache set-up.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
# CI builds in a fresh folder: a base dir lets ccache reuse objects across clones.
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1

configure_and_build() { # <build dir> <target> [cmake args...]
  local dir=$1 target=$2
  shift 2
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --target "$target" -j "$jobs"
}
