// Prints what to_chars and from_chars make of values that are hard to print; the browser
// build (its libcxx/charconv stand-in) must print the same as the native one.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <cmath>
int main() {
  const double values[] = {0.0, -0.0, 1.0, 0.1, 0.3, 1.0/3, 2.0/3, 100000, 123456789012345678.0, 1e20, 1e21, 1e-5, 1.5e-7, 3.14159, 250, 0.0001, 1234.5678, 5e-324, 1.7976931348623157e308, -42.125, 1e15, 1e16, 12345678901234567890.0};
  for (double v : values) {
    char b[64]; auto r = std::to_chars(b, b + 64, v); *r.ptr = 0;
    double back = 0; std::from_chars(b, r.ptr, back);
    char f[64]; auto rf = std::to_chars(f, f + 64, float(v)); *rf.ptr = 0;
    std::printf("%s %s %s\n", b, back == v || (std::isnan(back) && std::isnan(v)) ? "ok" : "BAD", f);
  }
  float fv = 0.1f; char b[64]; auto r = std::to_chars(b, b+64, fv); *r.ptr = 0; std::printf("float %s\n", b);
  double d; auto p = std::from_chars("+1", "+1" + 2, d); std::printf("plus %d\n", p.ec == std::errc::invalid_argument);
  p = std::from_chars("0x10", "0x10" + 4, d); std::printf("hex %g %ld\n", d, long(p.ptr - "0x10"));
}
