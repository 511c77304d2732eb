// A build step: draws the introduction page's picture and writes it as a C++ source file
// holding its pixels, so that the program shows the drawing without drawing it at every
// start. The drawing itself stays in IntroPicture.cpp, its one home.
#include "app/IntroPicture.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    const QImage picture = vorsinta::DrawIntroPicture();
    if (picture.format() != vorsinta::IntroPictureFormat)
        return 1;
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out)
        return 1;
    std::fprintf(out, "// Made by MakeIntroPicture from DrawIntroPicture; do not edit.\n"
                      "#include \"app/IntroPicture.h\"\n\n"
                      "namespace vorsinta {\n\n"
                      "// Aligned as QImage wants the first line of pixels it is given.\n"
                      "alignas(4) const unsigned char IntroPicturePixels[] = {");
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        // Lines of the image may be padded; the program's copy is packed.
        const uchar* line = picture.constScanLine(y);
        for (int i = 0; i < vorsinta::IntroPictureBytesPerLine; ++i)
            std::fprintf(out, "%s%u,", count++ % 20 == 0 ? "\n    " : "", line[i]);
    }
    std::fprintf(out, "\n};\n\n}  // namespace vorsinta\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
