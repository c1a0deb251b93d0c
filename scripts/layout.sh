#!/bin/sh
# Lays out the program folder from a build: CMake's install step into PROGRAM_DIR.
# Usage: layout.sh BUILD_DIR PROGRAM_DIR
# The install puts the new files into PROGRAM_DIR/.quorvane-layout and renames them into
# place at its end (scripts/layout.cmake). When it fails before that, for example on a full
# disk, the files it staged are removed here, so the folder is left as it was.
set -u
build=$1
dest=$2
case $dest in
  /*) ;;
  *) dest=$(pwd)/$dest ;;
esac
cmake --install "$build" --prefix "$dest" && exit 0
stage=$dest/.quorvane-layout
for name in Quorvane Guida.pdf unins000.dll; do
  rm -f "$stage/$name" 2>/dev/null
done
rmdir "$stage" 2>/dev/null
echo "Quorvane: the program folder $dest was not laid out." >&2
exit 1
