// Timing of the previews: every picture of the spread of every previewed module, painted
// again as its dialog paints it (the preview repaints on every keystroke), each several
// times, and the median of its times taken. The pictures are those that the layout test
// keeps with ZOQ_SPREAD_LISTS set (tests/qt/preview_spread_test.cpp); the frontend's
// modules of other builds (zoq-qt.so), where named, paint the same pictures in the same
// run, picture by picture in turn, so that their times compare.
//
//   ZOQ_SPREAD_LISTS=/tmp/spread build/test/tests/test_qt --gtest_filter='*PreviewSpread*'
//   build/run/preview_bench /tmp/spread [--rounds N] [--against NAME=path/to/zoq-qt.so ...]
//                           [--photos DIR]
//
// It prints, for this build and each other, the median repaint over all pictures and over
// the pictures of the dialogs as they open, the slowest picture, the pictures slower than
// a frame (16 ms), the time of this build's placing of the texts alone, the ratio of the
// medians, and the modules whose pictures take longest. --photos writes each picture as
// each build paints it, to look at side by side.
#include <dlfcn.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "kit/qt/painting.h"
#include "kit/qt/placing.h"
#include "qt/picture_file.h"

using namespace zoq;

namespace {

constexpr double kFrame = 16.0;  // ms: one frame at 60 Hz

using Paint = void (*)(QPainter&, const QRectF&, const DisplayList&, bool);

// A build that paints: this one, or another's frontend module loaded beside it. The
// module is loaded with its own symbols first (RTLD_DEEPBIND), so that its painting calls
// its own placing, not this build's; what it takes from the program (the kit's palette)
// it finds in this one.
struct Build {
  std::string name;
  Paint paint = nullptr;
};

Build other_build(const std::string& arg) {
  const size_t eq = arg.find('=');
  if (eq == std::string::npos) {
    std::fprintf(stderr, "preview_bench: --against NAME=MODULE, not %s\n", arg.c_str());
    std::exit(2);
  }
  const std::string path = arg.substr(eq + 1);
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
  if (handle == nullptr) {
    std::fprintf(stderr, "preview_bench: %s\n", dlerror());
    std::exit(1);
  }
  // zoq::paint_display_list(QPainter&, QRectF const&, std::vector<zoq::DrawOp> const&, bool)
  void* f = dlsym(handle, "_ZN3zoq18paint_display_listER8QPainterRK6QRectFRKSt6vectorINS_6DrawOpESaIS6_EEb");
  if (f == nullptr) {
    std::fprintf(stderr, "preview_bench: %s paints no display list: %s\n", path.c_str(), dlerror());
    std::exit(1);
  }
  return {arg.substr(0, eq), reinterpret_cast<Paint>(f)};
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

template <typename F>
double time_ms(F f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The module of a picture, from its file's name (module-117.txt).
std::string module_of(const std::string& file) { return std::filesystem::path(file).stem().string(); }

struct Picture {
  KeptPicture kept;
  std::string module;
  std::vector<double> ms;  // by build: the median of its rounds
  double placing = 0;      // this build's placing alone
};

void paint_once(const Build& b, const Picture& p, QImage& img) {
  QPainter painter(&img);
  b.paint(painter, p.kept.area, p.kept.list, true);
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder, photos;
  int rounds = 5;
  std::vector<Build> builds = {{"this build", &paint_display_list}};
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--rounds" && i + 1 < argc) {
      rounds = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--against" && i + 1 < argc) {
      builds.push_back(other_build(argv[++i]));
    } else if (a == "--photos" && i + 1 < argc) {
      photos = argv[++i];
    } else if (folder.empty() && a.rfind("--", 0) != 0) {
      folder = a;
    } else {
      std::fprintf(stderr, "usage: preview_bench FOLDER [--rounds N] [--against NAME=MODULE ...] [--photos DIR]\n");
      return 2;
    }
  }
  if (folder.empty()) {
    std::fprintf(stderr, "usage: preview_bench FOLDER [--rounds N] [--against NAME=MODULE ...] [--photos DIR]\n");
    return 2;
  }
  // Offscreen where no platform is named: the pictures are painted into images.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  std::vector<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    if (e.path().extension() == ".txt") files.push_back(e.path().string());
  }
  std::sort(files.begin(), files.end());
  std::vector<Picture> pictures;
  for (const std::string& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::vector<KeptPicture> kept;
    if (!read_pictures(in, kept)) {
      std::fprintf(stderr, "preview_bench: %s does not read as pictures\n", f.c_str());
      return 1;
    }
    for (KeptPicture& k : kept) pictures.push_back({std::move(k), module_of(f), {}, 0});
  }
  if (pictures.empty()) {
    std::fprintf(stderr, "preview_bench: no pictures in %s\n", folder.c_str());
    return 1;
  }

