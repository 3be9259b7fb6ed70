#include "results/results_file.h"

#include <filesystem>
#include <fstream>
#include <string>

// Writes the seed corpus of the results-file fuzzer into the directory given.
int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    ResultRecord plain;
    plain.QuantityName = "Length";
    plain.Comment = "c";
    plain.ResultLine = " 5 m  =  5000 mm";
    ResultRecord full;
    full.Category = 5;
    full.QuantityName = "Température";
    full.Comment = "a(b)c\\d \r\n second line";
    full.ResultLine = "  0 °C  =  32 °F";
    full.AuxLines = {{" Density", " 1000 kg/m³"}, {"", ""}, {" Ω", " ⁻¹"}, {" d", " e"}};
    const std::string files[] = {
        "",
        EncodeResults({plain}),
        EncodeResults({plain, full, plain}),
        EncodeResults({full}).substr(0, 30),
        // Two files joined: more records than the first count says.
        EncodeResults({plain}) + EncodeResults({plain, full, plain}),
    };
    int n = 0;
    for (const std::string& bytes : files) {
        std::ofstream(dir / ("seed" + std::to_string(n++) + ".uni"), std::ios::binary) << bytes;
    }
    return 0;
}
