# Shared set-up for ./run and ./test: installs missing Debian packages.
# Sourced, not run. clang and libclang-rt-14-dev build the fuzz target;
# llvm brings llvm-symbolizer, which turns sanitizer reports into source lines.
PETRISSO_PACKAGES=(
  g++ cmake make pkgconf
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev llvm
  desktop-file-utils shared-mime-info poppler-utils
)

petrisso_install_packages() {
  local missing=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

petrisso_jobs() {
  nproc 2>/dev/null || echo 2
}
