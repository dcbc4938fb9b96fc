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
// medians, the modules whose pictures take longest, and a table of every module: its
// picture as its dialog opens and of its largest inputs, each against a frame. --photos
// writes each picture as each build paints it, to look at side by side.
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
#include <optional>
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

// What the command line asks: the folder of pictures, the rounds, the other builds and
// the folder of photos; status 2 for a wrong use.
struct Options {
  std::string folder, photos;
  int rounds = 5;
  std::vector<Build> builds = {{"this build", &paint_display_list}};
};

std::optional<Options> options(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--rounds" && i + 1 < argc) {
      o.rounds = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--against" && i + 1 < argc) {
      o.builds.push_back(other_build(argv[++i]));
    } else if (a == "--photos" && i + 1 < argc) {
      o.photos = argv[++i];
    } else if (o.folder.empty() && a.rfind("--", 0) != 0) {
      o.folder = a;
    } else {
      return std::nullopt;
    }
  }
  if (o.folder.empty()) return std::nullopt;
  return o;
}

// The pictures of every module file of the folder (module-117.txt), in the order of the
// files; an empty list where a file does not read as pictures.
std::vector<Picture> pictures_in(const std::vector<std::string>& files) {
  std::vector<Picture> pictures;
  for (const std::string& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::vector<KeptPicture> kept;
    if (!read_pictures(in, kept)) {
      std::fprintf(stderr, "preview_bench: %s does not read as pictures\n", f.c_str());
      return {};
    }
    for (KeptPicture& k : kept) pictures.push_back({std::move(k), module_of(f), {}, 0});
  }
  return pictures;
}

// Picture by picture, each build in turn, round by round; a first painting of each,
// not timed, lays out its fonts (and is the photo, where photos are asked for).
void time_pictures(const Options& o, std::vector<Picture>& pictures) {
  if (!o.photos.empty()) QDir().mkpath(QString::fromStdString(o.photos));
  for (size_t n = 0; n < pictures.size(); ++n) {
    Picture& p = pictures[n];
    const QRectF& a = p.kept.area;
    QImage img(static_cast<int>(std::ceil(a.right() + a.left())), static_cast<int>(std::ceil(a.bottom() + a.top())),
               QImage::Format_ARGB32_Premultiplied);
    std::vector<std::vector<double>> times(o.builds.size());
    for (size_t b = 0; b < o.builds.size(); ++b) {
      paint_once(o.builds[b], p, img);
      if (!o.photos.empty()) {
        img.save(QString::fromStdString(o.photos + "/" + std::to_string(n) + "-" + std::to_string(b) + ".png"));
      }
    }
    std::vector<double> placing;
    for (int r = 0; r < o.rounds; ++r) {
      for (size_t b = 0; b < o.builds.size(); ++b) times[b].push_back(time_ms([&] { paint_once(o.builds[b], p, img); }));
      placing.push_back(time_ms([&] { text_places(a, p.kept.list); }));
    }
    for (const auto& t : times) p.ms.push_back(median(t));
    p.placing = median(placing);
  }
  if (!o.photos.empty()) {
    std::ofstream index(o.photos + "/index.txt");
    for (size_t n = 0; n < pictures.size(); ++n) index << n << '\t' << pictures[n].kept.where << '\n';
  }
}

std::string ms(double x) {
  char s[32];
  std::snprintf(s, sizeof s, "%.3f ms", x);
  return std::string(s);
}

// The times of a build's pictures: all, or those of the dialogs as they open.
std::vector<double> times_of(const std::vector<Picture>& pictures, size_t b, bool defaults_only) {
  std::vector<double> v;
  for (const Picture& p : pictures) {
    if (!defaults_only || p.kept.where.find("with its defaults") != std::string::npos) v.push_back(p.ms[b]);
  }
  return v;
}

