# Draws one workload with gnuplot's pngcairo terminal from the float64 rows that qj_bench_data
# wrote, and prints the time of drawing and writing the PNG, measured inside gnuplot, as
# "QJ_TIME_MS <ms>". The time includes reading the binary data file, which gnuplot does while
# plotting. Call: gnuplot -e "kind='line'; datafile='DATA'; outfile='OUT.png'" e2e_gnuplot.gp
# with kind one of line, scatter, bars, stacked.
start = time(0.0)
set print "-"

set terminal pngcairo size 800,600 background rgb 'white' font 'Liberation Sans,9'
set output outfile
# The plot area of our charts: columns 70 to 780, rows 20 to 560.
set lmargin at screen 70.0 / 800
set rmargin at screen 781.0 / 800
set tmargin at screen 1 - 20.0 / 600
set bmargin at screen 1 - 561.0 / 600
set border 3
set xtics nomirror
set ytics nomirror
unset key

blue = '#0000ff'
red = '#ff0000'
green = '#008000'
xy = 'binary format="%float64%float64"'
bars = 'binary format="%4float64"'

if (kind eq 'line') {
    plot datafile @xy using 1:2 with lines lw 1 lc rgb blue
}
if (kind eq 'scatter') {
    plot datafile @xy using 1:2 with points pt 5 ps 0.75 lc rgb blue
}
if (kind eq 'bars') {
    w = 0.8 / 3
    set boxwidth w absolute
    set style fill solid noborder
    set xrange [0:200]
    plot datafile @bars using ($1 - w):2 with boxes lc rgb blue, \
         datafile @bars using 1:3 with boxes lc rgb red, \
         datafile @bars using ($1 + w):4 with boxes lc rgb green
}
if (kind eq 'stacked') {
    # Values at or above zero stack upward from the positive total p, values below zero downward
    # from the negative total n.
    pos(v) = v < 0 ? 0 : v
    neg(v) = v < 0 ? v : 0
    lo(v, p, n) = v < 0 ? n + v : p
    hi(v, p, n) = v < 0 ? n : p + v
    set style fill solid noborder
    set xrange [0:200]
    plot datafile @bars using 1:(0):($1 - 0.4):($1 + 0.4):(lo($2, 0, 0)):(hi($2, 0, 0)) \
             with boxxyerror lc rgb blue, \
         datafile @bars using 1:(0):($1 - 0.4):($1 + 0.4):(lo($3, pos($2), neg($2))):(hi($3, pos($2), neg($2))) \
             with boxxyerror lc rgb red, \
         datafile @bars using 1:(0):($1 - 0.4):($1 + 0.4):(lo($4, pos($2) + pos($3), neg($2) + neg($3))):(hi($4, pos($2) + pos($3), neg($2) + neg($3))) \
             with boxxyerror lc rgb green
}

unset output
print sprintf("QJ_TIME_MS %.3f", (time(0.0) - start) * 1000)
