# gnuplot's part of the command-line benchmark: the CSV that qj_bench_csv_data wrote, as a line,
# to an 800 x 600 PNG. Call: gnuplot -e "datafile='DATA.csv'; outfile='OUT.png'" e2e_csv_gnuplot.gp
set datafile separator ','
set terminal pngcairo size 800,600
set output outfile
plot datafile using 1:2 with lines notitle
unset output
