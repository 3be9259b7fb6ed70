#pragma once

#include <string>
#include <utility>
#include <vector>

// Where the preview replay and the toolkit's paint boxes draw: one point of paper is one pixel,
// y grows downwards, colours are 0xRRGGBB. The toolkit implements it over QPainter.
class Canvas {
public:
    virtual ~Canvas() = default;
    // The report font of a descriptor ("helvetica-9", "arial-16:bold") and the colour of the
    // texts that follow.
    virtual void SetFont(const std::string& descriptor, int colour) = 0;
    virtual void FillRect(int x, int y, int width, int height, int colour) = 0;
    // The pen of the lines and outlines that follow. dashStyle uses the PDF writer's codes:
    // 0 solid, 1 "5 5", 2 "2 2", 3 "5 2 2 2", 4 "5 2 2 2 2 2".
    virtual void SetLineStyle(float width, int dashStyle, int colour) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void DrawRect(int x, int y, int width, int height) = 0;
    // Text in the rectangle whose top left is (x, top): flags 1 left, 2 centred, 4 right in its
    // width, 0x40 wrap at word boundaries to that width; each line break starts a line, and
    // lines are lineSpace apart beyond the font's height. A height of 0 leaves the rectangle open
    // below and clips nothing; any other height clips the text to the rectangle.
    virtual void DrawText(double x, double top, double width, double height, const std::string& text,
                          int flags, int lineSpace) = 0;
    virtual void FillPolygon(const std::vector<std::pair<int, int>>& points, int colour) = 0;
    // A named image of the program's registry with its top left at (x, y); an unknown name
    // draws nothing.
    virtual void DrawImage(int x, int y, const std::string& name) = 0;
};
