#!/usr/bin/env bash
# Refreshes translations/korvani_{en,es,it,fr}.ts from the tr() texts under src/.
# German is the source language. New texts arrive unfinished; fill them in with Qt Linguist
# (or by editing the .ts files) and commit them with the window that added them.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-}
if [[ -z "$LUPDATE" ]]; then
  for candidate in /usr/lib/qt6/bin/lupdate lupdate6 lupdate-qt6 lupdate; do
    if command -v "$candidate" >/dev/null 2>&1; then LUPDATE=$candidate; break; fi
  done
fi
[[ -n "$LUPDATE" ]] || { echo "lupdate not found (package qt6-l10n-tools)" >&2; exit 1; }
for lang in en es it fr; do
  "$LUPDATE" -silent -locations none -no-obsolete -source-language de_DE -target-language "$lang" \
    src -ts "translations/korvani_$lang.ts"
done
# Texts still waiting for a translation, per file.
grep -c 'type="unfinished"' translations/korvani_*.ts || true
