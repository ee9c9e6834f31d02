#include "pipes/pipe_tables.h"

#include <cmath>
#include <cstddef>

namespace rivantix {
namespace {

// ---- EN 10220 / ISO 4200 ---------------------------------------------------------------------
// EN 10220:2002 "Seamless and welded steel tubes – Dimensions and masses per unit length", Table 1
// (the same as ISO 4200:1991, Table 2), outside diameters of series 1 from 21.3 to 508 mm. The
// standard gives each outside diameter a run of its preferred wall thicknesses, from a thinnest to
// a thickest; kEn10220Walls is that list of preferred thicknesses, and each size takes its run.
// The default is the "normal" wall thickness of the German pipe trade (DIN 2448, seamless), the
// one meant when a steel pipe is called by its DN alone: 114.3 x 3.6 for DN 100.
constexpr PipeWall kEn10220Walls[]{
    {0.5, nullptr},  {0.6, nullptr},  {0.8, nullptr},  {1.0, nullptr},  {1.2, nullptr},
    {1.4, nullptr},  {1.6, nullptr},  {1.8, nullptr},  {2.0, nullptr},  {2.3, nullptr},
    {2.6, nullptr},  {2.9, nullptr},  {3.2, nullptr},  {3.6, nullptr},  {4.0, nullptr},
    {4.5, nullptr},  {5.0, nullptr},  {5.4, nullptr},  {5.6, nullptr},  {6.3, nullptr},
    {7.1, nullptr},  {8.0, nullptr},  {8.8, nullptr},  {10.0, nullptr}, {11.0, nullptr},
    {12.5, nullptr}, {14.2, nullptr}, {16.0, nullptr}, {17.5, nullptr}, {20.0, nullptr},
    {22.2, nullptr}, {25.0, nullptr}, {28.0, nullptr}, {30.0, nullptr}, {32.0, nullptr},
    {36.0, nullptr}, {40.0, nullptr}, {45.0, nullptr}, {50.0, nullptr}, {55.0, nullptr},
    {60.0, nullptr}, {65.0, nullptr},
};

// The preferred thicknesses from thinnest to thickest; a thickness not in the list fails to
// compile.
constexpr std::span<const PipeWall> En10220Walls(double thinnest, double thickest) {
  std::size_t first = 0;
  while (kEn10220Walls[first].millimetres != thinnest) ++first;
  std::size_t last = first;
  while (kEn10220Walls[last].millimetres != thickest) ++last;
  return std::span<const PipeWall>(kEn10220Walls).subspan(first, last - first + 1);
}

constexpr PipeSize kEn10220[]{
    {"DN 15", 21.3, En10220Walls(0.5, 5.4), 2.0},
    {"DN 20", 26.9, En10220Walls(0.5, 8.0), 2.3},
    {"DN 25", 33.7, En10220Walls(0.5, 8.8), 2.6},
    {"DN 32", 42.4, En10220Walls(0.5, 10.0), 2.6},
    {"DN 40", 48.3, En10220Walls(0.5, 12.5), 2.6},
    {"DN 50", 60.3, En10220Walls(0.6, 16.0), 2.9},
    {"DN 65", 76.1, En10220Walls(0.8, 20.0), 2.9},
    {"DN 80", 88.9, En10220Walls(0.8, 25.0), 3.2},
    {"DN 100", 114.3, En10220Walls(1.2, 32.0), 3.6},
    {"DN 125", 139.7, En10220Walls(1.6, 40.0), 4.0},
    {"DN 150", 168.3, En10220Walls(1.6, 45.0), 4.5},
    {"DN 200", 219.1, En10220Walls(1.8, 65.0), 6.3},
    {"DN 250", 273.0, En10220Walls(2.0, 65.0), 6.3},
    {"DN 300", 323.9, En10220Walls(2.6, 65.0), 7.1},
    {"DN 350", 355.6, En10220Walls(2.6, 65.0), 8.0},
    {"DN 400", 406.4, En10220Walls(2.6, 65.0), 8.8},
    {"DN 450", 457.0, En10220Walls(3.2, 65.0), 10.0},
    {"DN 500", 508.0, En10220Walls(3.2, 65.0), 11.0},
};

// ---- EN 10255 --------------------------------------------------------------------------------
// EN 10255:2004+A1:2007 "Non-alloy steel tubes suitable for welding and threading", the
// dimension tables of series M (medium) and series H (heavy), DN 6 to DN 150. Series M is the
// default, the threaded tube of gas and water installations. The withdrawn DIN 2440 and BS 1387
// gave the medium series as 2.65, 3.25, 3.65, 4.05 and 4.85 mm; EN 10255 rounds them
// to 2.6, 3.2, 3.6, 4.0 and 5.0, which is what is typed here.
constexpr const char* kM = "Reihe M";
constexpr const char* kH = "Reihe H";
constexpr PipeWall kDn6[]{{2.0, kM}, {2.6, kH}};
constexpr PipeWall kDn8[]{{2.3, kM}, {2.9, kH}};
constexpr PipeWall kDn15[]{{2.6, kM}, {3.2, kH}};
constexpr PipeWall kDn25[]{{3.2, kM}, {4.0, kH}};
constexpr PipeWall kDn50[]{{3.6, kM}, {4.5, kH}};
constexpr PipeWall kDn80[]{{4.0, kM}, {5.0, kH}};
constexpr PipeWall kDn100[]{{4.5, kM}, {5.4, kH}};
constexpr PipeWall kDn125[]{{5.0, kM}, {5.4, kH}};

constexpr PipeSize kEn10255[]{
    {"DN 6 (1/8\")", 10.2, kDn6, 2.0},     {"DN 8 (1/4\")", 13.5, kDn8, 2.3},
    {"DN 10 (3/8\")", 17.2, kDn8, 2.3},    {"DN 15 (1/2\")", 21.3, kDn15, 2.6},
    {"DN 20 (3/4\")", 26.9, kDn15, 2.6},   {"DN 25 (1\")", 33.7, kDn25, 3.2},
    {"DN 32 (1 1/4\")", 42.4, kDn25, 3.2}, {"DN 40 (1 1/2\")", 48.3, kDn25, 3.2},
    {"DN 50 (2\")", 60.3, kDn50, 3.6},     {"DN 65 (2 1/2\")", 76.1, kDn50, 3.6},
    {"DN 80 (3\")", 88.9, kDn80, 4.0},     {"DN 100 (4\")", 114.3, kDn100, 4.5},
    {"DN 125 (5\")", 139.7, kDn125, 5.0},  {"DN 150 (6\")", 165.1, kDn125, 5.0},
};

// ---- ASME B36.10M ----------------------------------------------------------------------------
// ASME B36.10M-2004 "Welded and Seamless Wrought Steel Pipe", the table of dimensions and
// weights in SI units, NPS 1/2 to 20, the
// schedules 10, 20, 30, 40, 60, 80, 100, 120, 140, 160 and the weights STD, XS and XXS where the
// table defines them; one entry per wall, naming every designation that has it. Default:
// schedule 40. Cross-checked against the open fluids library's tables of the same edition.
// The table gives NPS 10 and 12 as 273.0 and 323.8 mm; B36.19M gives the same pipes as 273.1 and
// 323.9 mm (10.75 and 12.75 in rounded the other way); each table keeps its own.
constexpr PipeWall kNps1_2[]{{2.11, "Sch 10"},      {2.41, "Sch 30"},  {2.77, "Sch 40 / STD"},
                             {3.73, "Sch 80 / XS"}, {4.78, "Sch 160"}, {7.47, "XXS"}};
constexpr PipeWall kNps3_4[]{{2.11, "Sch 10"},      {2.41, "Sch 30"},  {2.87, "Sch 40 / STD"},
                             {3.91, "Sch 80 / XS"}, {5.56, "Sch 160"}, {7.82, "XXS"}};
constexpr PipeWall kNps1[]{{2.77, "Sch 10"},      {2.90, "Sch 30"},  {3.38, "Sch 40 / STD"},
                           {4.55, "Sch 80 / XS"}, {6.35, "Sch 160"}, {9.09, "XXS"}};
constexpr PipeWall kNps1_1_4[]{{2.77, "Sch 10"},      {2.97, "Sch 30"},  {3.56, "Sch 40 / STD"},
                               {4.85, "Sch 80 / XS"}, {6.35, "Sch 160"}, {9.70, "XXS"}};
constexpr PipeWall kNps1_1_2[]{{2.77, "Sch 10"},      {3.18, "Sch 30"},  {3.68, "Sch 40 / STD"},
                               {5.08, "Sch 80 / XS"}, {7.14, "Sch 160"}, {10.15, "XXS"}};
constexpr PipeWall kNps2[]{{2.77, "Sch 10"},      {3.18, "Sch 30"},  {3.91, "Sch 40 / STD"},
                           {5.54, "Sch 80 / XS"}, {8.74, "Sch 160"}, {11.07, "XXS"}};
constexpr PipeWall kNps2_1_2[]{{3.05, "Sch 10"},      {4.78, "Sch 30"},  {5.16, "Sch 40 / STD"},
                               {7.01, "Sch 80 / XS"}, {9.53, "Sch 160"}, {14.02, "XXS"}};
constexpr PipeWall kNps3[]{{3.05, "Sch 10"},      {4.78, "Sch 30"},   {5.49, "Sch 40 / STD"},
                           {7.62, "Sch 80 / XS"}, {11.13, "Sch 160"}, {15.24, "XXS"}};
constexpr PipeWall kNps3_1_2[]{
    {3.05, "Sch 10"}, {4.78, "Sch 30"}, {5.74, "Sch 40 / STD"}, {8.08, "Sch 80 / XS"}};
constexpr PipeWall kNps4[]{{3.05, "Sch 10"},      {4.78, "Sch 30"},   {6.02, "Sch 40 / STD"},
                           {8.56, "Sch 80 / XS"}, {11.13, "Sch 120"}, {13.49, "Sch 160"},
                           {17.12, "XXS"}};
constexpr PipeWall kNps5[]{{3.40, "Sch 10"},   {6.55, "Sch 40 / STD"}, {9.53, "Sch 80 / XS"},
                           {12.70, "Sch 120"}, {15.88, "Sch 160"},     {19.05, "XXS"}};
constexpr PipeWall kNps6[]{{3.40, "Sch 10"},   {7.11, "Sch 40 / STD"}, {10.97, "Sch 80 / XS"},
                           {14.27, "Sch 120"}, {18.26, "Sch 160"},     {21.95, "XXS"}};
constexpr PipeWall kNps8[]{{3.76, "Sch 10"},       {6.35, "Sch 20"},   {7.04, "Sch 30"},
                           {8.18, "Sch 40 / STD"}, {10.31, "Sch 60"},  {12.70, "Sch 80 / XS"},
                           {15.09, "Sch 100"},     {18.26, "Sch 120"}, {20.62, "Sch 140"},
                           {22.23, "XXS"},         {23.01, "Sch 160"}};
constexpr PipeWall kNps10[]{
    {4.19, "Sch 10"},         {6.35, "Sch 20"},  {7.80, "Sch 30"},   {9.27, "Sch 40 / STD"},
    {12.70, "Sch 60 / XS"},   {15.09, "Sch 80"}, {18.26, "Sch 100"}, {21.44, "Sch 120"},
    {25.40, "Sch 140 / XXS"}, {28.58, "Sch 160"}};
constexpr PipeWall kNps12[]{{4.57, "Sch 10"},   {6.35, "Sch 20"},
                            {8.38, "Sch 30"},   {9.53, "STD"},
                            {10.31, "Sch 40"},  {12.70, "XS"},
                            {14.27, "Sch 60"},  {17.48, "Sch 80"},
                            {21.44, "Sch 100"}, {25.40, "Sch 120 / XXS"},
                            {28.58, "Sch 140"}, {33.32, "Sch 160"}};
constexpr PipeWall kNps14[]{{6.35, "Sch 10"},   {7.92, "Sch 20"},   {9.53, "Sch 30 / STD"},
                            {11.13, "Sch 40"},  {12.70, "XS"},      {15.09, "Sch 60"},
                            {19.05, "Sch 80"},  {23.83, "Sch 100"}, {27.79, "Sch 120"},
                            {31.75, "Sch 140"}, {35.71, "Sch 160"}};
constexpr PipeWall kNps16[]{{6.35, "Sch 10"},       {7.92, "Sch 20"},   {9.53, "Sch 30 / STD"},
                            {12.70, "Sch 40 / XS"}, {16.66, "Sch 60"},  {21.44, "Sch 80"},
                            {26.19, "Sch 100"},     {30.96, "Sch 120"}, {36.53, "Sch 140"},
                            {40.49, "Sch 160"}};
constexpr PipeWall kNps18[]{{6.35, "Sch 10"},   {7.92, "Sch 20"},   {9.53, "STD"},
                            {11.13, "Sch 30"},  {12.70, "XS"},      {14.27, "Sch 40"},
                            {19.05, "Sch 60"},  {23.83, "Sch 80"},  {29.36, "Sch 100"},
                            {34.93, "Sch 120"}, {39.67, "Sch 140"}, {45.24, "Sch 160"}};
constexpr PipeWall kNps20[]{{6.35, "Sch 10"},   {9.53, "Sch 20 / STD"}, {12.70, "Sch 30 / XS"},
                            {15.09, "Sch 40"},  {20.62, "Sch 60"},      {26.19, "Sch 80"},
                            {32.54, "Sch 100"}, {38.10, "Sch 120"},     {44.45, "Sch 140"},
                            {50.01, "Sch 160"}};

constexpr PipeSize kB3610[]{
    {"DN 15 (1/2\")", 21.3, kNps1_2, 2.77},      {"DN 20 (3/4\")", 26.7, kNps3_4, 2.87},
    {"DN 25 (1\")", 33.4, kNps1, 3.38},          {"DN 32 (1 1/4\")", 42.2, kNps1_1_4, 3.56},
    {"DN 40 (1 1/2\")", 48.3, kNps1_1_2, 3.68},  {"DN 50 (2\")", 60.3, kNps2, 3.91},
    {"DN 65 (2 1/2\")", 73.0, kNps2_1_2, 5.16},  {"DN 80 (3\")", 88.9, kNps3, 5.49},
    {"DN 90 (3 1/2\")", 101.6, kNps3_1_2, 5.74}, {"DN 100 (4\")", 114.3, kNps4, 6.02},
    {"DN 125 (5\")", 141.3, kNps5, 6.55},        {"DN 150 (6\")", 168.3, kNps6, 7.11},
    {"DN 200 (8\")", 219.1, kNps8, 8.18},        {"DN 250 (10\")", 273.0, kNps10, 9.27},
    {"DN 300 (12\")", 323.8, kNps12, 10.31},     {"DN 350 (14\")", 355.6, kNps14, 11.13},
    {"DN 400 (16\")", 406.4, kNps16, 12.70},     {"DN 450 (18\")", 457.0, kNps18, 14.27},
    {"DN 500 (20\")", 508.0, kNps20, 15.09},
};

// ---- ASME B36.19M ----------------------------------------------------------------------------
// ASME B36.19M-2004 "Stainless Steel Pipe", the table of dimensions and weights in SI units,
// NPS 1/2 to 20, schedules 5S, 10S, 40S and
// 80S (40S and 80S above NPS 12 as added by that edition). Default: 40S. Cross-checked against
// the fluids library's tables of the same edition.
constexpr PipeWall kS1_2[]{{1.65, "5S"}, {2.11, "10S"}, {2.77, "40S"}, {3.73, "80S"}};
constexpr PipeWall kS3_4[]{{1.65, "5S"}, {2.11, "10S"}, {2.87, "40S"}, {3.91, "80S"}};
constexpr PipeWall kS1[]{{1.65, "5S"}, {2.77, "10S"}, {3.38, "40S"}, {4.55, "80S"}};
constexpr PipeWall kS1_1_4[]{{1.65, "5S"}, {2.77, "10S"}, {3.56, "40S"}, {4.85, "80S"}};
constexpr PipeWall kS1_1_2[]{{1.65, "5S"}, {2.77, "10S"}, {3.68, "40S"}, {5.08, "80S"}};
constexpr PipeWall kS2[]{{1.65, "5S"}, {2.77, "10S"}, {3.91, "40S"}, {5.54, "80S"}};
constexpr PipeWall kS2_1_2[]{{2.11, "5S"}, {3.05, "10S"}, {5.16, "40S"}, {7.01, "80S"}};
constexpr PipeWall kS3[]{{2.11, "5S"}, {3.05, "10S"}, {5.49, "40S"}, {7.62, "80S"}};
constexpr PipeWall kS3_1_2[]{{2.11, "5S"}, {3.05, "10S"}, {5.74, "40S"}, {8.08, "80S"}};
constexpr PipeWall kS4[]{{2.11, "5S"}, {3.05, "10S"}, {6.02, "40S"}, {8.56, "80S"}};
constexpr PipeWall kS5[]{{2.77, "5S"}, {3.40, "10S"}, {6.55, "40S"}, {9.53, "80S"}};
constexpr PipeWall kS6[]{{2.77, "5S"}, {3.40, "10S"}, {7.11, "40S"}, {10.97, "80S"}};
constexpr PipeWall kS8[]{{2.77, "5S"}, {3.76, "10S"}, {8.18, "40S"}, {12.70, "80S"}};
constexpr PipeWall kS10[]{{3.40, "5S"}, {4.19, "10S"}, {9.27, "40S"}, {12.70, "80S"}};
constexpr PipeWall kS12[]{{3.96, "5S"}, {4.57, "10S"}, {9.53, "40S"}, {12.70, "80S"}};
constexpr PipeWall kS14[]{{3.96, "5S"}, {4.78, "10S"}, {9.53, "40S"}, {12.70, "80S"}};
constexpr PipeWall kS16[]{{4.19, "5S"}, {4.78, "10S"}, {9.53, "40S"}, {12.70, "80S"}};
constexpr PipeWall kS20[]{{4.78, "5S"}, {5.54, "10S"}, {9.53, "40S"}, {12.70, "80S"}};

constexpr PipeSize kB3619[]{
    {"DN 15 (1/2\")", 21.3, kS1_2, 2.77},      {"DN 20 (3/4\")", 26.7, kS3_4, 2.87},
    {"DN 25 (1\")", 33.4, kS1, 3.38},          {"DN 32 (1 1/4\")", 42.2, kS1_1_4, 3.56},
    {"DN 40 (1 1/2\")", 48.3, kS1_1_2, 3.68},  {"DN 50 (2\")", 60.3, kS2, 3.91},
    {"DN 65 (2 1/2\")", 73.0, kS2_1_2, 5.16},  {"DN 80 (3\")", 88.9, kS3, 5.49},
    {"DN 90 (3 1/2\")", 101.6, kS3_1_2, 5.74}, {"DN 100 (4\")", 114.3, kS4, 6.02},
    {"DN 125 (5\")", 141.3, kS5, 6.55},        {"DN 150 (6\")", 168.3, kS6, 7.11},
    {"DN 200 (8\")", 219.1, kS8, 8.18},        {"DN 250 (10\")", 273.1, kS10, 9.27},
    {"DN 300 (12\")", 323.9, kS12, 9.53},      {"DN 350 (14\")", 355.6, kS14, 9.53},
    {"DN 400 (16\")", 406.4, kS16, 9.53},      {"DN 450 (18\")", 457.0, kS16, 9.53},
    {"DN 500 (20\")", 508.0, kS20, 9.53},
};

// ---- EN 1057 ---------------------------------------------------------------------------------
// EN 1057:2006+A1:2010 "Copper and copper alloys – Seamless, round copper tubes for water and gas
// in sanitary and heating applications", the table of nominal dimensions: the outside diameter x
// wall pairs in common use
// from 15 x 1 to 108 x 2.5. Where two walls are common, the default is the one for gas lines
// (28 x 1.5, 35 x 1.5, 42 x 1.5, 54 x 2).
constexpr PipeWall kCu1[]{{1.0, nullptr}};
constexpr PipeWall kCu1To15[]{{1.0, nullptr}, {1.5, nullptr}};
constexpr PipeWall kCu12To15[]{{1.2, nullptr}, {1.5, nullptr}};
constexpr PipeWall kCu15To2[]{{1.5, nullptr}, {2.0, nullptr}};
constexpr PipeWall kCu2[]{{2.0, nullptr}};
constexpr PipeWall kCu25[]{{2.5, nullptr}};

constexpr PipeSize kEn1057[]{
    {nullptr, 15.0, kCu1, 1.0},      {nullptr, 18.0, kCu1, 1.0},
    {nullptr, 22.0, kCu1, 1.0},      {nullptr, 28.0, kCu1To15, 1.5},
    {nullptr, 35.0, kCu12To15, 1.5}, {nullptr, 42.0, kCu12To15, 1.5},
    {nullptr, 54.0, kCu15To2, 2.0},  {nullptr, 64.0, kCu2, 2.0},
    {nullptr, 76.1, kCu2, 2.0},      {nullptr, 88.9, kCu2, 2.0},
    {nullptr, 108.0, kCu25, 2.5},
};

constexpr PipeTable kTables[]{
    {"EN 10220", "EN 10220 / ISO 4200 (Stahlrohr)", "normale Wanddicke", kEn10220},
    {"EN 10255", "EN 10255 (Gewinderohr)", nullptr, kEn10255},
    {"ASME B36.10M", "ASME B36.10M (Stahl)", nullptr, kB3610},
    {"ASME B36.19M", "ASME B36.19M (Edelstahl)", nullptr, kB3619},
    {"EN 1057", "EN 1057 (Kupfer)", nullptr, kEn1057},
};

}  // namespace

std::span<const PipeTable> PipeTables() {
  return kTables;
}

double InnerDiameter(double outside, double wall) {
  return std::round((outside - 2.0 * wall) * 100.0) / 100.0;
}

}  // namespace rivantix
