#include "toolkit/scroll_bar.h"

#include "toolkit/handler.h"

#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

// Qt's slider length is pageStep / (range + pageStep) of the track, pageStep an int: with whole
// positions as Qt's values no fraction could be met. Each position is Steps values of Qt's.
constexpr int Steps = 1000;

int Clamped(int value) {
    return std::clamp(value, -ScrollBar::Limit, ScrollBar::Limit);
}

} // namespace

ScrollBar::ScrollBar(QWidget* parent, const std::string& name) : Widget<QScrollBar>(Qt::Vertical, parent) {
    SetName(name);
    setSingleStep(Steps);
    ApplyRange();
    connect(this, &QAbstractSlider::valueChanged, this, [this](int value) { Moved(value); });
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) { AdjustAction(action); });
    // A drag may stop between two positions: the slider goes to the one it shows.
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { SetValueQuietly(position_); });
}

void ScrollBar::SetBounds(int x, int y, int w, int h) {
    setGeometry(x, y, w == DefaultWidth ? DefaultBarWidth() : w, h);
}

int ScrollBar::DefaultBarWidth() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void ScrollBar::SetMin(int min) {
    min_ = Clamped(min);
    max_ = std::max(max_, min_);
    ApplyRange();
}

void ScrollBar::SetMax(int max) {
    max_ = std::max(Clamped(max), min_);
    ApplyRange();
}

void ScrollBar::SetPosition(int position) {
    SetValueQuietly(std::clamp(position, min_, max_));
}

void ScrollBar::SetPageSize(int pageSize) {
    pageSize_ = std::max(1, pageSize);
    ApplyRange();
}

void ScrollBar::SetSliderSize(double fraction) {
    sliderSize_ = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    ApplyRange();
}

void ScrollBar::OnScroll(std::function<void(int)> handler) {
    onScroll_ = std::move(handler);
}

void ScrollBar::ApplyRange() {
    quiet_ = true;
    setRange(min_ * Steps, max_ * Steps);
    const double range = static_cast<double>(max_ - min_) * Steps;
    double pageStep = static_cast<double>(pageSize_) * Steps;
    if (sliderSize_ > 0) {
        // Qt shows a full slider for an empty range whatever the page step.
        const double fraction = std::min(sliderSize_, 0.999);
        pageStep = range > 0 ? fraction * range / (1 - fraction) : Steps;
    }
    setPageStep(static_cast<int>(std::clamp(std::lround(pageStep), 1L, 1'000'000'000L)));
    quiet_ = false;
    position_ = std::clamp(position_, min_, max_);
    SetValueQuietly(position_);
}

void ScrollBar::SetValueQuietly(int position) {
    quiet_ = true;
    position_ = position;
    setValue(position * Steps);
    quiet_ = false;
}

void ScrollBar::Moved(int value) {
    const int now = static_cast<int>(std::lround(static_cast<double>(value) / Steps));
    const bool changed = now != position_;
    position_ = now;
    if (quiet_ || !changed || !onScroll_) {
        return;
    }
    const std::function<void(int)> handler = onScroll_;
    RunGuarded([&] { handler(now); });
}

// Runs before Qt moves the value: the action's own target is replaced by a whole position.
void ScrollBar::AdjustAction(int action) {
    const int from = position_;
    int to = from;
    switch (action) {
    case SliderPageStepAdd:
        to = from + pageSize_;
        break;
    case SliderPageStepSub:
        to = from - pageSize_;
        break;
    case SliderMove:
        if (isSliderDown()) {
            return;
        }
        to = static_cast<int>(std::lround(static_cast<double>(sliderPosition()) / Steps));
        if (to == from && sliderPosition() != from * Steps) {
            to += sliderPosition() > from * Steps ? 1 : -1;
        }
        break;
    default:
        to = static_cast<int>(std::lround(static_cast<double>(sliderPosition()) / Steps));
        break;
    }
    setSliderPosition(std::clamp(to, min_, max_) * Steps);
}
