#include "tools/mkcd/nutbar_locations.h"

#include "tools/mkcd/script_files.h"

namespace {

// A placeholder location of the area: the two objects its set-up names.
LocationSpec Placeholder(int32_t number, const char* name) {
  LocationSpec s = placeholder_location_spec(number);
  s.name = name;
  return s;
}

// 35: the counter. Floor area 1 at the right leads back to the hall, where the hero also arrives.
LocationSpec Counter() {
  LocationSpec s;
  s.number = 35;
  s.name = "NUT BAR COUNTER";
  s.areas.push_back(loc_rect_area(0, 300, 560, 480));                  // 0: before the counter
  s.areas.push_back(loc_rect_area(560, 300, 640, 480, 1, "TO 41"));    // 1: to the hall
  s.objects = {
      loc_object("Regina", 64, 148, 188, 280, 190, 360),
      loc_object("Photographs", 300, 40, 420, 140, 340, 360),
      loc_object("Barmaid", 196, 144, 280, 232, 250, 360),
  };
  return s;
}

// 37: the entrance. Area 0 leads to downtown; the hero arrives from downtown at 0 and from the
// hall at 5.
LocationSpec Entrance() {
  LocationSpec s = loc_strip_room(37, 6, {{0, 7}}, "NUT BAR ENTRANCE");
  s.objects = {
      loc_object("HIT system", 24, 232, 100, 300),
      loc_object("Arches", 320, 20, 560, 200),
      loc_object("Door", 232, 224, 330, 300, 286, 420),
      loc_object("Surly Shirley", 140, 252, 210, 330, 286, 460),
      loc_object("Surly Shirley", 210, 252, 280, 330, 286, 460),
      loc_object("Derek the Digestive", 330, 252, 370, 330, 286, 460),
      loc_object("Derek the Digestive", 370, 252, 416, 330, 286, 460),
  };
  return s;
}

// 39: the Nutcracker Suite's door. Area 0 leads back to the hall; the hero arrives from the hall
// at 2 and from the suite at 5. Object 3 is only the spot where the guard's attack starts.
LocationSpec SuiteDoor() {
  LocationSpec s = loc_strip_room(39, 6, {{0, 41}}, "NUTCRACKER SUITE DOOR");
  s.objects = {
      loc_object("Door", 244, 32, 340, 300, 300, 420),
      loc_object("Peanutter Guard", 372, 100, 596, 300, 392, 460),
      loc_object(" ", 0, 0, 0, 0, 460, 380),
  };
  return s;
}

// 40: the suite. Area 0 leads back to the door, where the hero also arrives.
LocationSpec Suite() {
  LocationSpec s = loc_strip_room(40, 5, {{0, 39}}, "NUTCRACKER SUITE");
  s.objects = {
      loc_object("Picture", 20, 40, 100, 140, 200, 400),
      loc_object("Keg", 200, 200, 260, 290, 230, 420),
      loc_object("Cans", 72, 124, 140, 230, 376, 400),
      loc_object("Cans", 120, 300, 220, 340, 150, 422),
      loc_object("Rug", 260, 420, 400, 470, 330, 440),
      loc_object("Mask", 460, 40, 520, 120, 490, 400),
      loc_object("Shrunken Heads", 540, 40, 620, 140, 580, 400),
      loc_object("General E. Nuts", 356, 116, 536, 300, 420, 440),
      loc_object("Drums", 20, 240, 100, 300, 160, 380),
  };
  return s;
}

// 41: the hall. Areas 0 and 1 lead to the suite's door, 3 to the counter, 6 to the street.
LocationSpec Hall() {
  LocationSpec s = loc_strip_room(41, 7, {{0, 39}, {1, 39}, {3, 35}, {6, 37}}, "NUT BAR HALL");
  s.objects = {
      loc_object("Peanutter", 464, 292, 540, 380, 480, 420),
      loc_object("Peanutter", 440, 200, 530, 290, 420, 400),
      loc_object("Peanutter", 560, 240, 640, 330, 500, 440),
      loc_object(" ", 0, 0, 0, 0),
      loc_object("Door", 20, 100, 100, 230),
      loc_object("Stage", 236, 100, 312, 230, 260, 400),
      loc_object("Regina Raisin", 120, 180, 200, 290),
      loc_object("Bar", 340, 120, 430, 230),
  };
  return s;
}

// 42: the stage: no exits; the hero stays hidden while he plays. Two strips, so that a start
// from the command line has its entry point 1; the arrival (entry point 0) stays in the middle.
LocationSpec Stage() {
  LocationSpec s = loc_strip_room(42, 2, {}, "NUT BAR STAGE");
  s.areas[0].waypoint_x = 320;
  s.objects = {
      loc_object(" ", 0, 0, 0, 0),
  };
  return s;
}

}  // namespace

