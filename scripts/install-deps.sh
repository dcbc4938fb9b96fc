#!/usr/bin/env bash
# Installs, from Debian's packages, what building and testing the program needs.
# Quiet and quick when everything is present; uses sudo when not run as root.
set -euo pipefail

packages=(g++ cmake ninja-build make libgtest-dev qt6-base-dev fonts-noto-cjk xvfb xauth)
# The typesetting checks of the tests need TeX and skip without it; installed only when
# asked for: scripts/install-deps.sh --tex
if [ "${1:-}" = "--tex" ]; then
  packages+=(texlive-xetex texlive-lang-chinese texlive-plain-generic)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
