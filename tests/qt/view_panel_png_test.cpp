// The view panel's pictures as kovarine-report --png draws them: the composition of the border,
// the panel and the canvas, and golden PNGs of a fixed sample.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "graph/canvas.h"
#include "platform/qt/picture_border.h"
#include "platform/qt/qimage_surface.h"
#include "tests/support/recording_messages.h"
#include "tests/support/temp_dir.h"
#include "tools/report/report_png.h"
#include "tools/report/report_view.h"
#include "tools/sample/sample_writer.h"

namespace kovarine::report {
namespace {

// The panel's border in the picture at 100 %, as the Qt pictures draw it.
const int kBorder = platform::PictureBorder(1.0);

Rgb PixelOf(const QImage& image, int x, int y) {
  const QRgb pixel = image.pixel(x, y);
  return Rgb{static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
             static_cast<std::uint8_t>(qBlue(pixel))};
}

// A sample of daily reports from 2019-01-01 to 2020-12-20 (so December 2020 still runs),
// written once for the suite, and the views of it.
class ViewPanelPng : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new test::TempDir;
    sample::SampleOptions options;
    options.from = Date{2019, 1, 1, 0, 0, 0};
    options.to = Date{2020, 12, 20, 0, 0, 0};
    options.seed = 11;
    ASSERT_EQ(sample::WriteSampleFiles(options, dir_->File("usage.log"), std::nullopt), kDone);
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }

  // The state and picture of the view the arguments (after the file) choose.
  QImage Render(std::vector<std::string> args, GraphState* stateOut = nullptr) {
    args.insert(args.begin(), dir_->File("usage.log"));
    const ParsedOptions parsed = ParseReportOptions(args);
    EXPECT_TRUE(parsed.options) << parsed.error;
    if (!parsed.options) return {};
    LogReader reader(messages_);
    const auto data = LoadReport(*parsed.options, Date{2020, 12, 20, 12, 0, 0}, reader);
    EXPECT_TRUE(data);
    if (!data) return {};
    GraphState state = MakeGraphState(*data, *parsed.options);
    const PngOptions png = parsed.options->png.value_or(PngOptions{});
    QImage image = RenderViewPanel(state, png.width, png.height);
    if (stateOut != nullptr) *stateOut = state;
    return image;
  }

  static test::TempDir* dir_;
  test::RecordingMessages messages_;
};

test::TempDir* ViewPanelPng::dir_ = nullptr;

TEST_F(ViewPanelPng, TheBorderIsASunkenClientEdge) {
  const QImage image = Render({"--year", "2020"});
  ASSERT_EQ(image.size(), QSize(338, 112));
  const int r = 337, b = 111;
  EXPECT_EQ(PixelOf(image, 0, 0), kEdgeShadow);
  EXPECT_EQ(PixelOf(image, 150, 0), kEdgeShadow);
  EXPECT_EQ(PixelOf(image, 0, 60), kEdgeShadow);
  EXPECT_EQ(PixelOf(image, 1, 1), kEdgeDarkShadow);
  EXPECT_EQ(PixelOf(image, 150, 1), kEdgeDarkShadow);
  EXPECT_EQ(PixelOf(image, r, b), kEdgeHighlight);
  EXPECT_EQ(PixelOf(image, r, 0), kEdgeHighlight) << "the right line takes the top-right corner";
  EXPECT_EQ(PixelOf(image, 0, b), kEdgeHighlight) << "the bottom line takes the bottom-left corner";
  EXPECT_EQ(PixelOf(image, r - 1, b - 1), kEdgeLight);
  EXPECT_EQ(PixelOf(image, 150, b - 1), kEdgeLight);
  EXPECT_EQ(PixelOf(image, r - 1, 60), kEdgeLight);
}

TEST_F(ViewPanelPng, TheCanvasLiesAtItsPlaceInsideTheBorder) {
  GraphState state;
  const QImage image = Render({"--year", "2020"}, &state);
  ASSERT_FALSE(image.isNull());
  // The zero line of the canvas, between the left frame and January's bar, where the canvas
  // drew it: 112 pixels right of the panel's inner area, inside the 2-pixel border.
  platform::QImageSurface graf(222, 108);
  Canvas canvas(graf);
  canvas.SetScale(state.grafScale);
  const int x = canvas.PixelX(0.15);
  const int y = canvas.PixelY(state.GrafAxisMins);
  EXPECT_EQ(PixelOf(image, kBorder + kGrafLeft + x, kBorder + y), kMediumGreen);
  // The title is white on the panel's text strip.
  bool white = false;
  for (int py = 2; py < 20; ++py) {
    for (int px = 2; px < 60; ++px) white = white || PixelOf(image, px, py) == kWhite;
  }
  EXPECT_TRUE(white);
}

