/*
 * Builds an SVG chart as text. Each drawing call converts data units to pixels through X and Y at
 * once and appends its element to _body, so ranges and rows have to be set before anything is
 * drawn. Title, axes, tick labels and legend are kept as plain state instead and written by Axes
 * when Svg puts the page together. Later shapes cover earlier ones, and all of them lie over the
 * axes and grid.
 */
#include "app/balance/SvgChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

namespace {

std::string Num(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", v);
  return buffer;
}

// Tick values at 1, 2 or 5 times a power of ten, about `count` of them over the range.
std::vector<double> RoundTicks(double lo, double hi, int count) {
  std::vector<double> ticks;
  // An empty range, or one with a NaN bound, gets a single tick, which keeps the logarithm below
  // away from zero.
  if (!(hi > lo)) return {lo};
  const double raw = (hi - lo) / count;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  double step = power;
  // Takes the smallest round step that is no finer than the raw one: 0 to 40 with count 8 gives
  // raw 5, power 1 and step 5, while a raw step of 7 would go up to 10.
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (raw <= m * power) {
      step = m * power;
      break;
    }
  // Starts at the first multiple of step inside the range. The small tolerance keeps a last tick
  // at hi that repeated adding has pushed slightly over.
  for (double v = std::ceil(lo / step) * step; v <= hi + step * 1e-9; v += step) ticks.push_back(v);
  return ticks;
}

std::string Label(double v) {
  char buffer[32];
  // Ticks are summed up in floating point, so a value within 1e-9 of a whole number is printed as
  // whole.
  if (std::fabs(v - std::round(v)) < 1e-9)
    std::snprintf(buffer, sizeof buffer, "%.0f", v);
  else
    std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

// A title element inside a shape is what browsers show as its tooltip; an empty tip adds none.
std::string Title(const std::string& tip) { return tip.empty() ? "" : "<title>" + Escaped(tip) + "</title>"; }

}  // namespace

// Works byte by byte, so UTF-8 text passes through unchanged. Escape a text only once: a second
// pass would turn &amp; into &amp;amp;.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

SvgChart::SvgChart(double width, double height, std::string title)
    : _width(width), _height(height), _title(std::move(title)) {}

void SvgChart::SetX(double min, double max, std::string title, bool secondsAsMinutes) {
  _x0 = min;
  // An empty or reversed range is widened to 1, so that X never divides by zero.
  _x1 = max > min ? max : min + 1;
  _xTitle = std::move(title);
  _minutes = secondsAsMinutes;
}

void SvgChart::SetY(double min, double max, std::string title) {
  _y0 = min;
  _y1 = max > min ? max : min + 1;
  _yTitle = std::move(title);
}

void SvgChart::SetRows(std::vector<std::string> names) {
  _rows = std::move(names);
  // Half a row of room at either end puts row i in the middle of its strip: three rows span -0.5
  // to 2.5, with row 0 a sixth of the way down.
  _y0 = -0.5;
  _y1 = static_cast<double>(_rows.size()) - 0.5;
  size_t longest = 0;
  for (const auto& n : _rows) longest = std::max(longest, n.size());
  // The margin is estimated at 6.2 pixels a byte and only ever grows: 8 bytes need 61.6 and keep
  // the default 64, 20 bytes need 136. Since X depends on _left, shapes drawn earlier would no
  // longer line up.
  _left = std::max(_left, 12.0 + 6.2 * static_cast<double>(longest));
}

double SvgChart::X(double x) const { return _left + (x - _x0) / (_x1 - _x0) * (_width - _left - _right); }
// Rows run down from the top; numbers run up from the bottom.
double SvgChart::Y(double y) const {
  // SVG's y grows downwards, so the fraction is flipped for numbers and used as it is for rows.
  const double f = (y - _y0) / (_y1 - _y0);
  const double h = _height - _top - _bottom;
  return _rows.empty() ? _top + (1.0 - f) * h : _top + f * h;
}

void SvgChart::Line(const Points& points, const std::string& colour, double width, double opacity) {
  if (points.empty()) return;
  _body += "<polyline fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) + "\" opacity=\"" +
           Num(opacity) + "\" stroke-linejoin=\"round\" points=\"";
  char point[48];
  for (const auto& [x, y] : points) {
    // Whole pixels are enough for a line and keep the text of a long one short.
    std::snprintf(point, sizeof point, "%.0f,%.0f ", X(x), Y(y));
    _body += point;
  }
  _body += "\"/>\n";
}

void SvgChart::Band(const Points& lower, const Points& upper, const std::string& colour, double opacity) {
  if (lower.empty() || upper.empty()) return;
  _body += "<polygon fill=\"" + colour + "\" opacity=\"" + Num(opacity) + "\" stroke=\"none\" points=\"";
  for (const auto& [x, y] : lower) _body += Num(X(x)) + "," + Num(Y(y)) + " ";
  // The upper line is walked backwards so that the outline closes into a ring; with both lines
  // running forwards the polygon would cross itself.
  for (auto it = upper.rbegin(); it != upper.rend(); ++it) _body += Num(X(it->first)) + "," + Num(Y(it->second)) + " ";
  _body += "\"/>\n";
}

void SvgChart::Dot(double x, double y, double radius, const std::string& colour, const std::string& tip) {
  _body += "<circle cx=\"" + Num(X(x)) + "\" cy=\"" + Num(Y(y)) + "\" r=\"" + Num(radius) + "\" fill=\"" + colour +
           "\" opacity=\"0.7\">" + Title(tip) + "</circle>\n";
}

void SvgChart::Span(double x0, double x1, double y, double thick, const std::string& colour, const std::string& tip) {
  // At least one pixel wide, so that a span of no length can still be seen; thick is centred on
  // the row.
  _body += "<rect x=\"" + Num(X(x0)) + "\" y=\"" + Num(Y(y) - thick / 2) + "\" width=\"" +
           Num(std::max(1.0, X(x1) - X(x0))) + "\" height=\"" + Num(thick) + "\" fill=\"" + colour + "\">" +
           Title(tip) + "</rect>\n";
}

void SvgChart::Box(double q1, double median, double q3, double y, const std::string& colour) {
  _body += "<rect x=\"" + Num(X(q1)) + "\" y=\"" + Num(Y(y) - 7) + "\" width=\"" + Num(std::max(1.0, X(q3) - X(q1))) +
           "\" height=\"14\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"1.5\"/>\n";
  // The median reaches 9 pixels either way against the box's 7, so it stands out by 2 above and
  // below.
  Tick(median, y, 9, colour, 3);
}

void SvgChart::Tick(double x, double y, double half, const std::string& colour, double width) {
  _body += "<line x1=\"" + Num(X(x)) + "\" x2=\"" + Num(X(x)) + "\" y1=\"" + Num(Y(y) - half) + "\" y2=\"" +
           Num(Y(y) + half) + "\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) + "\"/>\n";
}

void SvgChart::Ticks(const std::vector<double>& xs, double y, double half, const std::string& colour, double width) {
  if (xs.empty()) return;
  _body += "<path fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) + "\" d=\"";
  char move[48];
  for (double x : xs) {
    // Each mark moves to its upper end and draws down by a relative 2 * half, so one path element
    // holds them all.
    std::snprintf(move, sizeof move, "M%.1f %.1fv%.0f", X(x), Y(y) - half, 2 * half);
    _body += move;
  }
  _body += "\"/>\n";
}

void SvgChart::Legend(const std::vector<std::pair<std::string, std::string>>& entries) { _legend = entries; }

std::string SvgChart::Axes() const {
  std::string out;
  const double bottom = _height - _bottom;
  const double right = _width - _right;
  out += "<rect x=\"" + Num(_left) + "\" y=\"" + Num(_top) + "\" width=\"" + Num(right - _left) + "\" height=\"" +
         Num(bottom - _top) + "\" fill=\"#fbfbf8\" stroke=\"#999\"/>\n";
  // Ticks are chosen in the labelled unit and scaled back for X: 0 to 2400 s becomes 0 to 40
  // minutes, with a tick every 5 minutes, or 300 s. Choosing them in seconds would give uneven
  // minute labels.
  const double scale = _minutes ? 60.0 : 1.0;
  for (double t : RoundTicks(_x0 / scale, _x1 / scale, 8)) {
    const double x = X(t * scale);
    out += "<line x1=\"" + Num(x) + "\" x2=\"" + Num(x) + "\" y1=\"" + Num(_top) + "\" y2=\"" + Num(bottom) +
           "\" stroke=\"#e4e4e0\"/><text x=\"" + Num(x) + "\" y=\"" + Num(bottom + 14) + "\" text-anchor=\"middle\">" +
           Label(t) + "</text>\n";
  }
  if (_rows.empty()) {
    for (double v : RoundTicks(_y0, _y1, 5)) {
      const double y = Y(v);
      out += "<line x1=\"" + Num(_left) + "\" x2=\"" + Num(right) + "\" y1=\"" + Num(y) + "\" y2=\"" + Num(y) +
             "\" stroke=\"#e4e4e0\"/><text x=\"" + Num(_left - 4) + "\" y=\"" + Num(y + 4) + "\" text-anchor=\"end\">" +
             Label(v) + "</text>\n";
    }
  } else {
    // The 4 pixels added to y lower the text's baseline so that the label looks centred on its
    // row.
    for (size_t i = 0; i < _rows.size(); ++i)
      out += "<text x=\"" + Num(_left - 4) + "\" y=\"" + Num(Y(static_cast<double>(i)) + 4) +
             "\" text-anchor=\"end\">" + Escaped(_rows[i]) + "</text>\n";
  }
  out += "<text x=\"" + Num((_left + right) / 2) + "\" y=\"" + Num(_height - 6) + "\" text-anchor=\"middle\">" +
         Escaped(_xTitle) + "</text>\n";
  if (!_yTitle.empty())
    out += "<text transform=\"translate(12," + Num((_top + bottom) / 2) + ") rotate(-90)\" text-anchor=\"middle\">" +
           Escaped(_yTitle) + "</text>\n";
  out +=
      "<text x=\"" + Num(_left) + "\" y=\"18\" font-weight=\"bold\" font-size=\"13\">" + Escaped(_title) + "</text>\n";
  double lx = _left;
  for (const auto& [colour, name] : _legend) {
    out += "<rect x=\"" + Num(lx) + "\" y=\"26\" width=\"10\" height=\"10\" fill=\"" + colour + "\"/><text x=\"" +
           Num(lx + 13) + "\" y=\"35\">" + Escaped(name) + "</text>\n";
    // Text can't be measured here, so the next entry's place is estimated from the name's bytes: a
    // name of 10 moves it on by 26 + 66 = 92 pixels. Entries stay on one line and don't wrap.
    lx += 26 + 6.6 * static_cast<double>(name.size());
  }
  return out;
}

std::string SvgChart::Svg() const {
  // Axes come before _body because SVG paints in document order; the other way round, the plot's
  // background would hide the data.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(_width) + "\" height=\"" + Num(_height) +
         "\" viewBox=\"0 0 " + Num(_width) + " " + Num(_height) +
         "\" font-family=\"sans-serif\" font-size=\"11\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n" +
         Axes() + "<g>\n" + _body + "</g>\n</svg>\n";
}

}  // namespace app
