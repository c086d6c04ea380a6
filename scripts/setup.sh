# Sourced by ./play, ./test, bench/run and .ci/run: installs missing Debian packages,
# then configures and builds into build/. Set JUICESTAND_BUILD_DIR to build elsewhere.
# A script that needs only some programs sets the array JUICESTAND_BUILD_ONLY to their
# targets before sourcing (./play builds just the game); otherwise everything is built.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${JUICESTAND_BUILD_DIR:-$ROOT/build}"

install_missing_packages() {
  local wanted missing=()
  while read -r wanted; do
    [[ -z "$wanted" || "$wanted" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$wanted" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$wanted")
    fi
  done < "$ROOT/scripts/debian-packages.txt"
  if ((${#missing[@]} == 0)); then
    return 0
  fi
  echo "==> Installing Debian packages: ${missing[*]}"
  local sudo=()
  if [[ "$(id -u)" != 0 ]]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_project() {
  local generator=()
  if command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
  fi
  # clang++ by default: g++ 12 has a coroutine bug that destroys a lambda temporary
  # capturing non-trivial values twice when it is written inside a co_await
  # expression (engine/routines/Waits.h has the rule that avoids it).
  local compiler="${CXX:-clang++}"
  if [[ -f "$BUILD_DIR/CMakeCache.txt" ]] &&
     ! grep -q "^CMAKE_CXX_COMPILER:.*$(basename "$compiler")\$" "$BUILD_DIR/CMakeCache.txt"; then
    echo "==> $BUILD_DIR was configured with another compiler; configuring it afresh"
    rm -rf "$BUILD_DIR/CMakeCache.txt" "$BUILD_DIR/CMakeFiles"
  fi
  if [[ ! -f "$BUILD_DIR/CMakeCache.txt" ]]; then
    echo "==> Configuring into $BUILD_DIR with $compiler"
    # JUICESTAND_CMAKE_ARGS adds options, e.g. the sanitizer build of .ci/run.
    # shellcheck disable=SC2086
    cmake -S "$ROOT" -B "$BUILD_DIR" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER="$compiler" ${JUICESTAND_CMAKE_ARGS:-} >/dev/null
  fi
  if [[ -n "${JUICESTAND_BUILD_ONLY[*]:-}" ]]; then
    echo "==> Building ${JUICESTAND_BUILD_ONLY[*]} into $BUILD_DIR"
    cmake --build "$BUILD_DIR" --parallel "${JUICESTAND_JOBS:-$(nproc)}" --target "${JUICESTAND_BUILD_ONLY[@]}"
  else
    echo "==> Building into $BUILD_DIR"
    cmake --build "$BUILD_DIR" --parallel "${JUICESTAND_JOBS:-$(nproc)}"
  fi
}

install_missing_packages
build_project