TEST_F(ViewPanelPng, AHiddenCanvasLeavesThePanelsMessageInView) {
  const QImage image = Render({"--month", "2021-03"});
  ASSERT_FALSE(image.isNull());
  int redInCanvasArea = 0, other = 0;
  for (int y = kBorder; y < 112 - kBorder; ++y) {
    for (int x = kBorder + kGrafLeft; x < 338 - kBorder; ++x) {
      const Rgb pixel = PixelOf(image, x, y);
      if (pixel == kRed) ++redInCanvasArea;
      else if (pixel != kBlack) ++other;
    }
  }
  EXPECT_GT(redInCanvasArea, 50) << "the centred message reaches into the canvas's area";
  EXPECT_EQ(other, 0) << "no grid: the canvas is hidden";
}

TEST_F(ViewPanelPng, ASmallClientAreaCutsOffTheDesignPanel) {
  // Neither rule applies: the panel keeps its design size (337 × 129) and is cut off.
  const QImage image = Render({"--year", "2020", "--png", "x.png", "--size", "200x60"});
  ASSERT_EQ(image.size(), QSize(200, 60));
  EXPECT_EQ(PixelOf(image, 0, 0), kEdgeShadow);
  EXPECT_EQ(PixelOf(image, 1, 59), kEdgeDarkShadow) << "the left edge runs on below the picture";
  EXPECT_NE(PixelOf(image, 199, 30), kEdgeHighlight);
  EXPECT_NE(PixelOf(image, 100, 59), kEdgeHighlight);
}

// Golden pictures: the rendering may differ from the committed one in at most kMaxDifferingShare
// of the pixels, a pixel differing when one of its channels is more than kChannelTolerance
// apart. That absorbs small shifts of glyph rasterization between FreeType and font versions;
// a misplaced line, bar, text or colour differs in far more pixels. KOVARINE_UPDATE_GOLDEN=1
// writes the renderings as the new goldens.
constexpr int kChannelTolerance = 48;
constexpr double kMaxDifferingShare = 0.005;

struct GoldenCase {
  const char* name;
  std::vector<std::string> args;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class GoldenViews : public ViewPanelPng, public ::testing::WithParamInterface<GoldenCase> {};

bool Differs(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) > kChannelTolerance || std::abs(qGreen(a) - qGreen(b)) > kChannelTolerance ||
         std::abs(qBlue(a) - qBlue(b)) > kChannelTolerance;
}

TEST_P(GoldenViews, MatchTheCommittedPictures) {
  const GoldenCase& c = GetParam();
  const QImage actual = Render(c.args).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(actual.isNull());
  const std::string goldenPath = std::string(KOVARINE_GOLDEN_DIR) + "/" + c.name + ".png";
  const char* update = std::getenv("KOVARINE_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    ASSERT_EQ(WritePng(actual, goldenPath), kDone) << goldenPath;
    std::printf("updated %s\n", goldenPath.c_str());
    return;
  }

  const QImage golden = QImage(QString::fromStdString(goldenPath)).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(golden.isNull()) << "no golden " << goldenPath << "; make it with KOVARINE_UPDATE_GOLDEN=1";
  ASSERT_EQ(actual.size(), golden.size());

  QImage diff = actual.copy();
  int differing = 0;
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      const bool different = Differs(actual.pixel(x, y), golden.pixel(x, y));
      differing += different ? 1 : 0;
      // The diff shows the differing pixels in magenta over a dimmed rendering.
      const QColor dim = QColor(actual.pixel(x, y)).darker(300);
      diff.setPixel(x, y, different ? qRgb(255, 0, 255) : dim.rgb());
    }
  }
  const int allowed = static_cast<int>(kMaxDifferingShare * actual.width() * actual.height());
  if (differing > allowed) {
    const std::filesystem::path out(KOVARINE_GOLDEN_OUT);
    std::filesystem::create_directories(out);
    const std::string actualPath = (out / (std::string(c.name) + ".actual.png")).string();
    const std::string diffPath = (out / (std::string(c.name) + ".diff.png")).string();
    WritePng(actual, actualPath);
    WritePng(diff, diffPath);
    ADD_FAILURE() << differing << " pixels differ from " << goldenPath << " (at most " << allowed
                  << " may); see " << actualPath << " and " << diffPath;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sample, GoldenViews,
    ::testing::Values(GoldenCase{"year-2020-flat", {"--year", "2020"}},
                      GoldenCase{"month-2020-12-3d-marks", {"--month", "2020-12", "--png", "x", "--style", "3d", "--marks"}},
                      GoldenCase{"month-2020-12-flat", {"--month", "2020-12"}},
                      GoldenCase{"month-2020-11-final-flat", {"--month", "2020-11"}},
                      GoldenCase{"no-data-2021-03", {"--month", "2021-03"}}),
    [](const ::testing::TestParamInfo<GoldenCase>& param) {
      std::string name = param.param.name;
      for (char& ch : name) {
        if (ch == '-') ch = '_';
      }
      return name;
    });

}  // namespace
}  // namespace kovarine::report
