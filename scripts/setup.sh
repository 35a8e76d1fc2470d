#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the windowed game need.
# Idempotent: asks dpkg which packages are missing and touches apt only for those.
set -euo pipefail

packages=(
    g++ cmake make pkgconf python3
    libbullet-dev librecast-dev libsdl2-dev libimgui-dev libstb-dev nlohmann-json3-dev
    libgtest-dev libgmock-dev libbenchmark-dev libglm-dev libcli11-dev
    libgl-dev libopengl-dev libegl-dev libgl1-mesa-dri libglx-mesa0 libegl-mesa0
    xvfb xauth fonts-dejavu-core fonts-wqy-microhei
    clang-14 libclang-rt-14-dev llvm-14
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

echo "setup: installing ${missing[*]}"
run_as_root=()
if [[ $(id -u) -ne 0 ]]; then
    run_as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${run_as_root[@]}" apt-get update
"${run_as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