// The table of the builds side by side, this build's slowest picture and placing, and
// the ratios of the medians.
void print_builds(const std::vector<Build>& builds, const std::vector<Picture>& pictures) {
  std::printf("%-34s", "");
  for (const Build& b : builds) std::printf("%14s", b.name.c_str());
  std::printf("\n");
  auto row = [&](const char* what, auto value) {
    std::printf("%-34s", what);
    for (size_t b = 0; b < builds.size(); ++b) std::printf("%14s", value(b).c_str());
    std::printf("\n");
  };
  row("median repaint", [&](size_t b) { return ms(median(times_of(pictures, b, false))); });
  row("median repaint, dialogs as opened", [&](size_t b) { return ms(median(times_of(pictures, b, true))); });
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
                median(times_of(pictures, 0, false)) / median(times_of(pictures, b, false)),
                median(times_of(pictures, 0, true)) / median(times_of(pictures, b, true)));
  }
}

// The modules whose pictures take longest: the slowest picture of each, and the picture
// of its dialog as it opens.
void print_slowest_modules(size_t builds, const std::vector<Picture>& pictures) {
  struct Module {
    std::vector<double> worst, opened;
  };
  std::map<std::string, Module> modules;
  for (const Picture& p : pictures) {
    Module& m = modules[p.module];
    if (m.worst.empty()) m.worst.assign(builds, 0), m.opened.assign(builds, 0);
    for (size_t b = 0; b < builds; ++b) {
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
    for (size_t b = 0; b < builds; ++b) std::printf("  %7.2f; %6.2f", m.worst[b], m.opened[b]);
    std::printf("\n");
  }
}

// Every module's picture of its dialog as it opens and of its largest inputs (every
// field at the greatest value the read-back takes with the others), this build's
// repaint of each against a frame; the modules whose pictures were kept without them
// (the fiber curves) by their slowest picture.
void print_every_module(const std::vector<Picture>& pictures) {
  struct Module {
    double opened = -1, largest = -1, slowest = 0;
  };
  std::map<std::string, Module> modules;
  for (const Picture& p : pictures) {
    Module& m = modules[p.module];
    m.slowest = std::max(m.slowest, p.ms[0]);
    if (p.kept.where.find(" with its defaults") != std::string::npos) m.opened = p.ms[0];
    if (p.kept.where.find(" with its largest inputs") != std::string::npos) m.largest = p.ms[0];
  }
  auto shown = [](double x) {
    char s[32];
    if (x < 0) {
      std::snprintf(s, sizeof s, "%9s", "-");
    } else {
      std::snprintf(s, sizeof s, "%9.3f", x);
    }
    return std::string(s);
  };
  std::printf("\nevery module, this build (ms): as opened, largest inputs, slowest picture; over a frame marked\n");
  bool within = true;
  for (const auto& [name, m] : modules) {
    const bool over = m.opened > kFrame || m.largest > kFrame;
    within = within && !over;
    std::printf("%-26s %s %s %s%s\n", name.c_str(), shown(m.opened).c_str(), shown(m.largest).c_str(),
                shown(m.slowest).c_str(), over ? "  over a frame" : "");
  }
  std::printf("every module's picture as opened and of its largest inputs within a frame: %s\n", within ? "yes" : "no");
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> o = options(argc, argv);
  if (!o) {
    std::fprintf(stderr, "usage: preview_bench FOLDER [--rounds N] [--against NAME=MODULE ...] [--photos DIR]\n");
    return 2;
  }
  // Offscreen where no platform is named: the pictures are painted into images.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  std::vector<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(o->folder)) {
    if (e.path().extension() == ".txt") files.push_back(e.path().string());
  }
  std::sort(files.begin(), files.end());
  std::vector<Picture> pictures = pictures_in(files);
  if (pictures.empty()) {
    std::fprintf(stderr, "preview_bench: no pictures read from %s\n", o->folder.c_str());
    return 1;
  }
  time_pictures(*o, pictures);
  std::printf("%zu pictures of %zu modules from %s, %d rounds each (the median of a picture's rounds)\n\n",
              pictures.size(), files.size(), o->folder.c_str(), o->rounds);
  print_builds(o->builds, pictures);
  print_slowest_modules(o->builds.size(), pictures);
  print_every_module(pictures);
  return 0;
}
