#!/usr/bin/env bash
# Installs, from Debian's packages, what the program and its tests need. It needs only
# bash and apt, so that it can be the first command on a fresh Debian or Ubuntu.
#
#   scripts/install-deps.sh        the program: make, g++, cmake, ninja, Qt 6, a CJK font
#   scripts/install-deps.sh test   the program and its tests: also GoogleTest, TeX
#                                  (xelatex, ctex) for the typesetting checks and
#                                  poppler-utils (pdftotext), which reads a PDF back
#   scripts/install-deps.sh tex    TeX alone, for scripts/typeset-book
#
# Quiet and quick when everything is present. As root it installs with apt-get, else
# through sudo; a user who has neither is told in one sentence what to install, and
# nothing is done.
set -euo pipefail

program=(make g++ cmake ninja-build qt6-base-dev fonts-noto-cjk)
tex=(texlive-xetex texlive-lang-chinese texlive-plain-generic)
case "${1:-}" in
  "") packages=("${program[@]}") ;;
  test) packages=("${program[@]}" libgtest-dev "${tex[@]}" poppler-utils) ;;
  tex) packages=("${tex[@]}") ;;
  *)
    echo "usage: scripts/install-deps.sh [test|tex]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2> /dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo > /dev/null 2>&1; then
    echo "Missing Debian packages, which only root can install (there is no sudo here): as root, run apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
echo "Reading Debian's package lists (apt-get update)"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq

# apt's progress, a line as each step begins, as the build prints its own: each file
# as it is downloaded, each package as it is unpacked and as it is configured, with
# apt's figure of the whole ("[ 42%] Unpacking libqt6core6 (amd64)"). apt writes its
# progress (APT::Status-Fd) on the error stream, the one that sudo passes on, and its
# warnings and errors there too, which are shown as they are; its long lists of
# packages are kept aside, and shown only where the install fails. debconf's notice that
# it delays the packages' questions, since apt-utils is not installed, is left out: an
# install without questions has none to ask. TeX's set-up makes its formats and font
# maps after its last package, a minute or more without a line of apt's; it is said
# before it begins.
progress() {
  local line kind percent what last="" tex_said=""
  while IFS= read -r line; do
    case "$line" in
      dlstatus:* | pmstatus:*)
        IFS=: read -r kind _ percent what <<< "$line"
        percent=${percent%%.*}
        case "$what" in
          "$last" | Preparing* | Installing* | Installed* | "Running dpkg") continue ;;
        esac
        last=$what
        printf '[%3d%%] %s\n' "$percent" "$what"
        if [ -z "$tex_said" ] && [[ "$what" == "Running post-installation trigger tex-common"* ]]; then
          tex_said=1
          echo "       TeX makes its formats and font maps now: a minute or two without a new line"
        fi
        ;;
      "debconf: delaying package configuration, since apt-utils is not installed") ;;
      *) printf '%s\n' "$line" ;;
    esac
  done
}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  -o APT::Status-Fd=2 "${missing[@]}" 2>&1 > "$log" | progress; then
  cat "$log" >&2
  exit 1
fi