  // Picture by picture, each build in turn, round by round; a first painting of each,
  // not timed, lays out its fonts.
  if (!photos.empty()) QDir().mkpath(QString::fromStdString(photos));
  for (size_t n = 0; n < pictures.size(); ++n) {
    Picture& p = pictures[n];
    const QRectF& a = p.kept.area;
    QImage img(static_cast<int>(std::ceil(a.right() + a.left())), static_cast<int>(std::ceil(a.bottom() + a.top())),
               QImage::Format_ARGB32_Premultiplied);
    std::vector<std::vector<double>> times(builds.size());
    for (size_t b = 0; b < builds.size(); ++b) {
      paint_once(builds[b], p, img);
      if (!photos.empty()) {
        img.save(QString::fromStdString(photos + "/" + std::to_string(n) + "-" + std::to_string(b) + ".png"));
      }
    }
    std::vector<double> placing;
    for (int r = 0; r < rounds; ++r) {
      for (size_t b = 0; b < builds.size(); ++b) times[b].push_back(time_ms([&] { paint_once(builds[b], p, img); }));
      placing.push_back(time_ms([&] { text_places(a, p.kept.list); }));
    }
    for (const auto& t : times) p.ms.push_back(median(t));
    p.placing = median(placing);
  }
  if (!photos.empty()) {
    std::ofstream index(photos + "/index.txt");
    for (size_t n = 0; n < pictures.size(); ++n) index << n << '\t' << pictures[n].kept.where << '\n';
  }

  std::printf("%zu pictures of %zu modules from %s, %d rounds each (the median of a picture's rounds)\n\n",
              pictures.size(), files.size(), folder.c_str(), rounds);
  std::printf("%-34s", "");
  for (const Build& b : builds) std::printf("%14s", b.name.c_str());
  std::printf("\n");
  auto row = [&](const char* what, auto value) {
    std::printf("%-34s", what);
    for (size_t b = 0; b < builds.size(); ++b) std::printf("%14s", value(b).c_str());
    std::printf("\n");
  };
  auto ms = [](double x) {
    char s[32];
    std::snprintf(s, sizeof s, "%.3f ms", x);
    return std::string(s);
  };
  auto of = [&](size_t b, bool defaults_only) {
    std::vector<double> v;
    for (const Picture& p : pictures) {
      if (!defaults_only || p.kept.where.find("with its defaults") != std::string::npos) v.push_back(p.ms[b]);
    }
    return v;
  };
  row("median repaint", [&](size_t b) { return ms(median(of(b, false))); });
  row("median repaint, dialogs as opened", [&](size_t b) { return ms(median(of(b, true))); });
  row("slowest picture", [&](size_t b) {
    double worst = 0;
    for (const Picture& p : pictures) worst = std::max(worst, p.ms[b]);
    return ms(worst);
  });
  row("pictures over a frame (16 ms)", [&](size_t b) {
    return std::to_string(std::count_if(pictures.begin(), pictures.end(), [&](const Picture& p) { return p.ms[b] > kFrame; }));
  });
  row("all pictures once", [&](size_t b) {
    double sum = 0;
    for (const Picture& p : pictures) sum += p.ms[b];
    return ms(sum);
  });
  const auto slowest_here = std::max_element(pictures.begin(), pictures.end(),
                                             [](const Picture& a, const Picture& b) { return a.ms[0] < b.ms[0]; });
  std::printf("\nthis build's slowest picture: %s\n", slowest_here->kept.where.c_str());
  std::vector<double> placing;
  for (const Picture& p : pictures) placing.push_back(p.placing);
  std::printf("this build's placing of the texts alone: median %.3f ms, slowest %.3f ms\n", median(placing),
              *std::max_element(placing.begin(), placing.end()));
  for (size_t b = 1; b < builds.size(); ++b) {
    std::printf("this build / %s: median repaint %.2f, dialogs as opened %.2f\n", builds[b].name.c_str(),
                median(of(0, false)) / median(of(b, false)), median(of(0, true)) / median(of(b, true)));
  }

  // The modules whose pictures take longest: the slowest picture of each, and the
  // picture of its dialog as it opens.
  struct Module {
    std::vector<double> worst, opened;
    std::string where;
  };
  std::map<std::string, Module> modules;
  for (const Picture& p : pictures) {
    Module& m = modules[p.module];
    if (m.worst.empty()) m.worst.assign(builds.size(), 0), m.opened.assign(builds.size(), 0);
    if (p.ms[0] >= m.worst[0]) m.where = p.kept.where;
    for (size_t b = 0; b < builds.size(); ++b) {
      m.worst[b] = std::max(m.worst[b], p.ms[b]);
      if (p.kept.where.find("with its defaults") != std::string::npos) m.opened[b] = p.ms[b];
    }
  }
  std::vector<std::pair<std::string, Module>> slowest(modules.begin(), modules.end());
  std::sort(slowest.begin(), slowest.end(), [](const auto& a, const auto& b) {
    double wa = *std::max_element(a.second.worst.begin(), a.second.worst.end());
    double wb = *std::max_element(b.second.worst.begin(), b.second.worst.end());
    return wa > wb;
  });
  std::printf("\nthe slowest modules (slowest picture; the dialog as opened), by build:\n");
  for (size_t k = 0; k < slowest.size() && k < 12; ++k) {
    const auto& [name, m] = slowest[k];
    std::printf("%-22s", name.c_str());
    for (size_t b = 0; b < builds.size(); ++b) std::printf("  %7.2f; %6.2f", m.worst[b], m.opened[b]);
    std::printf("\n");
  }
  return 0;
}
