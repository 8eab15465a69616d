// Text shaped by the fast rendering against the reference one, which lays out every text afresh
// as a Pango paragraph: in every script, direction and mix, with tabs and line breaks, both draw
// the same pixels and measure the same widths.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cairo_test_support.h"

namespace {

using namespace cairo_test;

struct Drawn {
    std::vector<unsigned long> pixels;
    std::vector<int> widths;
};

struct Face {
    const char *name;
    int weight;
};

Drawn Draw(const std::vector<std::string> &texts, const Face &face, QJ_CairoRendering rendering, QJ_Antialias antialias,
           int horizontal)
{
    QJ_CairoOutput output = QJ_CairoOutput::Png(420, 420, antialias, rendering);
    output.Clear(white);
    QJ_CairoDevice &device = output.Device();
    QJ_Font font;
    std::snprintf(font.face, sizeof font.face, "%s", face.name);
    font.height = 17;
    font.weight = face.weight;
    font.horizontal = horizontal;
    device.SelectFont(font);
    device.SelectPen({black, QJ_PEN_SOLID, 1});
    Drawn drawn;
    int at = 4;
    for (const std::string &text : texts) {
        drawn.widths.push_back(device.TextWidth(text.data(), text.size()));
        if (horizontal != 0) {
            device.TextOut(6, at, text.data(), text.size());
        } else {
            device.TextOut(at, 414, text.data(), text.size());
        }
        at += 19;
    }
    device.Flush();
    drawn.pixels = Pixels(output);
    return drawn;
}

TEST(CairoTextReference, FastTextDrawsAndMeasuresAsTheReferenceLayout)
{
    const std::vector<std::string> texts = {
        "1995",
        "-1.25e+03",
        "AVAWaTo Ty Yo ffi fl",                  // kerning pairs, ligatures
        "  leading and trailing  ",              // spaces at both ends
        "\u6f22\u5b57 and \u304b\u306a",         // CJK from a fallback face
        "\u0645\u0631\u062d\u0628\u0627 123",    // Arabic joined, then digits
        "abc \u05d0\u05d1\u05d2 456 def",        // a right-to-left run inside left-to-right
        "\u05e9\u05dc\u05d5\u05dd abc 12",       // right-to-left first
        "\u0939\u093f\u0928\u094d\u0926\u0940",  // Devanagari clusters
        "e\u0301 a\u0308 \u00c5",                // combining marks
        "\u0378\u0379 missing",                  // no face has these
        "soft\u00adhyphen zero\u200bwidth",      // invisible characters
        "tab\there",                             // a tab stop
        "two\nlines",                            // a line break, shown
        "para\u2029graph",                       // a paragraph separator, shown
        "\u00b5\u00b0C 50% 3\u00bd",             // Latin-1 signs
    };
    const Face faces[] = {{"Courier New", 400}, {"Arial", 700}, {"DejaVu Serif", 400}};
    for (const Face &face : faces) {
        for (const int horizontal : {1, 0}) {
            for (const QJ_Antialias antialias : {QJ_Antialias::Default, QJ_Antialias::None}) {
                SCOPED_TRACE(std::string(face.name) + (horizontal != 0 ? ", horizontal" : ", vertical") +
                             (antialias == QJ_Antialias::None ? ", aliased" : ", antialiased"));
                const Drawn fast = Draw(texts, face, QJ_CairoRendering::Fast, antialias, horizontal);
                const Drawn reference = Draw(texts, face, QJ_CairoRendering::Reference, antialias, horizontal);
                EXPECT_EQ(fast.widths, reference.widths);
                int differing = 0;
                for (std::size_t i = 0; i < fast.pixels.size(); ++i) {
                    differing += fast.pixels[i] != reference.pixels[i] ? 1 : 0;
                }
                EXPECT_EQ(differing, 0);
                // Drawn again, from what the fast rendering kept.
                const Drawn again = Draw(texts, face, QJ_CairoRendering::Fast, antialias, horizontal);
                EXPECT_EQ(again.widths, reference.widths);
                EXPECT_TRUE(again.pixels == reference.pixels);
            }
        }
    }
}

}  // namespace
