#!/usr/bin/env bash
# Installs what the build and the tests need, only when something is missing,
# so a second run on a ready machine installs nothing.
set -euo pipefail

# Liberation Sans, the interface font, lacks the ⁰ ⁻ ₕ ₙ ₚ ≙ of the texts, which Qt then takes from a
# fallback font. DejaVu Sans has them all. It is named because fontconfig is content with any one
# font (Liberation alone satisfies it), and a machine without DejaVu draws them in whatever it has.
# qt6-translations-l10n puts Qt's own dialogs (the save dialog, the message boxes' buttons) in
# French with the interface.
packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-liberation2 fonts-dejavu-core fontconfig
  qpdf poppler-utils
  locales
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The locale test needs a French locale whose decimal separator is a comma.
if ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$'; then
  echo "Generating the fr_FR.UTF-8 locale"
  "${sudo_cmd[@]}" sed -i 's/^# *\(fr_FR\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^fr_FR.UTF-8 UTF-8' /etc/locale.gen || echo 'fr_FR.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
