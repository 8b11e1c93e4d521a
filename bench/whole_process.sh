#!/usr/bin/env bash
# Whole-process timings on a generated 20-year user file, each beside its baseline in the same
# run (not run by the tests):
#   - kestrova-cli export FILE intake-avg beside the sqlcipher shell averaging the same daily
#     totals from the rows, and beside the open peer NUT analysing the same 20 years of meals
#     when NUT_DB is given;
#   - the same average over the last 7, 30 and 365 days (--from, --to), beside the shell over
#     those days and NUT over their meals (21, 90 and 1095 meals);
#   - kestrova-cli export FILE intake-daily beside the shell writing the same daily sums to a file;
#   - kestrova-cli export FILE intake-all beside the sqlcipher shell writing the same rows to a
#     file, with the peak memory of each.
# Times come from hyperfine when it is installed, else from /usr/bin/time over RUNS runs.
#
#   bench/whole_process.sh [BUILD_DIR]        (default: build)
#
# NUT is Debian's nutsqlite, installed for this comparison only, with sqlite3. NUT_DB is a copy
# of the database NUT keeps (nut.db) after `update-nut` and a first start of `nut` (under
# xvfb-run) in a folder holding the USDA SR28 files of ../shared/data/usda-sr28, which loads
# them. The script fills its meals from the generated history (bench/nut_meals.py: three meals
# a day, each food by its USDA number and grams) and times NUT's analysis of all of them, which
# it runs when the number of meals to analyse is set: the same daily averages (2305 kcal, for
# one) that kestrova-cli writes.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="$(cd "${1:-$root/build}" && pwd)/bin"
cli="$bin/kestrova-cli"
runs="${RUNS:-10}"
work="$(mktemp -d)"
chmod 700 "$work"
trap 'rm -rf "$work"' EXIT

key="${KESTROVA_DB_KEY:-$(sed -n 's/^DatabaseKey=//p' "$bin/kestrova.conf")}"
[ -n "$key" ] || { echo "no database key" >&2; exit 1; }
# The key reaches the shell through a private file, never a command line.
keyed() {
    local sql="$work/$1.sql"
    { printf "PRAGMA key = '%s';\n" "${key//\'/\'\'}"; cat; } > "$sql"
    chmod 600 "$sql"
    echo "$sql"
}

"$cli" create-user "$work" Bench > /dev/null
"$cli" generate-history "$work/Bench.kvu" --years 20 --end 2026-12-01

columns="Kcal, Carb_g, Prot_g, Fat_g, Fiber_g, Sugar_g, Water_g, SatFat_g, MonoUnsatFat_g, PolyUnsatFat_g, Chol_mg,
 EPA_g, DHA_g, AA_g, LA_g, ALA_g, VitAIU_IU, VitA_mcg, VitC_mg, VitE_mcg, Thiamin_mg, Riboflavin_mg, Niacin_mg,
 VitB6_mg, VitK_mcg, VitD_mcg, Folate_mcg, VitB12_mcg, PantoAcid_mg, ACarot_mcg, BCarot_mcg, BCrypto_mcg,
 Lycopene_mcg, LutZea_mcg, Sodium_mg, Calcium_mg, Phosphorus_mg, Magnesium_mg, Potassium_mg, Iron_mg, Zinc_mg,
 Copper_mg, Selenium_mcg, Manganese_mg, GL_g"
sums="$(echo "$columns" | tr -d '\n' | sed 's/\([A-Za-z0-9_]\+\)/SUM(\1) AS \1/g')"
avgs="$(echo "$columns" | tr -d '\n' | sed 's/\([A-Za-z0-9_]\+\)/AVG(\1)/g')"
average_sql="$(keyed average <<EOF
.output /dev/null
SELECT $avgs FROM (SELECT LoginDate, $sums FROM UserIntakeTracking GROUP BY LoginDate);
EOF
)"
detail_sql="$(keyed detail <<EOF
.mode tabs
.headers on
.output $work/shell_INTAKE_ALL.TXT
SELECT LoginDate, Description, GL_g, (Kcal * 4.2), $(echo "$columns" | tr -d '\n' | sed 's/^Kcal, //; s/, GL_g$//'),
 Portion, PortionSize, PortionSize_g FROM UserIntakeTracking ORDER BY LoginDate, RecNo;
EOF
)"

ours_avg="$cli export $work/Bench.kvu intake-avg"
shell_avg="sqlcipher $work/Bench.kvu < $average_sql"
ours_all="$cli export $work/Bench.kvu intake-all"
shell_all="sqlcipher $work/Bench.kvu < $detail_sql"

