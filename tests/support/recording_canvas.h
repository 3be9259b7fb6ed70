#pragma once

#include "report/canvas.h"

#include <string>
#include <vector>

// A canvas that keeps the texts drawn on it, in order: what a page of the preview reads.
class RecordingCanvas : public Canvas {
public:
    std::vector<std::string> texts;

    void SetFont(const std::string&, int) override {}
    void FillRect(int, int, int, int, int) override {}
    void SetLineStyle(float, int, int) override {}
    void DrawLine(int, int, int, int) override {}
    void DrawRect(int, int, int, int) override {}
    void DrawText(double, double, double, double, const std::string& text, int, int) override {
        texts.push_back(text);
    }
    void FillPolygon(const std::vector<std::pair<int, int>>&, int) override {}
    void DrawImage(int, int, const std::string&) override {}
};
