# Debian packages the project needs, and a function that installs those that are missing.
# Sourced by run.sh, test.sh and packaging/build-deb.sh.

# libqt6opengl6-dev: Qt Charts' CMake package needs it, and qt6-charts-dev does not bring it.
# nlohmann-json3-dev reads and writes the measuring point files, libcsv-dev the batch's CSV.
RUN_PACKAGES=(cmake make g++ qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core fonts-liberation2 nlohmann-json3-dev libcsv-dev)
TEST_PACKAGES=("${RUN_PACKAGES[@]}" libgtest-dev libgmock-dev clang clang-format libclang-rt-14-dev locales desktop-file-utils poppler-utils appstream)
DEB_PACKAGES=("${RUN_PACKAGES[@]}" dpkg-dev file lintian)

ensure_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing missing packages: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
}
