#pragma once

#include "toolkit/widget.h"

#include <QScrollBar>
#include <functional>
#include <string>

// A vertical scroll bar over whole positions from Min to Max. The slider may cover a given
// fraction of the track, whatever the range; a click on an arrow moves one position, a click on
// the track PageSize positions, the wheel three. OnScroll runs with the new position whenever the
// user moves the bar (arrows, track, dragging, wheel), at each change of the position while
// dragging; the program's own SetPosition, SetMin and SetMax never run it, even when they move
// the position.
class ScrollBar : public Widget<QScrollBar> {
public:
    // Positions are kept within this, so the bar's finer steps stay in Qt's int range.
    static constexpr int Limit = 2'000'000;

    explicit ScrollBar(QWidget* parent, const std::string& name = {});

    // DefaultWidth is the style's width for a scroll bar.
    void SetBounds(int x, int y, int w, int h) override;
    using Widget<QScrollBar>::SetBounds;
    int DefaultBarWidth() const;

    // The maximum is kept at or above the minimum, and the position within both.
    void SetMin(int min);
    int Min() const { return min_; }
    void SetMax(int max);
    int Max() const { return max_; }
    void SetPosition(int position);
    int Position() const { return position_; }
    // Positions a click on the track moves; 10 at first, at least 1.
    void SetPageSize(int pageSize);
    int PageSize() const { return pageSize_; }
    // The share of the track the slider covers, above 0 and at most 1 (never smaller than the
    // style's least slider). 0, the first value, sizes it from the page size as Qt does.
    void SetSliderSize(double fraction);
    double SliderSize() const { return sliderSize_; }

    void OnScroll(std::function<void(int position)> handler);

private:
    void ApplyRange();
    void Moved(int value);
    void AdjustAction(int action);
    void SetValueQuietly(int position);

    int min_ = 0;
    int max_ = 0;
    int position_ = 0;
    int pageSize_ = 10;
    double sliderSize_ = 0;
    bool quiet_ = false;
    std::function<void(int)> onScroll_;
};
