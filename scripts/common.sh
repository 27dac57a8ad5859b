# Shared by the scripts: where the source is, how many jobs, and ccache set-up.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# TREVKA_JOBS caps the build and test jobs on a machine shared with other work.
jobs=${TREVKA_JOBS:-$(nproc 2>/dev/null || echo 2)}
# CI builds in a fresh folder: a base dir lets ccache reuse objects across clones.
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1

configure_and_build() { # <build dir> <target> [cmake args...]
  local dir=$1 target=$2
  shift 2
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --target "$target" -j "$jobs"
}

# The sanitizers' options and suppressions that CTest gives every test
# (cmake/TrevkaTargets.cmake), for programs run outside CTest.
export_test_sanitizer_options() {
  local supp="$root/tests/sanitizers"
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0:intercept_tls_get_addr=0}"
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$supp/lsan.supp:print_suppressions=0}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp}"
}
