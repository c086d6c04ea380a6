#pragma once
// A chart written as plain SVG: a plot area with axes and round-numbered ticks, and
// lines, bands, dots, spans and labels placed in data units. The balance report
// draws all its plots with it, inline in one HTML file that needs nothing else.

#include <string>
#include <utility>
#include <vector>

namespace app {

class SvgChart {
 public:
  using Points = std::vector<std::pair<double, double>>;

  SvgChart(double width, double height, std::string title);

  // Data ranges and axis titles; an x axis in game seconds is labelled in minutes.
  void SetX(double min, double max, std::string title, bool secondsAsMinutes = false);
  void SetY(double min, double max, std::string title);
  // Row labels down the y axis in place of numbers (row i at y = i); before anything is drawn.
  void SetRows(std::vector<std::string> names);

  void Line(const Points& points, const std::string& colour, double width, double opacity = 1.0);
  // The area between two lines given at the same x values.
  void Band(const Points& lower, const Points& upper, const std::string& colour, double opacity);
  void Dot(double x, double y, double radius, const std::string& colour, const std::string& tip = "");
  // A horizontal span from x0 to x1 at row y, `thick` pixels high.
  void Span(double x0, double x1, double y, double thick, const std::string& colour, const std::string& tip = "");
  // A box of the middle half with its median, over row y.
  void Box(double q1, double median, double q3, double y, const std::string& colour);
  void Tick(double x, double y, double half, const std::string& colour, double width);
  // The same at each of xs, as one path.
  void Ticks(const std::vector<double>& xs, double y, double half, const std::string& colour, double width);
  void Legend(const std::vector<std::pair<std::string, std::string>>& entries);  // (colour, name)

  std::string Svg() const;

  // Pixel layout, for a caller that nests charts.
  double width() const { return _width; }
  double height() const { return _height; }

 private:
  double X(double x) const;
  double Y(double y) const;
  std::string Axes() const;

  double _width, _height;
  std::string _title;
  double _x0 = 0, _x1 = 1, _y0 = 0, _y1 = 1;
  std::string _xTitle, _yTitle;
  bool _minutes = false;
  std::vector<std::string> _rows;
  std::vector<std::pair<std::string, std::string>> _legend;
  std::string _body;
  double _left = 64, _right = 16, _top = 48, _bottom = 42;  // the title and the legend above
};

// Text made safe inside SVG or HTML.
std::string Escaped(const std::string& text);

}  // namespace app