peak() {  # peak resident memory of one run, in MiB
    /usr/bin/time -f "%M" bash -c "$1 > /dev/null" 2>&1 >/dev/null | tail -1 | awk '{printf "%.1f MiB", $1 / 1024}'
}

time_runs() {  # mean wall, user and system seconds over $runs runs
    local label="$1" cmd="$2" start end
    local tf="$work/times"
    : > "$tf"
    for _ in $(seq "$runs"); do
        /usr/bin/time -a -o "$tf" -f "%e %U %S" bash -c "$cmd > /dev/null"
    done
    awk -v l="$label" '{e+=$1; u+=$2; s+=$3; n++} END {printf "%-40s wall %.3f s  user %.3f s  sys %.3f s  (%d runs)\n", l, e/n, u/n, s/n, n}' "$tf"
}

compare() {
    if command -v hyperfine > /dev/null; then
        hyperfine -N -w 1 -r "$runs" "$@" 2>/dev/null || hyperfine -w 1 -r "$runs" "$@"
    else
        while (($#)); do time_runs "$1" "$1"; shift; done
    fi
}

avg_runs=("$ours_avg" "bash -c '$shell_avg'")
if [ -n "${NUT_DB:-}" ]; then
    "$cli" export "$work/Bench.kvu" intake-all > /dev/null
    cp "$NUT_DB" "$work/nut.db"
    meals="$("$root/bench/nut_meals.py" "$work/BENCH_INTAKE_ALL.TXT" "$work/nut.db" "$root/data/foods.tsv")"
    avg_runs+=("sqlite3 $work/nut.db 'UPDATE options SET defanal_am = $meals'")
fi
echo "== Average daily intake over 20 years, whole process"
compare "${avg_runs[@]}"
if [ -n "${NUT_DB:-}" ]; then
    echo "NUT's averages: $(sqlite3 "$work/nut.db" "SELECT Nutr_No || ' ' || round(Nutr_Val, 1) FROM am_analysis WHERE Nutr_No IN (203, 204, 205, 208)" | tr '\n' ' ')"
    echo "ours:           $(cut -f4,6-8 "$work/BENCH_INTAKE_AVG.TXT" | tail -1)"
else
    echo "(NUT: set NUT_DB to a NUT database with the USDA tables loaded, see the top of this script)"
fi

# The last days of the generated history (it ends on 1 Dec 2026, day 46357), three meals a day.
for days in 7 30 365; do
    from="$(date -u -d "2026-12-01 - $((days - 1)) days" +%F)"
    period_sql="$(keyed "average$days" <<EOF
.output /dev/null
SELECT $avgs FROM (SELECT LoginDate, $sums FROM UserIntakeTracking WHERE LoginDate >= $((46357 - days + 1)) AND LoginDate <= 46357 GROUP BY LoginDate);
EOF
)"
    runs_period=("$cli export $work/Bench.kvu intake-avg --from $from --to 2026-12-01" "bash -c 'sqlcipher $work/Bench.kvu < $period_sql'")
    [ -n "${NUT_DB:-}" ] && runs_period+=("sqlite3 $work/nut.db 'UPDATE options SET defanal_am = $((3 * days))'")
    echo "== Average daily intake over the last $days days, whole process"
    compare "${runs_period[@]}"
done

daily_sql="$(keyed daily <<EOF
.mode tabs
.headers on
.output $work/shell_INTAKE_DAILY.TXT
SELECT LoginDate, SUM(Kcal), SUM(GL_g), $(echo "$columns" | tr -d '\n' | sed 's/^Kcal, //; s/, GL_g$//; s/\([A-Za-z0-9_]\+\)/SUM(\1)/g')
 FROM UserIntakeTracking GROUP BY LoginDate ORDER BY LoginDate;
EOF
)"
echo "== Daily intake export over 20 years, whole process"
compare "$cli export $work/Bench.kvu intake-daily" "bash -c 'sqlcipher $work/Bench.kvu < $daily_sql'"

echo "== Detailed intake export over 20 years, whole process"
compare "$ours_all" "bash -c '$shell_all'"
echo "peak memory: kestrova-cli $(peak "$ours_all"), sqlcipher shell $(peak "$shell_all")"
echo "file sizes: kestrova-cli $(stat -c %s "$work/BENCH_INTAKE_ALL.TXT") bytes, shell $(stat -c %s "$work/shell_INTAKE_ALL.TXT") bytes"
