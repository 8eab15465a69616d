// qj_bench_csv_data ROWS PATH: writes the CSV of the command-line benchmark, "x,y" and then ROWS rows
// of x = 0 to ROWS - 1 and y a random walk (normal steps, a fixed seed), each y written with the
// shortest digits that read back to the same double (full precision).
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: qj_bench_csv_data ROWS PATH\n");
        return 2;
    }
    const long rows = std::strtol(argv[1], nullptr, 10);
    std::FILE *file = std::fopen(argv[2], "wb");
    if (rows <= 0 || file == nullptr) {
        std::fprintf(stderr, "qj_bench_csv_data: cannot write %s rows to %s\n", argv[1], argv[2]);
        return 1;
    }
    std::mt19937_64 random(20241223);
    std::normal_distribution<double> step;
    std::string block = "x,y\n";
    double y = 0;
    char number[64];
    for (long i = 0; i < rows; ++i) {
        y += step(random);
        char *end = std::to_chars(number, number + sizeof number, i).ptr;
        *end++ = ',';
        end = std::to_chars(end, number + sizeof number, y).ptr;
        *end++ = '\n';
        block.append(number, end);
        if (block.size() > (1u << 20)) {
            std::fwrite(block.data(), 1, block.size(), file);
            block.clear();
        }
    }
    std::fwrite(block.data(), 1, block.size(), file);
    return std::fclose(file) == 0 ? 0 : 1;
}
