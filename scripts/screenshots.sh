#!/usr/bin/env bash
# Takes the screenshots of the login pages, the home page, a land book's evaluation, its report, its measurement picture, its statement, its maps, its record pages, its signed card and stored-version check, a strata-title book's evaluation and unit map, a mortgage book's evaluation and signed card, a measurement document's picture and a floor plan's picture and draft under a virtual X display,
# against the stand-in service, into docs/ (or the folder given as $1).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(cd "${1:-$root/docs}" 2>/dev/null && pwd || { mkdir -p "${1:-$root/docs}"; cd "${1:-$root/docs}" && pwd; })
bash "$root/scripts/build.sh" "$root/build"
LUMORA_SCREENSHOT_DIR=$out QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
  "$root/build/tests/test_session_ui" --gtest_filter='Screenshots.*'
# The walks (from the login, by keys and clicks) run after the program's other screenshot tests,
# so the pictures they share are the walks' own.
LUMORA_SCREENSHOT_DIR=$out QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
  "$root/build/tests/test_checks_landbook" --gtest_filter='*.Screenshot*:*Walks.*'
LUMORA_SCREENSHOT_DIR=$out QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
  "$root/build/tests/test_checks_stored" --gtest_filter='*.Screenshot*'
LUMORA_SCREENSHOT_DIR=$out QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
  "$root/build/tests/test_checks_strata" --gtest_filter='*.Screenshot*:*Walks.*'
LUMORA_SCREENSHOT_DIR=$out QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
  "$root/build/tests/test_checks_mortgage" --gtest_filter='MortgageWalks.*'
LUMORA_SCREENSHOT_DIR=$out QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
  "$root/build/tests/test_checks_survey" \
  --gtest_filter='SurveyWalks.VerifiedDocumentGoesThroughItsDraftToSelesai:SurveyWalks.FloorPlanGoesThroughLanjutToSelesai'
# The first page of the validation report the land-book walk was given, as the service made it.
pdftoppm -f 1 -l 1 -r 80 -png -singlefile "$out/landbook-report.pdf" "$out/landbook-report"
rm -f "$out/landbook-report.pdf"
for f in login otp-agreement home landbook-evaluation landbook-statement landbook-parcel-map landbook-map-preview landbook-map-preview-printed record-opening record-ganti-nama landbook-stored-check strata-evaluation strata-unit-map mortgage-evaluation mortgage-signed landbook-report landbook-picture landbook-signed survey-picture floorplan-picture floorplan-draft; do
  convert "$out/$f.png" -resize "960x>" -strip +dither -colors 256 "PNG8:$out/$f.png"
done
echo "screenshots in $out"
