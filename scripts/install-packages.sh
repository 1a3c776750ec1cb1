#!/usr/bin/env bash
# Installs the Debian packages that are missing: those that the library needs, and those of each group named.
#
#   scripts/install-packages.sh [test] [reference] [benchmark] [ci]
set -euo pipefail

packages=(g++ cmake make ninja-build
    libboost-filesystem-dev liblog4cplus-dev libssl-dev libxalan-c-dev libxerces-c-dev zlib1g-dev)
for group in "$@"; do
    case $group in
    test) packages+=(libgtest-dev libgmock-dev) ;;
    benchmark) packages+=(libgtest-dev libgmock-dev libbenchmark-dev) ;;
    reference) packages+=(libxml2-utils ffmpeg) ;;
    ci) packages+=(git clang clang-format clang-tidy libclang-rt-dev pkg-config) ;;
    *) echo "Unknown group of packages: $group" >&2 && exit 2 ;;
    esac
done

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so the equivalents of these packages must be there already: ${packages[*]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

echo "Installing missing packages: ${missing[*]}"
asRoot=()
((EUID == 0)) || asRoot=(sudo)
"${asRoot[@]}" apt-get update -qq
"${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
