# Sourced by ./play web and the browser test: installs what is missing (emscripten is
# in debian-packages.txt) and builds the page into build-web/ (JUICESTAND_WEB_DIR).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WEB_DIR="${JUICESTAND_WEB_DIR:-$ROOT/build-web}"
WEB_CMAKE_DIR="$WEB_DIR/.cmake"

if ! command -v emcmake >/dev/null 2>&1; then
  echo "==> Installing Debian packages: emscripten"
  sudo=()
  [[ "$(id -u)" != 0 ]] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends emscripten
fi
# Debian's emscripten runs its tools with node and needs Debian's node modules.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

# nlohmann-json is header-only: the build sees it through a folder of its own.
mkdir -p "$WEB_CMAKE_DIR/include"
ln -sfn /usr/include/nlohmann "$WEB_CMAKE_DIR/include/nlohmann"

if [[ ! -f "$WEB_CMAKE_DIR/CMakeCache.txt" ]]; then
  echo "==> Configuring the web build into $WEB_DIR"
  generator=()
  command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
  emcmake cmake -S "$ROOT/app/web" -B "$WEB_CMAKE_DIR" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DJUICESTAND_WEB_HEADERS="$WEB_CMAKE_DIR/include" -DJUICESTAND_WEB_OUT="$WEB_DIR" >/dev/null
fi
echo "==> Building the web page into $WEB_DIR"
cmake --build "$WEB_CMAKE_DIR" --parallel "${JUICESTAND_JOBS:-$(nproc)}"
