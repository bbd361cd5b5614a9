# Shared by ./play and ./check, which source it from the project's folder.

# install_packages SECTION...: installs what is missing from those sections of packages.txt.
install_packages() {
  local section package missing=() as_root=()
  for section in "$@"; do
    for package in $(awk -v wanted="[$section]" '/^\[/ { on = $0 == wanted; next } on && /^[^#]/' packages.txt); do
      [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER TESTS TARGET...: TESTS is ON or OFF. A folder that has the tests keeps them.
build() {
  local preset=$1 folder=$2 tests=$3
  shift 3
  if [ ! -f "$folder/build.ninja" ] || { [ "$tests" = ON ] && ! grep -q '^NIMBRA_TESTS:BOOL=ON' "$folder/CMakeCache.txt"; }; then
    cmake --preset "$preset" -DNIMBRA_TESTS="$tests" --log-level=WARNING
  fi
  cmake --build "$folder" --target "$@"
}
