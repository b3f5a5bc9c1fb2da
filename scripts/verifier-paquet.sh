#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder, as `make package` does, and
# fails on any lintian error or warning, or when a file the package must carry
# is missing. Usage: scripts/verifier-paquet.sh BUILD_FOLDER
set -euo pipefail

build=$(cd "${1:?usage: $0 BUILD_FOLDER}" && pwd)
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT

# A folder of its own, so that a test run never mixes with `make package`.
if ! cpack --config "$build/CPackConfig.cmake" -B "$dossier" >"$dossier/cpack.log" 2>&1; then
    cat "$dossier/cpack.log"
    exit 1
fi
paquet=$(ls "$dossier"/*.deb)
echo "package: $(basename "$paquet")"

echec=0
dpkg-deb -c "$paquet" | awk '{print $6}' | sed 's|^\./|/|' >"$dossier/contenu"
for f in /usr/bin/valdorne /usr/bin/valdorne-cli \
    /usr/share/man/man1/valdorne.1.gz /usr/share/man/man1/valdorne-cli.1.gz \
    /usr/share/doc/valdorne/copyright /usr/share/doc/valdorne/changelog.gz \
    /usr/share/doc/valdorne/README.md /usr/share/doc/valdorne/docs/README.md \
    /usr/share/doc/valdorne/docs/images/fenetre_principale.png \
    /usr/share/applications/org.valdorne.Valdorne.desktop \
    /usr/share/metainfo/org.valdorne.Valdorne.metainfo.xml \
    /usr/share/mime/packages/org.valdorne.Valdorne.xml \
    /usr/share/icons/hicolor/scalable/apps/valdorne.svg \
    /usr/lib/udev/rules.d/60-valdorne-parport.rules \
    /usr/lib/udev/rules.d/60-valdorne-ch341a.rules \
    /usr/share/bash-completion/completions/valdorne-cli; do
    if ! grep -qxF "$f" "$dossier/contenu"; then
        echo "missing from the package: $f"
        echec=1
    fi
done

# Errors and warnings fail; information tags are shown only.
lintian --display-info "$paquet" >"$dossier/lintian.log" 2>&1 || true
cat "$dossier/lintian.log"
if grep -qE '^[EW]: ' "$dossier/lintian.log"; then
    echec=1
fi
exit $echec
