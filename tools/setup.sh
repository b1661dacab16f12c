# What ./play and ./check share. Source it from the top of the project.

# install_packages SECTION...: installs what is missing from those sections of packages.txt.
install_packages() {
  local wanted missing=() package as_root=()
  wanted=$(awk -v sections="$*" '
    /^\[/ { chosen = index(" " sections " ", " " substr($1, 2, length($1) - 2) " "); next }
    chosen && !/^#/' packages.txt)

  if ! command -v apt-get >/dev/null; then
    echo "This system has no apt. If the build fails, install its equivalents of:" $wanted
    return
  fi
  for package in $wanted; do
    [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing these packages: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  # One unreachable source need not stop the installation.
  "${as_root[@]}" apt-get -qq update || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [CMAKE_OPTION...] [-- TARGET...]
build() {
  local preset=$1 options=()
  shift
  while (($#)) && [[ $1 != -- ]]; do
    options+=("$1")
    shift
  done
  cmake --preset "$preset" --log-level=WARNING "${options[@]}" >/dev/null
  cmake --build --preset "$preset" "$@"
}