std::vector<LocationSpec> nutbar_location_specs() {
  return {Counter(),  Placeholder(36, "PLACEHOLDER 36"), Entrance(), Placeholder(38, "PLACEHOLDER 38"),
          SuiteDoor(), Suite(), Hall(), Stage(), Placeholder(43, "PLACEHOLDER 43")};
}

std::vector<int> nutbar_voices() {
  std::vector<int> v = {10, 24, 25, 26, 27, 170, 526, 734, 735, 737, 744, 745, 746, 755, 784, 1790};
  for (int n = 861; n <= 899; ++n)
    if (n != 897) v.push_back(n);
  for (int n = 909; n <= 1100; ++n)
    if ((n < 915 || n > 916) && n != 1029 && n != 1085 && n != 1087 && n != 1089 && (n < 1094 || n > 1099))
      v.push_back(n);
  return v;
}

std::vector<DemoVideo> nutbar_videos() {
  struct V {
    const char* name;
    uint32_t w, h, frames;
  };
  // Room videos at the sizes their slots refresh, stamps as one frame, full-screen videos.
  static constexpr V kVideos[] = {
      // 35: the counter
      {"smack/nbb_bar/zeb2q.smk", 112, 196, 20},   {"smack/nbb_bar/zeb4t.smk", 92, 196, 20},
      {"smack/nbb_bar/passoveo.smk", 168, 196, 33}, {"smack/nbb_bar/maid2s.smk", 80, 88, 20},
      {"smack/nbb_bar/nbbar4.smk", 124, 132, 20},  {"smack/nbb_bar/maidstnd.smk", 80, 88, 20},
      {"smack/nbb_bar/choke.smk", 116, 132, 46},   {"smack/nbb_bar/nbboff.smk", 184, 168, 60},
      {"smack/nbb_bar/beanseat.smk", 136, 200, 22}, {"smack/nbb_bar/bigfart.smk", 112, 192, 29},
      {"smack/nbb_bar/urgh.smk", 140, 204, 29},    {"smack/nbb_bar/babfart.smk", 88, 188, 30},
      {"smack/nbb_bar/vegeat.smk", 148, 200, 22},  {"smack/nbb_bar/pour.smk", 196, 136, 29},
      // 37: the entrance
      {"smack/NBB_E/teleport.smk", 132, 172, 56},  {"smack/NBB_E/zeb1et.smk", 56, 188, 75},
      {"smack/NBB_E/zeb4eq.smk", 120, 208, 20},    {"smack/NBB_E/zeb2eq.smk", 104, 188, 20},
      {"smack/NBB_E/zeb1ea.smk", 72, 188, 20},     {"smack/NBB_E/zeb2ea.smk", 68, 192, 29},
      {"smack/NBB_E/zeb4ea.smk", 68, 188, 20},     {"smack/NBB_E/zeb1eq.smk", 92, 196, 20},
      {"smack/NBB_E/exit.smk", 400, 220, 37},      {"smack/NBB_E/leave.smk", 280, 212, 26},
      {"smack/NBB_E/bounce1.smk", 276, 180, 84},   {"smack/NBB_E/bounce2.smk", 264, 180, 58},
      {"smack/NBB_E/hits.smk", 48, 52, 20},        {"smack/NBB_E/door.smk", 100, 100, 1},
      // 39: the suite's door
      {"smack/NBB_NCSD/pt1f.smk", 104, 340, 20},   {"smack/NBB_NCSD/pshtf.smk", 348, 328, 71},
      {"smack/NBB_NCSD/ppantf.smk", 116, 344, 60}, {"smack/NBB_NCSD/prantf.smk", 248, 344, 20},
      {"smack/NBB_NCSD/patt.smk", 315, 252, 106},  {"smack/NBB_NCSD/ntstpdwn.smk", 252, 212, 6},
      {"smack/NBB_NCSD/ntstpup.smk", 252, 212, 8}, {"smack/NBB_NCSD/ntspk2.smk", 224, 212, 20},
      {"smack/NBB_NCSD/door.smk", 96, 268, 1},
      // 40: the suite
      {"smack/NBB_NCSI/Nspoke.smk", 192, 236, 72}, {"smack/NBB_NCSI/Nspup.smk", 128, 228, 17},
      {"smack/NBB_NCSI/Nsp1.smk", 88, 272, 20},    {"smack/NBB_NCSI/Nsp2.smk", 84, 276, 20},
      {"smack/NBB_NCSI/Nsp4.smk", 92, 268, 20},    {"smack/NBB_NCSI/nsgsp4.smk", 188, 220, 20},
      {"smack/NBB_NCSI/nsgqs1.smk", 188, 220, 20}, {"smack/NBB_NCSI/nsgen.smk", 180, 184, 1},
      {"smack/NBB_NCSI/beans.smk", 100, 40, 1},    {"smack/NBB_NCSI/nobeans.smk", 100, 40, 1},
      // 41: the hall
      {"smack/NBB_OV/NBBOV1.smk", 168, 148, 17},   {"smack/NBB_OV/NBBOV2.smk", 92, 116, 64},
      {"smack/NBB_OV/NBBOV3.smk", 92, 116, 26},    {"smack/NBB_OV/NBBOV4.smk", 80, 144, 43},
      {"smack/NBB_OV/NBBOV5.smk", 80, 144, 57},    {"smack/NBB_OV/NBBOV6.smk", 136, 164, 43},
      {"smack/NBB_OV/NBBOV7.smk", 136, 164, 39},   {"smack/NBB_OV/NBBOV8.smk", 104, 204, 72},
      {"smack/NBB_OV/NBBOV9.smk", 76, 200, 49},    {"smack/NBB_OV/ovall1.smk", 640, 120, 1},
      {"smack/NBB_OV/ovall2.smk", 640, 120, 1},    {"smack/NBB_OV/ovall3.smk", 640, 120, 1},
      {"smack/NBB_OV/ovall4.smk", 640, 120, 1},    {"smack/NBB_OV/noguard.smk", 200, 120, 1},
      // 42: the stage
      {"smack/NBB_STGC/cguitst1.smk", 168, 244, 118}, {"smack/NBB_STGC/cguitst2.smk", 152, 236, 141},
      {"smack/NBB_STGC/cguitst3.smk", 640, 480, 466}, {"smack/NBB_ENT/ent1.smk", 640, 480, 111},
  };
  std::vector<DemoVideo> out;
  for (const V& v : kVideos) out.push_back({v.name, v.w, v.h, v.frames});
  return out;
}

std::vector<std::string> nutbar_captions() {
  return {"loc35menu2",  "loc41row2",   "loc41row5",   "loc41row15a", "loc41row15b",
          "loc41row16a", "loc41row16b", "loc41row17a", "loc41row17b"};
}
