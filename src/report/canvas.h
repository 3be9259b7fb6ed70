#pragma once

#include <string>
#include <utility>
#include <vector>

// Where the preview replay draws: one point of paper is one pixel, y grows downwards.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void SetFont(const std::string& descriptor, int colour) = 0;
    virtual void FillRect(int x, int y, int width, int height, int colour) = 0;
    // dashStyle uses the PDF writer's codes: 0 solid, 1 "5 5", 2 "2 2", 3 "5 2 2 2", 4 "5 2 2 2 2 2".
    virtual void SetLineStyle(float width, int dashStyle, int colour) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    // One line of text whose line box starts at (x, top); the engine has already wrapped it.
    virtual void DrawText(double x, double top, const std::string& text) = 0;
    virtual void FillPolygon(const std::vector<std::pair<int, int>>& points, int colour) = 0;
};
