#!/usr/bin/env bash
# Validates the AppStream file without the network; any error or warning fails it. The project
# has no homepage to give (the file says why), which AppStream 1.0 warns about: that warning alone
# is lowered to a note, by a validator that knows it (0.16 does not, and does not warn).
#   validate_appstream.sh APPSTREAMCLI FILE
set -euo pipefail
appstreamcli=$1 file=$2
version=$("$appstreamcli" --version | sed -n 's/^AppStream version: *//p')
options=(--no-net)
if dpkg --compare-versions "$version" ge 1.0; then
    options+=(--override=url-homepage-missing=info)
fi
"$appstreamcli" validate "${options[@]}" "$file"
