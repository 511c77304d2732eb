#include "pages/ShareChartView.h"

#include <QPainter>

namespace vorsinta {

namespace {

constexpr int Margin = 8;

} // namespace

TShareChartView::TShareChartView(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void TShareChartView::SetBars(std::vector<TShareBar> bars)
{
    FBars = std::move(bars);
    update();
}

void TShareChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawShareChart(painter, QRectF(rect().adjusted(Margin, Margin, -Margin, -Margin)), FBars);
}

} // namespace vorsinta
